#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** The zone commands that the setup editor sends as a command burst, as the simulated
    instrument carries them out on its current multi: code 9 appends a copy of the named
    zone, code 10 removes it and moves the later zones down. The instrument's rule for the
    channel (byte 3) of the zones it writes is not known; they get their new position + 1,
    as the edit buffer gives them. */
namespace SimZoneCommands
{
constexpr int duplicateCode = 9, deleteCode = 10;

struct Command
{
    int code = 0, zone = 0;
};

/** The command of a "zone-command <channel> <code> <zone>" line of the instrument's state,
    when it came on channel 0 (MIDI channel 1); nothing for any other line. */
std::optional<Command> parse (const juce::String& line);

/** Carries the command out on a whole setup's bytes and names what it did:
    "setup-zone-duplicated <zone> <new count>" or "setup-zone-deleted <zone> <new count>".
    A duplicate at 16 zones, a delete at 4 or fewer, a zone the setup does not have (or
    whose bytes run past its end), and any other code change nothing and name nothing. */
juce::String apply (juce::MemoryBlock& setup, const Command& command);
} // namespace SimZoneCommands
