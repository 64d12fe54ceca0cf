/*
 * Owns one output and one input and puts all outgoing traffic in order. Short messages and small
 * blocks queue in the background sender; a long block stops that sender and writes to the output
 * directly. outputLock covers attaching, releasing and sending on the output, while the input side
 * does not use it.
 */
#include "MidiPortPair.h"

MidiPortPair::MidiPortPair() = default;

MidiPortPair::~MidiPortPair()
{
    close();
}

void MidiPortPair::close()
{
    releaseOutput();
    releaseInput();
}

void MidiPortPair::attachOutput (std::unique_ptr<MidiOutputPort> port, int index)
{
    // Runs before the null test, so attaching null simply leaves the output closed.
    releaseOutput();
    const juce::ScopedLock sl (outputLock);
    if (port == nullptr)
        return;
    output = std::move (port);
    sender = std::make_unique<BackgroundMidiSender> (*output);
    sender->startSending();
    outputIndex = index;
    outputOpen = true;
}

void MidiPortPair::releaseOutput()
{
    // A send on another thread waits here, then finds outputOpen false and gives up.
    const juce::ScopedLock sl (outputLock);
    if (sender != nullptr)
        sender->stopSending();
    sender.reset();
    output.reset();
    outputOpen = false;
    outputIndex = -1;
}

void MidiPortPair::attachInput (std::unique_ptr<MidiInputPort> port, int index)
{
    releaseInput();
    if (port == nullptr)
        return;
    input = std::move (port);
    input->start();
    inputIndex = index;
    inputOpen = true;
}

void MidiPortPair::releaseInput()
{
    if (input != nullptr)
        input->stop();
    input.reset();
    inputOpen = false;
    inputIndex = -1;
}

void MidiPortPair::sendShort (int channel, const juce::MidiMessage& message)
{
    // The callers clamp the channel only to build a valid message; the original number is tested
    // here. Channel 17 is built as 16 and then dropped.
    if (! outputOpen || channel > 16 || channel < 1)
        return;
    juce::MidiBuffer buffer;
    buffer.addEvent (message, 0);
    sendBuffer (buffer);
}

void MidiPortPair::sendController (int channel, int controller, int value)
{
    sendShort (channel, juce::MidiMessage::controllerEvent (juce::jlimit (1, 16, channel), controller & 0x7F, value & 0x7F));
}

void MidiPortPair::sendNoteOn (int channel, int note, int velocity)
{
    sendShort (channel, juce::MidiMessage::noteOn (juce::jlimit (1, 16, channel), note & 0x7F, (juce::uint8) (velocity & 0x7F)));
}

void MidiPortPair::sendNoteOff (int channel, int note)
{
    sendShort (channel, juce::MidiMessage::noteOff (juce::jlimit (1, 16, channel), note & 0x7F));
}

void MidiPortPair::sendPitchWheel (int channel, int value14)
{
    sendShort (channel, juce::MidiMessage::pitchWheel (juce::jlimit (1, 16, channel), value14 & 0x3FFF));
}

void MidiPortPair::sendBuffer (const juce::MidiBuffer& buffer)
{
    // sendSysExData calls this with the lock already held, which works because
    // juce::CriticalSection is re-entrant.
    const juce::ScopedLock sl (outputLock);
    if (! outputOpen || sender == nullptr)
        return;
    sender->addBuffer (buffer, juce::Time::getMillisecondCounterHiRes(), 1000.0);
}

void MidiPortPair::sendSysExData (const juce::MemoryBlock& block)
{
    sendSysExData (static_cast<const juce::uint8*> (block.getData()), block.getSize());
}

void MidiPortPair::sendSysExData (const juce::uint8* data, size_t size)
{
    const juce::ScopedLock sl (outputLock);
    // outputOpen is set and cleared together with the sender under this lock, so the sender exists
    // from here on.
    if (! outputOpen || data == nullptr || size == 0)
        return;

    if (size <= sysExPieceSize)
    {
        juce::MidiBuffer buffer;
        buffer.addEvent (juce::MidiMessage (data, (int) size), 0);
        sendBuffer (buffer);
        return;
    }

    // Parameter edits queued before the block must reach the instrument, and before it:
    // let the sender play them out instead of discarding them.
    sender->waitUntilSent (2000);
    // Whatever outlasted the wait is dropped, so it cannot come out after the block.
    sender->clearPending();
    sender->stopSending();
    // 600 bytes go out as 256, 256 and 88. The lock held throughout keeps other sends from landing
    // between the pieces.
    for (size_t pos = 0; pos < size; pos += sysExPieceSize)
        output->sendMessageNow (juce::MidiMessage (data + pos, (int) juce::jmin (sysExPieceSize, size - pos)));
    sender->startSending();
}
