/*
 * Plays the instrument's side of a MIDI port pair inside the process. Bytes from the program go
 * through receive, which joins them into whole messages and hands each to handleMessage; that
 * updates the simulated state and buffers, writes the record and queues the answers. A separate
 * thread takes the queue in order and calls the program's input callback. lock guards the queue,
 * the port flags and the received data, while deliveryLock is held around the callback. Code that
 * needs both takes deliveryLock first.
 */
#include "SimulatedInstrument.h"
#include "SimObjectWrites.h"
#include "link/MidiDevices.h"

// Opening registers the callback, but deliveries flow only between start and stop. The port shares
// ownership of the simulator, so an open port keeps it alive even after uninstall.
class SimulatedInstrument::Input : public MidiInputPort
{
public:
    Input (std::shared_ptr<SimulatedInstrument> s, juce::MidiInputCallback* cb) : sim (std::move (s))
    {
        const juce::ScopedLock sl (sim->lock);
        sim->callback = cb;
        sim->inputOpen = true;
    }
    ~Input() override
    {
        // Like a driver's stop: returns only once no delivery is running.
        const juce::ScopedLock dl (sim->deliveryLock);
        const juce::ScopedLock sl (sim->lock);
        sim->inputStarted = false;
        sim->callback = nullptr;
        sim->inputOpen = false;
    }
    void start() override
    {
        const juce::ScopedLock sl (sim->lock);
        sim->inputStarted = true;
        // Deliveries queued before the start are still waiting, and the thread may be asleep
        // without a timeout, so it has to be woken to take them up.
        sim->wake.signal();
    }
    void stop() override
    {
        // Waits for a running callback to return. The order matches run, which takes lock while it
        // holds deliveryLock; the reverse order here could deadlock with it.
        const juce::ScopedLock dl (sim->deliveryLock);
        const juce::ScopedLock sl (sim->lock);
        sim->inputStarted = false;
    }

private:
    std::shared_ptr<SimulatedInstrument> sim;
};

class SimulatedInstrument::Output : public MidiOutputPort
{
public:
    explicit Output (std::shared_ptr<SimulatedInstrument> s) : sim (std::move (s))
    {
        const juce::ScopedLock sl (sim->lock);
        sim->outputOpen = true;
    }
    ~Output() override
    {
        const juce::ScopedLock sl (sim->lock);
        sim->outputOpen = false;
    }
    // Handling runs on the sender's thread, so by the time this returns the message has been
    // applied and recorded.
    void sendMessageNow (const juce::MidiMessage& message) override { sim->receive (message); }

private:
    std::shared_ptr<SimulatedInstrument> sim;
};

//==============================================================================
SimulatedInstrument::SimulatedInstrument() : juce::Thread ("VX9 LT Simulator")
{
    startThread();
    commands = std::make_unique<SimCommandFile> ([this] (const juce::MidiMessage& m) { sendToHost (m); },
                                                 [this] {
                                                     std::function<void()> handler;
                                                     {
                                                         // Copied under probeLock and called outside it, so a
                                                         // slow handler does not hold up setProbeHandler, and
                                                         // replacing the handler does not destroy the one
                                                         // that is running.
                                                         const juce::ScopedLock sl (probeLock);
                                                         handler = probeHandler;
                                                     }
                                                     if (handler)
                                                         handler();
                                                 },
                                                 [this] (bool refuse) { transfer.setRefuseAll (refuse); });
    commands->setArpAnswerHandler ([this] (int delayMs, bool silent) { setArpAnswers (delayMs, silent); });
}

SimulatedInstrument::~SimulatedInstrument()
{
    // The command file calls into this object, so it has to end before the delivery thread and the
    // members it uses.
    commands.reset();
    signalThreadShouldExit();
    // run sleeps on wake, an event stopThread knows nothing about. The exit flag must be set
    // before this signal, or the woken loop could miss it and go back to sleep.
    wake.signal();
    stopThread (2000);
}

