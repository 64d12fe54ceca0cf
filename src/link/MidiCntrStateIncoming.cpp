#include "MidiCntrState.h"
#include "TransferMessage.h"
#include "ObjectMessage.h"
#include "SysExHeader.h"

// Incoming MIDI, on the input thread: decoded here and posted under stateLock.

//==============================================================================
void MidiCntrState::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message)
{
    const int size = message.getRawDataSize();
    if (size > 0)
        handleIncomingBytes (message.getRawData(), (size_t) size);
}

void MidiCntrState::handlePartialSysexMessage (juce::MidiInput*, const juce::uint8* data, int numBytes, double)
{
    // Only collects: what it delivers so far is unfinished and is never routed as a whole.
    // A driver that hands over the message so far (from its F0 on) restarts the assembly
    // with it; one that hands over the next raw piece adds to it.
    if (data == nullptr || numBytes <= 0)
        return;
    const juce::ScopedLock sl (stateLock);
    getReplyBuffer().noteSignOfLife();
    auto route = [this] (const juce::uint8* m, size_t n) { handleSysEx (m, n); };
    if (data[0] == 0xF0)
        sysexAssembly.feedFromStart (data, (size_t) numBytes, route);
    else if (sysexAssembly.isAssembling())
        sysexAssembly.feed (data, (size_t) numBytes, route);
}

void MidiCntrState::handleIncomingBytes (const juce::uint8* data, size_t size)
{
    const juce::ScopedLock sl (stateLock);
    // A reply still streaming in keeps the transfer's watchdog quiet, however slowly it comes.
    getReplyBuffer().noteSignOfLife();

    const int status = data[0];
    if (status >= 0x80 && status < 0xF0)
    {
        ShortMessage m;
        m.type = status & 0xF0;
        m.channel = status & 0x0F;
        const int length = juce::MidiMessage::getMessageLengthFromFirstByte ((juce::uint8) status);
        m.data1 = length > 1 ? SysExHeader::byteAt (data, size, 1) : 0;
        m.data2 = length > 2 ? SysExHeader::byteAt (data, size, 2) : 0;
        if (m.data1 >= 0x80 || m.data2 >= 0x80)
            return; // not a channel message

        // After a mode change the instrument's echo of it is not the user's: only program
        // changes are kept (each channel's last, applied when the window ends), with the
        // bank selects they depend on.
        if (ignoreMidiInput)
        {
            if (m.type == 0xC0)
                heldProgramByte[(size_t) m.channel] = m.data1;
            else if (m.type == 0xB0 && m.data1 == 32)
                handleController (m);
            return;
        }

        switch (m.type)
        {
            case 0x80:
            case 0x90: handleNote (m); return;
            case 0xB0:
                if (m.data1 == 123)
                    handleNote (m);
                else
                    handleController (m);
                return;
            case 0xC0: handleProgramChange (m); return;
            case 0xE0: handlePitchBend (m); return;
            default: return; // aftertouch and channel pressure: not part of any system-exclusive message
        }
    }

    // F0 starts a message; data bytes and F7 continue one. Real-time and system common
    // messages stand apart from the message being assembled and leave it as it is.
    auto route = [this] (const juce::uint8* m, size_t n) { handleSysEx (m, n); };
    if (status == 0xF0)
        sysexAssembly.feedFromStart (data, size, route);
    else if ((status < 0x80 || status == 0xF7) && sysexAssembly.isAssembling())
        sysexAssembly.feed (data, size, route);
}

void MidiCntrState::handleNote (const ShortMessage& m)
{
    if (m.type == 0xB0)
    {
        noteActive.fill (false);
        return;
    }
    if (m.type == 0x90 && m.data2 > 0)
    {
        noteActive[(size_t) m.data1] = true;
        postMidiEvent (LinkEvents::noteOn, m.channel, m.data1, m.data2);
    }
    else
    {
        noteActive[(size_t) m.data1] = false;
        postMidiEvent (LinkEvents::noteOff, m.channel, m.data1, 0);
    }
}

void MidiCntrState::handleController (const ShortMessage& m)
{
    switch (m.data1)
    {
        case 0: return;
        case 32: bankSelect[(size_t) m.channel] = m.data2; return;
        case 1:
            setControllerRowFromMidi (m.channel, 1, m.data2);
            postMidiEvent (LinkEvents::controller, m.channel, 1, m.data2);
            return;
        default: setControllerRowFromMidi (m.channel, m.data1, m.data2); return;
    }
}

