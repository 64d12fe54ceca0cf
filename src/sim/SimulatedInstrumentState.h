#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <map>
#include <vector>

/** What the simulated instrument has been told: the program on each channel, the
    current multi, the playing mode, the last value of every address set by an address
    burst, the last value of every plain controller and the last zone command. Fed with
    every complete message the instrument receives; read by tests and the smoke run. */
class SimulatedInstrumentState
{
public:
    /** A burst address: MIDI channel 0-15 and the five address bytes. */
    using Address = std::array<int, 6>;

    struct ZoneCommand
    {
        int code = -1, zone = 0;
    };

    /** Applies one complete message (system-exclusive messages whole) and names what it
        set, one line each: "program <ch> <n>", "playing-mode <m>", "multi <n>",
        "channel <ch>", "controller <ch> <cc> <v>", "address <ch> <a1> .. <a5> <v>" or
        "zone-command <ch> <code> <zone>". The controllers that carry an address or command
        burst are named by the burst's line once it is complete, not one by one. */
    juce::StringArray apply (const std::vector<juce::uint8>& message);

    /** The value last set at the address; false when nothing was set there. */
    bool getAddressValue (int channel, int a1, int a2, int a3, int a4, int a5, int& value) const;
    int getNumAddressesSet() const;
    /** The last value of a plain controller on a channel 0-15; -1 when none came. */
    int getControllerValue (int channel, int controller) const;
    /** The program last selected on a channel 0-15; 0 before any select. */
    int getProgram (int channel) const;
    int getCurrentMulti() const;
    int getSelectedChannel() const;
    int getPlayingMode() const;
    ZoneCommand getLastZoneCommand() const;

private:
    void applyController (int channel, int controller, int data, juce::StringArray& changes);
    void applySysEx (const std::vector<juce::uint8>& m, juce::StringArray& changes);

    struct PendingBurst
    {
        std::array<int, 5> address {};
        int high = 0;
        bool command = false; // a zone command burst (opened by controller 115) is being received
    };

    mutable juce::CriticalSection lock;
    std::array<PendingBurst, 16> pending;
    std::map<Address, int> addressValues;
    std::array<std::array<int, 128>, 16> controllers = filledControllers();
    std::array<int, 16> programs {};
    int currentMulti = 0, selectedChannel = 0, playingMode = 1;
    ZoneCommand lastZoneCommand;

    static std::array<std::array<int, 128>, 16> filledControllers();
};