std::shared_ptr<SimulatedInstrument> SimulatedInstrument::install()
{
    // openInput, openOutput and uninstall call shared_from_this, which works only on an object
    // that a shared_ptr already owns.
    auto sim = std::make_shared<SimulatedInstrument>();
    MidiDevices::addProvider (sim);
    return sim;
}

void SimulatedInstrument::uninstall()
{
    MidiDevices::removeProvider (shared_from_this());
}

juce::StringArray SimulatedInstrument::getInputNames() const { return { portName }; }
juce::StringArray SimulatedInstrument::getOutputNames() const { return { portName }; }

std::unique_ptr<MidiInputPort> SimulatedInstrument::openInput (int index, juce::MidiInputCallback* cb)
{
    if (index != 0)
        return nullptr;
    return std::make_unique<Input> (shared_from_this(), cb);
}

std::unique_ptr<MidiOutputPort> SimulatedInstrument::openOutput (int index)
{
    if (index != 0)
        return nullptr;
    return std::make_unique<Output> (shared_from_this());
}

bool SimulatedInstrument::isInputOpen() const
{
    const juce::ScopedLock sl (lock);
    return inputOpen;
}

bool SimulatedInstrument::isOutputOpen() const
{
    const juce::ScopedLock sl (lock);
    return outputOpen;
}

//==============================================================================
std::vector<juce::uint8> SimulatedInstrument::getReceivedBytes() const
{
    const juce::ScopedLock sl (lock);
    return received;
}

std::vector<std::vector<juce::uint8>> SimulatedInstrument::getReceivedMessages() const
{
    const juce::ScopedLock sl (lock);
    return messages;
}

void SimulatedInstrument::clearReceived()
{
    const juce::ScopedLock sl (lock);
    received.clear();
    messages.clear();
    // A half-received system-exclusive message is dropped as well. Its remaining bytes then have
    // no F0 before them, and receive skips them.
    pendingSysEx.clear();
}

// Counts the messages kept since the last clearReceived, not those that arrive during the wait.
// The count is checked before the time, so a timeout of 0 is a plain query.
bool SimulatedInstrument::waitForReceivedMessages (size_t count, int timeoutMs) const
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    for (;;)
    {
        {
            const juce::ScopedLock sl (lock);
            if (messages.size() >= count)
                return true;
        }
        if (juce::Time::getMillisecondCounter() >= end)
            return false;
        // A signal wakes just one waiting thread, so the wait is kept short and the condition is
        // checked again even when another waiter took the signal.
        changed.wait (5);
    }
}

void SimulatedInstrument::receive (const juce::MidiMessage& message)
{
    auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    std::vector<std::vector<juce::uint8>> complete;
    {
        // Held through the handling too, so messages sent from several threads are applied one at
        // a time. getObjectMemory and queueDelivery take it again further down, which a re-entrant
        // CriticalSection allows.
        const juce::ScopedLock sl (lock);
        if (keepsReceived)
            received.insert (received.end(), data, data + size);

        // Long system-exclusive blocks arrive in raw pieces: join them up to F7.
        for (int i = 0; i < size; ++i)
        {
            const auto b = data[i];
            // F0 starts afresh and discards any unfinished message. The joined bytes live in a
            // member, so a block may be spread over several calls.
            if (b == 0xF0)
                pendingSysEx.assign (1, b);
            else if (! pendingSysEx.empty())
            {
                // Real-time bytes may fall between the bytes of a system-exclusive message without
                // belonging to it, so they are left out of the joined copy.
                if (b >= 0xF8)
                    continue;
                pendingSysEx.push_back (b);
                if (b == 0xF7)
                {
                    complete.push_back (pendingSysEx);
                    pendingSysEx.clear();
                }
            }
            else if (b >= 0x80 && b < 0xF0)
            {
                // For 90 3C 40 B0 6E 05 the first length is 3: i moves from 0 to 2 and the loop's
                // own step lands on B0. A message cut off at the end of the data keeps just the
                // bytes that are there. Data bytes without a status byte before them fit no branch
                // and are passed over.
                const int length = juce::MidiMessage::getMessageLengthFromFirstByte (b);
                std::vector<juce::uint8> m (data + i, data + juce::jmin (size, i + length));
                complete.push_back (m);
                i += length - 1;
            }
        }
        // Answers are queued before the message counts as received, so a test that saw it
        // arrive also sees the answer on its way.
        for (auto& m : complete)
        {
            handleMessage (m);
            if (keepsReceived)
                messages.push_back (m);
        }
    }
    changed.signal();
}

