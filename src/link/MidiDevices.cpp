/*
 * Joins the platform's MIDI devices and those of registered providers into one numbered list per
 * direction. Listing, the simulated test and opening walk that list in the same order, subtracting
 * each source's device count until the index falls inside one. They share one registry, used under
 * its lock. An index holds only as long as the devices and providers stay the same.
 */
#include "MidiDevices.h"
#include "JuceMidiInputPort.h"
#include "JuceMidiOutputPort.h"

namespace
{
struct Registry
{
    juce::CriticalSection lock;
    // The order here decides the device numbers: addProvider keeps simulated providers at the end.
    // Shared ownership keeps a provider alive until it is removed.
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
    // Takes no lock itself; the callers already hold the registry's while platformEnabled is read.
    return registry().platformEnabled ? juce::MidiInput::getAvailableDevices() : juce::Array<juce::MidiDeviceInfo>();
}

juce::Array<juce::MidiDeviceInfo> platformOutputs()
{
    return registry().platformEnabled ? juce::MidiOutput::getAvailableDevices() : juce::Array<juce::MidiDeviceInfo>();
}

juce::StringArray listNames (bool inputs, bool withSimulated)
{
    const juce::ScopedLock sl (registry().lock);
    juce::StringArray names;
    for (auto& d : inputs ? platformInputs() : platformOutputs())
        names.add (d.name);
    // Leaving out simulated providers does not renumber the rest, because they stand last in the
    // list.
    for (auto& p : registry().providers)
        if (withSimulated || ! p->isSimulated())
            names.addArray (inputs ? p->getInputNames() : p->getOutputNames());
    return names;
}

bool isSimulated (bool inputs, int index)
{
    const juce::ScopedLock sl (registry().lock);
    // With two platform devices, a real provider of one and a simulated one of one, index 3
    // becomes 1, then 0 past the real provider, and lands on the simulated one. Indexes past the
    // end give false.
    index -= (inputs ? platformInputs() : platformOutputs()).size();
    if (index < 0)
        return false;
    for (auto& p : registry().providers)
    {
        const int n = (inputs ? p->getInputNames() : p->getOutputNames()).size();
        if (index < n)
            return p->isSimulated();
        index -= n;
    }
    return false;
}
} // namespace

juce::StringArray MidiDevices::getInputNames() { return listNames (true, true); }
juce::StringArray MidiDevices::getOutputNames() { return listNames (false, true); }
juce::StringArray MidiDevices::getRealInputNames() { return listNames (true, false); }
juce::StringArray MidiDevices::getRealOutputNames() { return listNames (false, false); }
bool MidiDevices::isSimulatedInput (int index) { return isSimulated (true, index); }
bool MidiDevices::isSimulatedOutput (int index) { return isSimulated (false, index); }

std::unique_ptr<MidiInputPort> MidiDevices::openInput (int index, juce::MidiInputCallback* callback)
{
    if (index < 0 || callback == nullptr)
        return nullptr;

    const juce::ScopedLock sl (registry().lock);
    // One snapshot serves both the range check and the identifier, so they cannot disagree. A
    // platform device that fails to open gives null; no provider is tried instead.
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
        // The provider is called with the registry lock held, so it must not wait for a thread
        // that needs this registry.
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
    if (provider == nullptr || std::find (list.begin(), list.end(), provider) != list.end())
        return;
    // Real devices keep the first numbers, so a simulator never comes before one.
    const bool simulated = provider->isSimulated();
    // A real provider goes before the first simulated one, moving that one's numbers up; a
    // simulated provider finds no match and goes last.
    const auto at = std::find_if (list.begin(), list.end(), [simulated] (const auto& p) { return p->isSimulated() && ! simulated; });
    list.insert (at, std::move (provider));
}

void MidiDevices::removeProvider (const std::shared_ptr<MidiDeviceProvider>& provider)
{
    const juce::ScopedLock sl (registry().lock);
    auto& list = registry().providers;
    // Devices of later providers move down to fill the gap. An unknown provider changes nothing.
    list.erase (std::remove (list.begin(), list.end(), provider), list.end());
}

void MidiDevices::setPlatformDevicesEnabled (bool enabled)
{
    const juce::ScopedLock sl (registry().lock);
    // Switching the platform off makes provider devices start at index 0.
    registry().platformEnabled = enabled;
}
