#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>
#include <optional>

/** Window-test equipment: when VX9LT_SIM_COMMANDS names a file, the lines appended to it
    are read as they come and turned into what the simulated instrument does:

      cc <channel 0-15> <controller 0-127> <value 0-127>   sends a controller
      pc <channel 0-15> <program 0-16383>                  sends the bank select (controller
                                                           32, program / 128), then the program
                                                           change (program % 128)
      identity                                             sends the identity reply, unasked
      probe                                                asks the application for its probe
      refuse-transfers <on|off>                            refuses every transfer request, or no longer
      delay <ms 0-60000>                                   answers arpeggiator requests that late
      silent                                               leaves them unanswered (until a delay line)
      selector-edit                                        hands the hub the open FX chain selector's
                                                           edit request, which no button of it posts
      setup-button <id 0-9999>                             presses the open setup editor's command
                                                           button of that id (DUPLICATE and DELETE
                                                           ZONE lie where no user reaches them)
      compare-multi                                        has the application record whether its
                                                           multi edit buffer holds what the
                                                           instrument's multi holds

    Other lines are ignored. With the variable unset nothing is read. */
class SimCommandFile : private juce::Thread
{
public:
    struct Command
    {
        enum Kind { send, probe, refuseTransfers, arpDelay, arpSilent, selectorEdit, setupButton, compareMulti } kind = send;
        juce::MidiMessage message;
        bool on = false; // refuseTransfers
        int milliseconds = 0; // arpDelay; the button id of setupButton
        /** Sent right before the message: a program change's bank select. */
        std::optional<juce::MidiMessage> before;
    };

    /** A command of one line; nothing for a line that is none. */
    static std::optional<Command> parseLine (const juce::String& line);
    /** The same for the raw bytes of a line (without its line feed): nothing unless every
        byte is printable ASCII or a tab. */
    static std::optional<Command> parseLineBytes (const char* bytes, size_t size);

    /** Watches the file that VX9LT_SIM_COMMANDS names, when it does. */
    SimCommandFile (std::function<void (const juce::MidiMessage&)> send, std::function<void()> probe,
                    std::function<void (bool)> refuse = {});
    /** Watches `file` (tests). */
    SimCommandFile (const juce::File& file, std::function<void (const juce::MidiMessage&)> send, std::function<void()> probe,
                    std::function<void (bool)> refuse = {});
    ~SimCommandFile() override;

    /** What the delay and silent lines call (any thread): the delay, and whether silent. */
    void setArpAnswerHandler (std::function<void (int delayMs, bool silent)> handler);
    /** What a selector-edit line calls (any thread). */
    void setSelectorEditHandler (std::function<void()> handler);
    /** What setup-button and compare-multi lines call, with their command (any thread). */
    void setApplicationHandler (std::function<void (const Command&)> handler);

    /** Reads what was appended since the last read and carries it out (the thread calls it). */
    void poll();

    /** A line longer than this is dropped whole; a read takes at most `maxRead` bytes. */
    static constexpr int maxLineLength = 256, maxRead = 65536;

private:
    void run() override;
    void handleLine (const juce::MemoryBlock& line);

    juce::File file;
    std::function<void (const juce::MidiMessage&)> sendToHost;
    std::function<void()> probeRequested;
    std::function<void (bool)> refuseRequested;
    juce::int64 readPosition = 0;
    juce::MemoryBlock partialLine;
    juce::CriticalSection handlerLock;
    std::function<void (int, bool)> arpAnswers;
    std::function<void()> selectorEdit;
    std::function<void (const Command&)> application;
    bool skippingLongLine = false;
};