std::vector<juce::uint8> SimulatedInstrument::identityReply()
{
    // Universal identity reply: maker 0x07, family 0x46 0x00, member 3 0 (the VX9 LT), version 1.0.9.0.
    return { 0xF0, 0x7E, 0x00, 0x06, 0x02, 0x07, 0x46, 0x00, 0x03, 0x00, 0x01, 0x00, 0x09, 0x00, 0xF7 };
}

// Both values are read when a request is handled, so answers already in the queue keep the pause
// they were given. A negative delay counts as 0.
void SimulatedInstrument::setArpAnswers (int delayMs, bool silent)
{
    const juce::ScopedLock sl (lock);
    arpAnswerDelayMs = juce::jmax (0, delayMs);
    arpAnswersSilent = silent;
}

void SimulatedInstrument::setProbeHandler (std::function<void()> handler)
{
    const juce::ScopedLock sl (probeLock);
    probeHandler = std::move (handler);
}

void SimulatedInstrument::setSelectorEditHandler (std::function<void()> handler)
{
    commands->setSelectorEditHandler (std::move (handler));
}

void SimulatedInstrument::setApplicationHandler (std::function<void (const SimCommandFile::Command&)> handler)
{
    commands->setApplicationHandler (std::move (handler));
}

void SimulatedInstrument::recordLines (const juce::StringArray& lines)
{
    // The record is written under the same lock as every received message's lines.
    const juce::ScopedLock sl (lock);
    record.appendLines (lines);
}

void SimulatedInstrument::applyBurstsToPrograms (juce::StringArray& changes)
{
    // Taken before the loop, because the loop appends to the same list and the lines it adds are
    // not to be scanned.
    const int lines = changes.size();
    for (int i = 0; i < lines; ++i)
    {
        // "address <ch> <a1> .. <a5> <v>"
        const auto t = juce::StringArray::fromTokens (changes[i], " ", "");
        if (t.size() != 8 || t[0] != "address")
            continue;
        const std::array<int, 5> address { t[2].getIntValue(), t[3].getIntValue(), t[4].getIntValue(), t[5].getIntValue(),
                                           t[6].getIntValue() };
        // The program buffers get the burst's channel in t[1]; the two multi calls below work from
        // the address and value alone.
        changes.addArray (programEditBuffers.applyBurst (t[1].getIntValue(), address, t[7].getIntValue(),
                                                         [this]() -> SimObjectMemory& { return getObjectMemory(); }));
        changes.addArray (multiBuffer.applyBurst (address, t[7].getIntValue(),
                                                  [this]() -> const SimObjectMemory& { return getObjectMemory(); }));
        changes.addArray (multiBuffer.applyCommonBurst (address, t[7].getIntValue(),
                                                        [this]() -> const SimObjectMemory& { return getObjectMemory(); }));
    }
}

void SimulatedInstrument::applyZoneCommands (juce::StringArray& changes)
{
    const int lines = changes.size();
    // One controller message completes either an address burst or a zone command, so this pass and
    // applyBurstsToPrograms do not compete for a line. A command that the multi turns down adds
    // nothing.
    for (int i = 0; i < lines; ++i)
        if (const auto command = SimZoneCommands::parse (changes[i]))
            if (auto line = multiBuffer.applyZoneCommand (*command, getObjectMemory()); line.isNotEmpty())
                changes.add (line);
}

