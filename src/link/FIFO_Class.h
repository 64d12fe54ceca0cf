#pragma once

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The one reply buffer of the object transfer and the state of the current
    transfer run.

    The MIDI input thread copies replies in (a newer reply replaces one not yet
    handled) and announces each with a change message; the transfer panel and the
    write dialog's read-back take them on the message thread. The buffer and the
    state word are guarded by the link's lock, handed in at construction; the run
    fields belong to the message thread. */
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
        noAnswer    // the instrument fell silent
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

    /** Ends the run: inactive, total 0, state word 13, change message; counts the end and
        keeps its outcome. */
    void endRun (RunOutcome outcome);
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
    /** Remembers a request just sent (the whole message), as the one outstanding. */
    void noteRequestSent (const juce::MemoryBlock& request);
    const juce::MemoryBlock& getOutstandingRequest() const noexcept { return outstandingRequest; }
    double lastRequestTime = 0.0;
    int resendsOfRequest = 0;
    int requestsSent = 0;

    /** A copy of the last reply, taken under the lock. */
    juce::MemoryBlock getReply() const;
    juce::int32 getStateWord() const;

    // The run (message thread only).
    bool runActive = false;
    juce::int32 runMode = 0;
    int objectType = 0;
    int firstNumber = 0;
    int lastNumber = 0;
    int currentNumber = 0;
    int announcedSize = 0;
    int chunkOffset = 0;
    int total = 0;
    juce::MemoryBlock joinedBytes;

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
    juce::MemoryBlock outstandingRequest;
    int runsEnded = 0;
    RunOutcome lastOutcome = RunOutcome::none;

    JUCE_DECLARE_NON_COPYABLE (FIFO_Class)
};
