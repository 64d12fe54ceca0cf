#include "MidiDevices.h"
#include "JuceMidiInputPort.h"
#include "JuceMidiOutputPort.h"

namespace
{
struct Registry
{
    juce::CriticalSection lock;
    std::vector<std::shared_ptr<MidiDeviceProvider>> providers;
    bool platformEnabled = true;
};

Registry& registry()
{
    static Registry r;
    return r;
}

juce::Array<juce::MidiDeviceInfo> platformInputs()
{
    return registry().platformEnabled ? juce::MidiInput::getAvailableDevices() : juce::Array<juce::MidiDeviceInfo>();
}

juce::Array<juce::MidiDeviceInfo> platformOutputs()
{
    return registry().platformEnabled ? juce::MidiOutput::getAvailableDevices() : juce::Array<juce::MidiDeviceInfo>();
}
} // namespace

juce::StringArray MidiDevices::getInputNames()
{
    const juce::ScopedLock sl (registry().lock);
    juce::StringArray names;
    for (auto& d : platformInputs())
        names.add (d.name);
    for (auto& p : registry().providers)
        names.addArray (p->getInputNames());
    return names;
}

juce::StringArray MidiDevices::getOutputNames()
{
    const juce::ScopedLock sl (registry().lock);
    juce::StringArray names;
    for (auto& d : platformOutputs())
        names.add (d.name);
    for (auto& p : registry().providers)
        names.addArray (p->getOutputNames());
    return names;
}

std::unique_ptr<MidiInputPort> MidiDevices::openInput (int index, juce::MidiInputCallback* callback)
{
    if (index < 0 || callback == nullptr)
        return nullptr;

    const juce::ScopedLock sl (registry().lock);
    auto devices = platformInputs();
    if (index < devices.size())
    {
        auto device = juce::MidiInput::openDevice (devices[index].identifier, callback);
        return device != nullptr ? std::make_unique<JuceMidiInputPort> (std::move (device)) : nullptr;
    }

    index -= devices.size();
    for (auto& p : registry().providers)
    {
        const int n = p->getInputNames().size();
        if (index < n)
            return p->openInput (index, callback);
        index -= n;
    }
    return nullptr;
}

std::unique_ptr<MidiOutputPort> MidiDevices::openOutput (int index)
{
    if (index < 0)
        return nullptr;

    const juce::ScopedLock sl (registry().lock);
    auto devices = platformOutputs();
    if (index < devices.size())
    {
        auto device = juce::MidiOutput::openDevice (devices[index].identifier);
        return device != nullptr ? std::make_unique<JuceMidiOutputPort> (std::move (device)) : nullptr;
    }

    index -= devices.size();
    for (auto& p : registry().providers)
    {
        const int n = p->getOutputNames().size();
        if (index < n)
            return p->openOutput (index);
        index -= n;
    }
    return nullptr;
}

void MidiDevices::addProvider (std::shared_ptr<MidiDeviceProvider> provider)
{
    const juce::ScopedLock sl (registry().lock);
    auto& list = registry().providers;
    if (provider != nullptr && std::find (list.begin(), list.end(), provider) == list.end())
        list.push_back (std::move (provider));
}

void MidiDevices::removeProvider (const std::shared_ptr<MidiDeviceProvider>& provider)
{
    const juce::ScopedLock sl (registry().lock);
    auto& list = registry().providers;
    list.erase (std::remove (list.begin(), list.end(), provider), list.end());
}

void MidiDevices::setPlatformDevicesEnabled (bool enabled)
{
    const juce::ScopedLock sl (registry().lock);
    registry().platformEnabled = enabled;
}