// Applies the message first, then records it, then answers it. state.apply leads because the burst
// and zone steps read its change lines. Answers come last, so they are drawn from buffers that
// already hold the message's own effect.
void SimulatedInstrument::handleMessage (const std::vector<juce::uint8>& m)
{
    auto changes = state.apply (m);
    applyBurstsToPrograms (changes);
    applyZoneCommands (changes);
    // The argument is evaluated for each message, not just for zone data, so the first message
    // handled builds the object memory if nothing has asked for it before.
    if (auto line = multiBuffer.storeZone (m, getObjectMemory()); line.isNotEmpty())
        changes.add (line);
    if (SimObjectWrites::isNameMessage (m))
        if (auto line = SimObjectWrites::take (m, programEditBuffers, multiBuffer, getObjectMemory()); line.isNotEmpty())
            changes.add (line);
    if (auto line = programEditBuffers.storeLayer (m, [this]() -> SimObjectMemory& { return getObjectMemory(); }); line.isNotEmpty())
        changes.add (line);
    // Has to stay behind each step that adds to changes, or its lines would be missing from the
    // record.
    record.append (m, changes);

    // Matches F0 7E 7F 06 01 F7, where 7F addresses all devices, and the same with device 00. The
    // size is tested first because the indexes rely on it.
    const bool identityRequest = m.size() == 6 && m[0] == 0xF0 && m[1] == 0x7E && m[3] == 0x06 && m[4] == 0x01 && m[5] == 0xF7
                                 && (m[2] == 0x7F || m[2] == 0x00);
    if (identityRequest)
        queueDelivery ({ Delivery::message, identityReply() });

    // Arpeggiator answers can be told to come late or never.
    const bool arpRequest = SimProgramEditBuffers::isArpRequest (m)
                            || (SimulatedMultiBuffer::handles (m) && m.size() == 13 && m[9] == 2);
    const double arpPause = arpRequest ? (double) arpAnswerDelayMs : 0.0;
    // Silence holds back the finished answer but not the handling, so the buffers still see the
    // request.
    const bool answer = ! (arpRequest && arpAnswersSilent);

    std::vector<std::vector<juce::uint8>> programParts;
    programEditBuffers.handle (m, [this]() -> SimObjectMemory& { return getObjectMemory(); }, programParts);
    // Each part carries the full pause: with a delay of 50 ms, three parts are queued with 50 ms
    // each.
    for (auto& part : programParts)
        if (answer)
            queueDelivery ({ Delivery::message, std::move (part), arpPause });

    if (SimTransferServer::isRequest (m))
        serveTransferRequest (m);

    if (SimMasterObject::isRequest (m))
        queueDelivery ({ Delivery::message, master.answer (m) });

    if (SimulatedMultiBuffer::handles (m))
        if (auto reply = multiBuffer.handle (m, getObjectMemory()); ! reply.empty() && answer)
        {
            // A delayed answer is queued whole with its own pause and bypasses the multi buffer's
            // pace, which applies to the other replies.
            if (arpPause > 0.0)
                queueDelivery ({ Delivery::message, std::move (reply), arpPause });
            else
                deliverReply (std::move (reply), multiBuffer.getPace());
        }
}

//==============================================================================
void SimulatedInstrument::sendToHost (const juce::MidiMessage& message)
{
    auto* data = message.getRawData();
    queueDelivery ({ Delivery::message, std::vector<juce::uint8> (data, data + message.getRawDataSize()) });
}

void SimulatedInstrument::sendBytesToHost (const std::vector<juce::uint8>& bytes, const std::vector<size_t>& pieceSizes)
{
    // Ten bytes with sizes 3 and 4 go out as 3, 4 and 3; with sizes 8 and 8 they go out as 8 and
    // 2. A size of 0 queues an empty piece, for which run makes no call.
    size_t pos = 0;
    for (auto piece : pieceSizes)
    {
        if (pos >= bytes.size())
            break;
        const auto n = juce::jmin (piece, bytes.size() - pos);
        queueDelivery ({ Delivery::partial, std::vector<juce::uint8> (bytes.begin() + (long) pos, bytes.begin() + (long) (pos + n)) });
        pos += n;
    }
    if (pos < bytes.size())
        queueDelivery ({ Delivery::partial, std::vector<juce::uint8> (bytes.begin() + (long) pos, bytes.end()) });
}