void MidiCntrState::handleProgramChange (const ShortMessage& m)
{
    const auto c = (size_t) m.channel;
    lastProgramByte[c] = m.data1;
    const int n = bankSelect[c] * 128 + m.data1;
    lastProgramNumber[c] = n;
    // Against what the channel plays now, which the window's own choices change too: only
    // a repeat of the current program is no change.
    if (n != controlMap.getValue (ControlMap::zoneRow (m.channel, ControlMap::programSlot)))
        updateChannelProgramFromMidi (m.channel, n);
}

void MidiCntrState::handlePitchBend (const ShortMessage& m)
{
    postMidiEvent (LinkEvents::pitchBend, m.channel, 0, m.data1 | (m.data2 << 7));
}

void MidiCntrState::setControllerRowFromMidi (int channel, int controller, int value)
{
    if (controller == 0 || controller == 32)
        return;
    const int row = 256 + 128 * channel + controller;
    if (controlMap.getValue (row) != value)
    {
        controlMap.setValue (row, value);
        postControlValue (row, value);
    }
}

void MidiCntrState::updateChannelProgramFromMidi (int channel, int program)
{
    // The pair goes out only for a program the row now really holds: a number the
    // channel cannot load (0, or one the bank lacks) leaves the row and the screen alone.
    const int row = 16 * channel + 11;
    const int before = controlMap.getValue (row);
    setChannelProgram (program, channel);
    if (before != program && controlMap.getValue (row) == program)
        postControlValue (row, program);
}

void MidiCntrState::handleSysEx (const juce::uint8* message, size_t size)
{
    if (SysExHeader::isIdentityMessage (message, size))
    {
        identifyDevice (message, size);
        sendObjectMessage (FIFO_Class::buildMasterPart3Request());
        return;
    }
    if (! SysExHeader::isInstrumentMessage (message, size))
        return;

    // The payload: the message without its F0, so that its byte 4 is the command.
    const juce::uint8* payload = message + 1;
    const size_t payloadSize = size - 1;
    // In the window after a mode change only answers to what the program asked pass.
    const bool asked = awaitedAnswers.takeAnswer (payload, payloadSize, juce::Time::getMillisecondCounter());
    if (ignoreMidiInput && ! asked)
    {
        const int command = payloadSize > 4 ? payload[4] : 0;
        if (command != TransferMessage::command && command != TransferMessage::infoCommand)
            return;
    }
    if (transferRouting)
    {
        getReplyBuffer().queueReply (payload, payloadSize);
        return;
    }
    // Common bytes of a channel's program bring the mixer's rows of that channel along.
    const int channel = payloadSize > 7 && payload[4] == ObjectMessage::programCommand ? payload[7] : -1;
    auto commonCount = [&] { return channel >= 0 && channel < 16 ? model.programEdit[channel]->getCommonReplacementCount() : 0; };
    const int commonBefore = commonCount();
    routeObjectMessageToModel (payload, payloadSize);
    if (commonCount() != commonBefore)
        takeProgramRowsFromEditBuffer (channel);
    if (payloadSize >= 10 && payload[4] == ObjectMessage::masterCommand && payload[8] == 3)
        syncProgramsFromMaster();
}

void MidiCntrState::takeProgramRowsFromEditBuffer (int channel)
{
    auto row = [channel, this] (int slot) { return controlMap.getValue (ControlMap::zoneRow (channel, slot)); };
    auto chains = [&] { return std::array<int, 3> { row (ControlMap::insertFxChainSlot), row (ControlMap::aux1FxChainSlot), row (ControlMap::aux2FxChainSlot) }; };
    const auto before = chains();
    fillZoneRowsFromProgram (channel, true);
    const auto after = chains();
    if (after != before)
        loadChannelFxChains (channel, after[0], after[1], after[2]);
}

void MidiCntrState::routeObjectMessageToModel (const juce::uint8* payload, size_t size)
{
    model.handleObjectMessage (payload, (int) juce::jmin (size, (size_t) std::numeric_limits<int>::max()));
}
