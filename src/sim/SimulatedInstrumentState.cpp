/*
 * Keeps what the instrument has been told as plain values, and reports each change as a text line.
 * apply takes one complete message: system-exclusive ones set a program, the multi or the selected
 * channel, while control changes gather in pending until controller 119 completes a burst. The
 * lines it returns are what the caller uses to edit its buffers and write its record. apply and
 * the getters share one lock, so they may run on different threads.
 */
#include "SimulatedInstrumentState.h"

// Marks each controller as not yet received. -1 lies outside the data range 0 to 127, so it cannot
// be mistaken for a received 0.
std::array<std::array<int, 128>, 16> SimulatedInstrumentState::filledControllers()
{
    std::array<std::array<int, 128>, 16> c;
    for (auto& channel : c)
        channel.fill (-1);
    return c;
}

juce::StringArray SimulatedInstrumentState::apply (const std::vector<juce::uint8>& m)
{
    juce::StringArray changes;
    if (m.empty())
        return changes;
    const juce::ScopedLock sl (lock);
    if (m[0] == 0xF0)
        applySysEx (m, changes);
    else if ((m[0] & 0xF0) == 0xB0 && m.size() >= 3)
        applyController (m[0] & 0x0F, m[1] & 0x7F, m[2] & 0x7F, changes);
    return changes;
}

void SimulatedInstrumentState::applyController (int channel, int controller, int data, juce::StringArray& changes)
{
    // Stored for burst controllers as well, so getControllerValue also shows the raw parts of a
    // burst.
    controllers[(size_t) channel][(size_t) controller] = data;
    auto& p = pending[(size_t) channel];
    switch (controller)
    {
        // Cancels a command begun by 115. The address parts are not cleared after a burst, so a
        // further 118 and 119 set the same address again.
        case 110: p.address[0] = data; p.command = false; break;
        case 115: p.command = true; break;
        case 111: p.address[1] = data; break;
        case 112: p.address[2] = data; break;
        case 113: p.address[3] = data; break;
        case 114: p.address[4] = data; break;
        case 118: p.high = data; break;
        case 119:
        {
            // The value is 14 bits wide with its zero at 8192: high 64 and data 100 give 100, high
            // 63 and data 127 give -1.
            const int value = p.high * 128 + data - 8192;
            if (p.command)
            {
                // 112 carries the command code, 113 and 114 the zone (offset by 8192).
                lastZoneCommand = { p.address[2], p.address[3] * 128 + p.address[4] - 8192 };
                // The command is spent here: the next 119 ends an address burst unless 115 comes
                // again first.
                p.command = false;
                changes.add ("zone-command " + juce::String (channel) + " " + juce::String (lastZoneCommand.code) + " "
                             + juce::String (lastZoneCommand.zone));
                break;
            }
            addressValues[{ channel, p.address[0], p.address[1], p.address[2], p.address[3], p.address[4] }] = value;
            changes.add ("address " + juce::String (channel) + " " + juce::String (p.address[0]) + " " + juce::String (p.address[1])
                         + " " + juce::String (p.address[2]) + " " + juce::String (p.address[3]) + " "
                         + juce::String (p.address[4]) + " " + juce::String (value));
            // The playing mode is an ordinary address too, so its line follows the address line
            // and does not replace it.
            if (channel == 0 && p.address == std::array<int, 5> { 12, 0, 0, 0, 11 })
            {
                playingMode = value;
                changes.add ("playing-mode " + juce::String (value));
            }
            break;
        }
        default:
            changes.add ("controller " + juce::String (channel) + " " + juce::String (controller) + " " + juce::String (data));
            break;
    }
}

void SimulatedInstrumentState::applySysEx (const std::vector<juce::uint8>& m, juce::StringArray& changes)
{
    // Header F0 07 46 03 <device>, then the payload, then F7.
    if (m.size() < 8 || m[1] != 0x07 || m[2] != 0x46 || m[3] != 0x03 || m.back() != 0xF7)
        return;
    // Five header bytes and F7 are taken off; the command byte still counts. A program message of
    // 10 bytes has a payload of 4: command, channel and two value bytes, where 1 and 5 give
    // program 133.
    const auto payload = m.size() - 6;
    auto byte = [&m] (size_t i) { return m[i] & 0x7F; };
    const int command = m[5];
    if (command == 0x20 && payload == 4 && m[6] < 16)
    {
        programs[m[6]] = byte (7) * 128 + byte (8);
        changes.add ("program " + juce::String (m[6]) + " " + juce::String (programs[m[6]]));
    }
    else if (command == 0x11 && payload == 3)
    {
        currentMulti = byte (6) * 128 + byte (7);
        changes.add ("multi " + juce::String (currentMulti));
    }
    else if (command == 0x40 && payload == 2 && m[6] < 16)
    {
        selectedChannel = m[6];
        changes.add ("channel " + juce::String (selectedChannel));
    }
}

bool SimulatedInstrumentState::getAddressValue (int channel, int a1, int a2, int a3, int a4, int a5, int& value) const
{
    const juce::ScopedLock sl (lock);
    const auto it = addressValues.find ({ channel, a1, a2, a3, a4, a5 });
    // An address that was not set leaves value as the caller had it.
    if (it == addressValues.end())
        return false;
    value = it->second;
    return true;
}

int SimulatedInstrumentState::getNumAddressesSet() const
{
    const juce::ScopedLock sl (lock);
    // Counts distinct addresses per channel; setting one again overwrites its entry.
    return (int) addressValues.size();
}

int SimulatedInstrumentState::getControllerValue (int channel, int controller) const
{
    const juce::ScopedLock sl (lock);
    if (channel < 0 || channel > 15 || controller < 0 || controller > 127)
        return -1;
    return controllers[(size_t) channel][(size_t) controller];
}

int SimulatedInstrumentState::getProgram (int channel) const
{
    const juce::ScopedLock sl (lock);
    // A channel out of range answers 0, which looks the same as program 0, unlike the -1 of
    // getControllerValue.
    return channel >= 0 && channel < 16 ? programs[(size_t) channel] : 0;
}

int SimulatedInstrumentState::getCurrentMulti() const
{
    const juce::ScopedLock sl (lock);
    return currentMulti;
}

int SimulatedInstrumentState::getSelectedChannel() const
{
    const juce::ScopedLock sl (lock);
    return selectedChannel;
}

int SimulatedInstrumentState::getPlayingMode() const
{
    const juce::ScopedLock sl (lock);
    return playingMode;
}

SimulatedInstrumentState::ZoneCommand SimulatedInstrumentState::getLastZoneCommand() const
{
    const juce::ScopedLock sl (lock);
    // Copied under the lock, so code and zone come from the same command.
    return lastZoneCommand;
}
