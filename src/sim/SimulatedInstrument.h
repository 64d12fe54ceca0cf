#pragma once

#include "SimCommandFile.h"
#include "SimObjectMemory.h"
#include "SimTransferServer.h"
#include "SimRecordFile.h"
#include "SimProgramEditBuffers.h"
#include "SimulatedInstrumentState.h"
#include "link/MidiDeviceProvider.h"
#include "SimulatedMultiBuffer.h"
#include "SimMasterObject.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

/** A stand-in for the instrument on a port pair of its own, "VX9 LT Simulator".
    It records every byte the program sends it, answers the protocol from a thread
    of its own as real MIDI input would arrive, and can be scripted by tests to
    send any bytes, cut into pieces the way a driver delivers long messages. */
class SimulatedInstrument : public MidiDeviceProvider,
                            public std::enable_shared_from_this<SimulatedInstrument>,
                            private juce::Thread
{
public:
    static constexpr const char* portName = "VX9 LT Simulator";

    SimulatedInstrument();
    ~SimulatedInstrument() override;

    /** Creates one and lists it among the MIDI devices. */
    static std::shared_ptr<SimulatedInstrument> install();
    /** Takes it off the device list again. */
    void uninstall();

    // MidiDeviceProvider
    juce::StringArray getInputNames() const override;
    juce::StringArray getOutputNames() const override;
    std::unique_ptr<MidiInputPort> openInput (int index, juce::MidiInputCallback* callback) override;
    std::unique_ptr<MidiOutputPort> openOutput (int index) override;
    bool isSimulated() const override { return true; }

    /** Every byte received, in order. */
    std::vector<juce::uint8> getReceivedBytes() const;
    /** The complete messages received, in order (system-exclusive messages whole). */
    std::vector<std::vector<juce::uint8>> getReceivedMessages() const;
    void clearReceived();

    /** Waits until `count` messages have been received (at most timeoutMs). */
    bool waitForReceivedMessages (size_t count, int timeoutMs) const;

    /** Sends a complete message to the program. */
    void sendToHost (const juce::MidiMessage& message);
    /** Sends raw bytes to the program cut into the given pieces (the rest as a last piece),
        each piece one delivery, the way a driver hands over long system-exclusive data;
        a real-time byte (F8-FF) inside a piece is delivered on its own. */
    void sendBytesToHost (const std::vector<juce::uint8>& bytes, const std::vector<size_t>& pieceSizes = {});
    /** Waits until everything queued for the program has been delivered. */
    bool waitUntilDelivered (int timeoutMs) const;

    /** Whether the program's side of the pair is open. */
    bool isInputOpen() const;
    bool isOutputOpen() const;

    static std::vector<juce::uint8> identityReply();

    /** What the instrument has been told: programs, multi, playing mode, parameter values. */
    const SimulatedInstrumentState& getState() const { return state; }

    /** The instrument's program edit buffers, which answer edit-buffer requests. */
    SimProgramEditBuffers& getProgramEditBuffers() { return programEditBuffers; }

    /** The instrument's master object, whose blocks it sends when asked. */
    const SimMasterObject& getMasterObject() const { return master; }

    /** The instrument's multi edit buffer, whose parts it sends when asked. */
    SimulatedMultiBuffer& getMultiBuffer() { return multiBuffer; }

    /** What a "probe" line of the command file calls (any thread); nothing until set. */
    void setProbeHandler (std::function<void()> handler);
    /** What a "selector-edit" line of the command file calls (any thread); nothing until set. */
    void setSelectorEditHandler (std::function<void()> handler);
    /** What setup-button and compare-multi lines of the command file call (any thread). */
    void setApplicationHandler (std::function<void (const SimCommandFile::Command&)> handler);
    /** Appends lines of the application's own to the record (any thread). */
    void recordLines (const juce::StringArray& lines);

    /** The instrument's memory of stored objects, loaded from the factory banks on first
        use, with its user objects (SimTransferServer::addUserObjects). */
    SimObjectMemory& getObjectMemory();

    /** How transfer requests are answered: pace, holding, silence, refusals. */
    SimTransferServer& getTransferServer() { return transfer; }
    /** Sends up to count bytes of the first held transfer reply on to the program; true
        when they end that reply. */
    bool releaseHeldReplyBytes (size_t count);
    /** How requests for arpeggiator data (a channel's part 6, a zone of the multi) are
        answered: after delayMs, or not at all while silent. */
    void setArpAnswers (int delayMs, bool silent);
    /** Whether received bytes and messages are kept for getReceived... (on by default). */
    void setKeepsReceived (bool keep);

private:
    class Input;
    class Output;
    friend class Input;
    friend class Output;

    struct Delivery
    {
        enum Kind { message, partial } kind;
        std::vector<juce::uint8> bytes;
        /** How long the cable takes for it, waited before it is delivered. */
        double pauseMs = 0.0;
    };

    void serveTransferRequest (const std::vector<juce::uint8>& request);
    /** Sends a reply at once, at the cable's pace in pieces, or holds it for the test. */
    void deliverReply (std::vector<juce::uint8> reply, SimTransferServer::Pace pace);
    /** Waits out the pause of the next delivery; true when it waited. */
    bool waitForCablePace();

    void receive (const juce::MidiMessage& message);
    void handleMessage (const std::vector<juce::uint8>& message);
    /** Each completed burst of the change lines also edits the channel's program copy and
        the current multi. */
    void applyBurstsToPrograms (juce::StringArray& changes);
    /** Each zone command of the change lines duplicates or deletes a zone of the current multi. */
    void applyZoneCommands (juce::StringArray& changes);
    void queueDelivery (Delivery d);
    void run() override;

    mutable juce::CriticalSection lock;
    juce::CriticalSection deliveryLock; // held while the program's callback runs
    std::vector<juce::uint8> received;
    std::vector<std::vector<juce::uint8>> messages;
    std::vector<juce::uint8> pendingSysEx;
    std::deque<Delivery> outgoing;
    bool delivering = false;
    juce::MidiInputCallback* callback = nullptr;
    bool inputStarted = false;
    bool inputOpen = false, outputOpen = false;
    juce::WaitableEvent wake;
    mutable juce::WaitableEvent changed;
    SimulatedInstrumentState state;
    SimProgramEditBuffers programEditBuffers;

    SimulatedMultiBuffer multiBuffer;
    SimMasterObject master { [this] (int channel) { return state.getProgram (channel); } };
    SimRecordFile record;

    std::unique_ptr<SimObjectMemory> objectMemory;
    SimTransferServer transfer;
    bool keepsReceived = true;
    int arpAnswerDelayMs = 0;
    bool arpAnswersSilent = false;
    /** The probe's handler has a lock of its own, so that installing it never waits for a
        message being handled (the first one builds the object memory). */
    juce::CriticalSection probeLock;
    std::function<void()> probeHandler;
    std::unique_ptr<SimCommandFile> commands; // last: its thread calls into the rest
};