bool SimulatedInstrument::waitUntilDelivered (int timeoutMs) const
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    for (;;)
    {
        {
            const juce::ScopedLock sl (lock);
            // The piece being delivered has already left the queue, so an empty queue alone would
            // report the end while the callback still runs. With no started input the queue stays
            // full and the wait times out.
            if (outgoing.empty() && ! delivering)
                return true;
        }
        if (juce::Time::getMillisecondCounter() >= end)
            return false;
        changed.wait (5);
    }
}

void SimulatedInstrument::queueDelivery (Delivery d)
{
    {
        const juce::ScopedLock sl (lock);
        outgoing.push_back (std::move (d));
    }
    // The event stays signalled when nobody waits, so a delivery queued between run's check and
    // its sleep is not missed.
    wake.signal();
}

void SimulatedInstrument::run()
{
    // Each piece reaches the program as one delivery of raw bytes, as a driver hands
    // over long system-exclusive data; a real-time byte inside a piece comes on its own,
    // between the bytes before and after it.
    while (! threadShouldExit())
    {
        // The pause is waited out before deliveryLock is taken, so cable time does not hold up
        // stopping or closing the input. Starting the round again also checks the exit flag.
        if (waitForCablePace())
            continue;
        Delivery d;
        juce::MidiInputCallback* cb = nullptr;
        // Taken before the callback is copied and held until the piece is delivered. stop and
        // ~Input wait for it, so cb cannot be called on an input that has closed in between.
        const juce::ScopedLock dl (deliveryLock);
        {
            const juce::ScopedLock sl (lock);
            if (! outgoing.empty() && inputStarted && callback != nullptr)
            {
                d = std::move (outgoing.front());
                outgoing.pop_front();
                delivering = true;
                cb = callback;
            }
        }
        if (cb == nullptr)
        {
            // Released while asleep, or stop and ~Input would block until some later delivery woke
            // the thread.
            const juce::ScopedUnlock du (deliveryLock);
            changed.signal();
            // Whatever could give the thread work (a delivery queued, the input started,
            // the end) signals it.
            wake.wait (-1);
            continue;
        }

        const double now = juce::Time::getMillisecondCounterHiRes() * 0.001;
        // Called with lock free, so other threads can send and queue while the program's callback
        // runs.
        auto deliver = [&] (const juce::uint8* data, size_t n) {
            if (n > 0)
                cb->handleIncomingMidiMessage (nullptr, juce::MidiMessage (data, (int) n, now));
        };

        if (d.kind == Delivery::message)
        {
            deliver (d.bytes.data(), d.bytes.size());
        }
        else
        {
            size_t start = 0;
            for (size_t i = 0; i < d.bytes.size(); ++i)
            {
                // The piece 01 02 F8 03 becomes three calls: 01 02, then F8, then 03. A leading F8
                // leaves nothing before it, and deliver skips the empty range.
                if (d.bytes[i] >= 0xF8)
                {
                    deliver (d.bytes.data() + start, i - start);
                    deliver (d.bytes.data() + i, 1);
                    start = i + 1;
                }
            }
            deliver (d.bytes.data() + start, d.bytes.size() - start);
        }

        {
            const juce::ScopedLock sl (lock);
            delivering = false;
        }
        changed.signal();
    }
}

//==============================================================================
SimObjectMemory& SimulatedInstrument::getObjectMemory()
{
    // Held during the build, so two threads that ask first at the same moment share one memory,
    // and neither gets it before the user objects are in.
    const juce::ScopedLock sl (lock);
    if (objectMemory == nullptr)
    {
        objectMemory = std::make_unique<SimObjectMemory>();
        SimTransferServer::addUserObjects (*objectMemory);
    }
    return *objectMemory;
}
