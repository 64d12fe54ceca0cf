#pragma once

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "TransferRun.h"

#include <functional>

/** The one reply buffer of the object transfer and the state of the current
    transfer run.

    The MIDI input thread copies replies in (a newer reply replaces one not yet
    handled) and announces each with a change message; the transfer panel and the
    write dialog's read-back take them on the message thread. The buffer and the
    state word are guarded by the link's lock, handed in at construction; the run
    belongs to the message thread and to the panel that started it. */
class FIFO_Class : public juce::Component,
                   public juce::ChangeBroadcaster
{
public:
    enum StateWord
    {
        replyStored = 2012,
        runEnded = 13
    };

    enum RunMode
    {
        rangeRun = 786,
        singleObjectRun = 787
    };

    /** How a run ended. A single-object run is a success only when its object was stored. */
    enum class RunOutcome
    {
        none,
        stored,     // single object stored
        refused,    // single object refused
        incomplete, // single object announced empty or cut short
        finished,   // range run passed its last number
        noAnswer,   // the instrument fell silent
        cancelled   // its panel was cancelled or closed
    };

    /** Silence, in milliseconds, after which a request goes out once more and, after a
        second silence, the run stops. */
    static constexpr double answerTimeoutMs = 3000.0;

    explicit FIFO_Class (juce::CriticalSection& linkLock);
    ~FIFO_Class() override;

    /** Stores one message (without its F0) as the reply, sets the state word to 2012 and
        sends a change message. Called on the MIDI input thread. */
    void queueReply (const void* message, size_t size);
    void queueReply (const juce::MemoryBlock& message);

    /** Begins a run for its owner, forgetting everything of any run before it. */
    void startRun (const ProgBar* owner, juce::int32 mode, int type, int first, int last);
    /** Whether the run is the panel's own (ended or not). */
    bool isRunOf (const ProgBar* panel) const noexcept { return panel != nullptr && run.owner == panel; }
    /** Ends the run: inactive, total 0, state word 13, change message; counts the end and
        keeps its outcome. Nothing of the object it was at, nor its request, stays. */
    void endRun (RunOutcome outcome);
    /** The owner's cancel or close: its run, when active, ends as cancelled, and all of it
        is forgotten. A run of another owner is left alone. */
    void abandonRun (const ProgBar* owner);
    int getRunsEnded() const noexcept { return runsEnded; }
    RunOutcome getLastOutcome() const noexcept { return lastOutcome; }

    // Signs of life and the outstanding request ------------------------------------
    /** The clock of the watchdog, in milliseconds; tests put in their own (set it before
        any MIDI flows). */
    void setClock (std::function<double()> clock);
    double now() const;
    /** Called under the link's lock for everything the input takes in, pieces included. */
    void noteSignOfLife();
    double getLastSignOfLife() const;
    /** Remembers a request just sent (the whole message), as the run's outstanding one. */
    void noteRequestSent (const juce::MemoryBlock& request);
    int requestsSent = 0;

    /** A copy of the last reply, taken under the lock. */
    juce::MemoryBlock getReply() const;
    juce::int32 getStateWord() const;

    /** The current run (message thread only). */
    TransferRun run;

    // Requests for edit buffers and master blocks, as prepared object messages (12 bytes).
    static juce::MemoryBlock buildObjectRequest (int command, int number, int p1, int p2, int p3);
    static juce::MemoryBlock buildMasterRequest();
    static juce::MemoryBlock buildMasterPart3Request();
    static juce::MemoryBlock buildProgramEditRequest (int channel);
    static juce::MemoryBlock buildProgramPart6Request (int channel);
    static juce::MemoryBlock buildSetupEditRequest();
    static juce::MemoryBlock buildSetupPart1Request();
    static juce::MemoryBlock buildSetupPartRequest (int part);

private:
    juce::CriticalSection& lock;
    juce::MemoryBlock replyBuffer;
    juce::int32 stateWord = 0;
    double lastSignOfLife = 0.0;
    std::function<double()> clock;
    int runsEnded = 0;
    RunOutcome lastOutcome = RunOutcome::none;

    JUCE_DECLARE_NON_COPYABLE (FIFO_Class)
};
