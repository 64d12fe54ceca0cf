/*
 * Holds the newest reply of the object transfer and the state of one run. The MIDI input stores
 * replies through queueReply under the link's lock, and a change message tells listeners to fetch
 * them with getReply. A run goes from startRun through noteRequestSent to endRun or abandonRun;
 * its own fields are changed without the lock, so they must stay on the message thread. The
 * request builders touch no state.
 */
#include "FIFO_Class.h"
#include "ObjectMessage.h"
#include "model/ObjBank.h"

FIFO_Class::FIFO_Class (juce::CriticalSection& linkLock)
    : lock (linkLock), clock ([] { return juce::Time::getMillisecondCounterHiRes(); })
{
}

FIFO_Class::~FIFO_Class() = default;

void FIFO_Class::queueReply (const void* message, size_t size)
{
    {
        const juce::ScopedLock sl (lock);
        replyBuffer.replaceAll (message, size);
        stateWord = replyStored;
    }
    // Sent once the scope above has given back its hold on the lock. Change messages are merged,
    // so two quick replies may cause one callback, which then finds only the newer reply.
    sendChangeMessage();
}

void FIFO_Class::queueReply (const juce::MemoryBlock& message)
{
    queueReply (message.getData(), message.getSize());
}

void FIFO_Class::startRun (const ProgBar* owner, juce::int32 mode, int type, int first, int last)
{
    run = TransferRun();
    run.owner = owner;
    run.active = true;
    run.mode = mode;
    run.objectType = type;
    run.firstNumber = run.currentNumber = first;
    run.lastNumber = last;
}

void FIFO_Class::endRun (RunOutcome outcome)
{
    run.active = false;
    run.forgetObject();
    run.outstandingRequest.reset();
    run.resendsOfRequest = 0;
    // Count and outcome are set before the change message, so a listener woken by it reads the
    // result of this run.
    ++runsEnded;
    lastOutcome = outcome;
    {
        const juce::ScopedLock sl (lock);
        stateWord = runEnded;
    }
    sendChangeMessage();
}

void FIFO_Class::abandonRun (const ProgBar* owner)
{
    if (! isRunOf (owner))
        return;
    // A run that has already ended keeps its outcome and is not counted twice; it is only wiped
    // below.
    if (run.active)
        endRun (RunOutcome::cancelled);
    run = TransferRun();
}

void FIFO_Class::setClock (std::function<double()> c)
{
    const juce::ScopedLock sl (lock);
    clock = std::move (c);
}

double FIFO_Class::now() const
{
    const juce::ScopedLock sl (lock);
    // The clock runs with the lock held, so a replacement must be quick and must not wait for a
    // thread that needs this lock.
    return clock();
}

void FIFO_Class::noteSignOfLife()
{
    const juce::ScopedLock sl (lock);
    lastSignOfLife = clock();
}

double FIFO_Class::getLastSignOfLife() const
{
    const juce::ScopedLock sl (lock);
    return lastSignOfLife;
}

void FIFO_Class::noteRequestSent (const juce::MemoryBlock& request)
{
    copyBlock (run.outstandingRequest, request);
    run.lastRequestTime = now();
    // A resend reported through here would start the count afresh.
    run.resendsOfRequest = 0;
    ++requestsSent;
}

juce::MemoryBlock FIFO_Class::getReply() const
{
    const juce::ScopedLock sl (lock);
    return replyBuffer;
}

juce::int32 FIFO_Class::getStateWord() const
{
    const juce::ScopedLock sl (lock);
    return stateWord;
}

//==============================================================================
juce::MemoryBlock FIFO_Class::buildObjectRequest (int command, int number, int p1, int p2, int p3)
{
    return ObjectMessage::prepare (command, number, p1, p2, p3, ObjectMessage::requestOperation);
}

juce::MemoryBlock FIFO_Class::buildMasterRequest() { return buildObjectRequest (ObjectMessage::masterCommand, 0, 0, 0, 0); }
juce::MemoryBlock FIFO_Class::buildMasterPart3Request() { return buildObjectRequest (ObjectMessage::masterCommand, 0, 0, 3, 0); }
juce::MemoryBlock FIFO_Class::buildProgramEditRequest (int channel) { return buildObjectRequest (ObjectMessage::programCommand, 0, channel, 0, 0); }
juce::MemoryBlock FIFO_Class::buildProgramPart6Request (int channel) { return buildObjectRequest (ObjectMessage::programCommand, 0, channel, 6, 0); }
juce::MemoryBlock FIFO_Class::buildSetupEditRequest() { return buildObjectRequest (ObjectMessage::multiCommand, 0, 0, 0, 0); }
juce::MemoryBlock FIFO_Class::buildSetupPart1Request() { return buildObjectRequest (ObjectMessage::multiCommand, 0, 0, 1, 0); }
// The part travels in p3 behind a fixed 2 in p2: part 4 gives the parameters 0, 2, 4.
juce::MemoryBlock FIFO_Class::buildSetupPartRequest (int part) { return buildObjectRequest (ObjectMessage::multiCommand, 0, 0, 2, part); }
