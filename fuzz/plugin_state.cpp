#include "link/HostStateText.h"
#include "link/PlugLTAudioProcessor.h"
#include "sim/HeadlessLink.h"

#include <cstring>

// The plug-in's state restore as an LV2 host drives it: a state text of any content goes
// through the wrapper's decoding into the processor's setStateInformation. A text the
// decoding refuses leaves the bank as it was; one it takes is the framework's base-64 of
// exactly its count of bytes, which the bank reads as a chunk.
// Input: byte 0 odd, the rest is the text as the host hands it; even, the rest is the
// decoded state, which the framework's encoder turns into a whole text first.
namespace
{
void check (bool holds)
{
    if (! holds)
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Made once and never deleted: the framework's own teardown at exit is no part of this.
    static auto* folder = new HeadlessLink::Folder ("vx9lt-fuzz-plugin_state");
    static auto* processor = new PlugLTAudioProcessor();
    juce::ignoreUnused (folder);
    if (size == 0)
        return 0;

    juce::MemoryBlock textBytes;
    if ((data[0] & 1) != 0)
        textBytes.append (data + 1, size - 1);
    else
    {
        const auto text = juce::MemoryBlock (data + 1, size - 1).toBase64Encoding();
        textBytes.append (text.toRawUTF8(), text.getNumBytesAsUTF8() + 1);
    }

    auto& bank = processor->getState().arrangementBank;
    bank.loadDefaultBank();
    const auto before = bank.getBankData();

    juce::MemoryBlock state;
    const auto* text = static_cast<const char*> (textBytes.getData());
    const auto count = HostStateText::checkedByteCount (text, textBytes.getSize());
    const bool taken = HostStateText::decode (text, textBytes.getSize(), state);
    check (taken == (count >= 0));
    check ((data[0] & 1) != 0 || (taken && state == juce::MemoryBlock (data + 1, size - 1)));
    if (! taken)
    {
        check (state.isEmpty());
        return 0;
    }
    check (state.getSize() == (size_t) count && state.getSize() <= HostStateText::maxStateBytes);

    processor->setStateInformation (state.getData(), (int) state.getSize());
    const auto after = bank.getBankData();
    constexpr size_t header = (size_t) (PlugBank::bankTagLength + PlugBank::versionLength);
    const auto* bytes = static_cast<const uint8_t*> (state.getData());
    if (state.getSize() >= header + (size_t) PlugBank::recordSize && std::memcmp (bytes, PlugBank::bankTag, (size_t) PlugBank::bankTagLength) == 0)
    {
        const size_t records = std::min<size_t> ((state.getSize() - header) / (size_t) PlugBank::recordSize, (size_t) PlugBank::numSlots);
        auto expected = before;
        expected.copyFrom (bytes + header, 0, records * (size_t) PlugBank::recordSize);
        check (after == expected);
    }
    else
        check (after == before);
    return 0;
}
