/*
 * Turns edits, notes and requests into MIDI messages and hands them to the port pair; without one,
 * nothing goes out. Short commands are framed by wrapSysEx, while prepared object messages and
 * transfer requests have their header replaced by one carrying the pair's device number. Control
 * edits become address bursts or plain controllers gathered in a MidiBuffer. Methods that take
 * stateLock let go of it before they send.
 */
#include "MidiCntrState.h"
#include "TransferMessage.h"
#include "DeviceIdentity.h"
#include "MidiDevices.h"
#include "ObjectMessage.h"
#include "SysExHeader.h"

// Everything the link sends to the instrument: short messages, system exclusive messages
// and the parameter transmission.

void MidiCntrState::sendModWheel (int channel, int value)
{
    if (portPair != nullptr)
        portPair->sendController (channel, 1, value);
}

void MidiCntrState::sendNoteOn (int channel, int note, int velocity)
{
    // The port pair masks the note to seven bits, so without this check note 128 would sound as
    // note 0 instead of being dropped.
    if (portPair != nullptr && note >= 0 && note <= 127)
        portPair->sendNoteOn (channel, note, velocity);
}

void MidiCntrState::sendNoteOff (int channel, int note)
{
    if (portPair != nullptr && note >= 0 && note <= 127)
        portPair->sendNoteOff (channel, note);
}

void MidiCntrState::sendPitchWheel (int channel, int value14)
{
    // The port pair keeps the low 14 bits, so 8192 is the centre and -1 would wrap to 16383, the
    // top of the range.
    if (portPair != nullptr)
        portPair->sendPitchWheel (channel, value14);
}

//==============================================================================
juce::MemoryBlock MidiCntrState::makeSysExHeader() const
{
    return SysExHeader::make (portPair != nullptr ? portPair->deviceNumber : 0);
}

void MidiCntrState::wrapSysEx (const void* payload, size_t size)
{
    if (portPair != nullptr)
        portPair->sendSysExData (SysExHeader::wrap (payload, size, portPair->deviceNumber));
}

void MidiCntrState::wrapSysEx (std::initializer_list<juce::uint8> payload)
{
    wrapSysEx (payload.begin(), payload.size());
}

void MidiCntrState::sendObjectMessage (const juce::MemoryBlock& prepared)
{
    if (portPair == nullptr || prepared.getSize() < 4)
        return;
    {
        // Noted before the send, because the answer may arrive on the input thread as soon as the
        // bytes are out. The lock ends here since a long block can keep sendSysExData waiting for
        // the queue.
        const juce::ScopedLock sl (stateLock);
        awaitedAnswers.noteSent (static_cast<const juce::uint8*> (prepared.getData()), prepared.getSize(),
                                 juce::Time::getMillisecondCounter());
    }
    auto message = makeSysExHeader();
    message.append (static_cast<const char*> (prepared.getData()) + 4, prepared.getSize() - 4);
    portPair->sendSysExData (message);
}

void MidiCntrState::sendIdentityRequest()
{
    // The link counts as offline from the moment of asking, even with no port. Clearing the flag
    // after the send could erase a reply that came in quickly.
    instrumentConnected = false;
    postDeviceEvent (LinkEvents::makeDeviceEventWord (LinkEvents::offline, 0, 0, 0));
    if (portPair != nullptr)
        portPair->sendSysExData (DeviceIdentity::request, sizeof (DeviceIdentity::request));
}

void MidiCntrState::identifyDevice (const juce::uint8* reply, size_t size)
{
    {
        const juce::ScopedLock sl (stateLock);
        // The name held so far goes in and the resulting one comes back. This method only raises
        // the flag; sendIdentityRequest lowers it, so an unrecognised reply disconnects nothing.
        const auto result = DeviceIdentity::identify (reply, size, connectedDeviceName);
        connectedDeviceName = result.name;
        if (result.connected)
            instrumentConnected = true;
    }
    // Nothing is sent here: naming the instrument must not edit it (the Level of a channel
    // set on every connection would overwrite what the musician made there).
    // Data 1 marks a real reply (sub-ID 2); an echoed request (a MIDI loop) carries 0, so
    // the screen does not claim a connection that is not there.
    const juce::uint32 isReply = SysExHeader::byteAt (reply, size, 4) == 0x02 ? 1u : 0u;
    postDeviceEvent (LinkEvents::makeDeviceEventWord (LinkEvents::connected, 0, isReply, 0));
}

juce::String MidiCntrState::getConnectedDeviceName() const
{
    const juce::ScopedLock sl (stateLock);
    return connectedDeviceName;
}

juce::String MidiCntrState::getStatusDeviceName() const
{
    // Replies arrive on the input: a simulator's input means the simulator answered.
    if (portPair != nullptr && portPair->inputOpen && MidiDevices::isSimulatedInput (portPair->inputIndex))
        return DeviceIdentity::simulatedDevice;
    return getConnectedDeviceName();
}

void MidiCntrState::sendParameterSysEx (int channel, int hi, int lo)
{
    wrapSysEx ({ 0x20, (juce::uint8) (channel & 0x7F), (juce::uint8) (hi & 0x7F), (juce::uint8) (lo & 0x7F) });
}

void MidiCntrState::sendMultiSelect (int multi)
{
    // Two seven-bit halves, high first: 300 goes out as 2 and 44. Higher bits are lost, so 16384
    // would select 0; transmitControl clamps before calling.
    wrapSysEx ({ 0x11, (juce::uint8) ((multi >> 7) & 0x7F), (juce::uint8) (multi & 0x7F) });
}

void MidiCntrState::selectChannel (int channel)
{
    // The argument counts from 0 but currentChannel from 1: channel 0 is remembered as 1 and sent
    // as 0.
    currentChannel = channel + 1;
    wrapSysEx ({ 0x40, (juce::uint8) (channel & 0x7F) });
}

void MidiCntrState::sendChannelSelectInProgramMode (int value)
{
    if (playingMode == 1)
        wrapSysEx ({ 0x40, (juce::uint8) (value & 0x7F) });
}

void MidiCntrState::sendObjectName (int number, int command, int p1, const juce::String& name)
{
    if (number < 1)
        return;
    juce::uint8 field[ObjectMessage::nameFieldSize];
    ObjectMessage::encodeName16 (name, field);
    sendObjectMessage (ObjectMessage::prepare (command, number, p1, 0, 0, ObjectMessage::renameOperation, field, sizeof (field)));
}

void MidiCntrState::sendProgramPart4 (int channel)
{
    // The virtual-parameter entry list of the stored program the channel last loaded.
    juce::MemoryBlock entries;
    {
        // A channel out of range or without a loaded program leaves the entries empty; the write
        // is then prepared with no data, not skipped.
        const juce::ScopedLock sl (stateLock);
        if (channel >= 0 && channel < 16 && loadedProgram[(size_t) channel] > 0)
            model.getProgramVptEntryData (loadedProgram[(size_t) channel], entries);
    }
    sendObjectMessage (ObjectMessage::preparePacked (ObjectMessage::programCommand, 0, channel, 4, 0,
                                                     ObjectMessage::writeOperation, entries.getData(), entries.getSize()));
}

// False means the model refused the zone and nothing was sent. True says only that it was stored
// here: without a port pair the send is dropped silently.
bool MidiCntrState::sendSetupZone (int zone, const juce::MemoryBlock& zoneData)
{
    juce::MemoryBlock stored;
    {
        const juce::ScopedLock sl (stateLock);
        if (! model.multiEdit->storeZoneKeepingChannel (zone, zoneData))
            return false;
        // The zone as it now stands here, with the target's channel: the instrument then
        // plays it on the channel the editor shows.
        model.multiEdit->getZoneData (zone, stored);
    }
    sendObjectMessage (ObjectMessage::preparePacked (ObjectMessage::multiCommand, 0, 0, 2, zone, ObjectMessage::dataOperation,
                                                     stored.getData(), stored.getSize()));
    return true;
}

void MidiCntrState::requestStoredObject (int kind, int number, const ProgBar* reader)
{
    if (number < 1 || (kind != ObjectMessage::programCommand && kind != ObjectMessage::multiCommand))
        return;
    const int type = kind == ObjectMessage::programCommand ? 138 : 155;
    // The run is opened before the request leaves, so that a quick reply finds it. First and last
    // number are equal because one object is fetched.
    getReplyBuffer().startRun (reader, FIFO_Class::singleObjectRun, type, number, number);
    sendTransferRequest (TransferMessage::buildObjectRequest (type, number));
}

void MidiCntrState::sendTransferRequest (const juce::MemoryBlock& message)
{
    // The builders write device 0; the port pair's own device byte goes in its place.
    getReplyBuffer().noteRequestSent (message);
    // The request has been noted by now even when no port can carry it. A message no longer than
    // its header has no payload to send.
    if (portPair == nullptr || message.getSize() <= SysExHeader::size)
        return;
    auto framed = makeSysExHeader();
    framed.append (static_cast<const char*> (message.getData()) + SysExHeader::size, message.getSize() - SysExHeader::size);
    portPair->sendSysExData (framed);
}

void MidiCntrState::requestSetupPart (int part)
{
    sendObjectMessage (FIFO_Class::buildSetupPartRequest (part));
}

juce::uint8 MidiCntrState::mapNameCharacter (const juce::String& character)
{
    return ObjectMessage::mapNameCharacter (character.isEmpty() ? (juce::juce_wchar) 0 : character[0]);
}

//==============================================================================
// Parameter transmission

namespace
{
struct ZoneAddress
{
    int a1, a2, a3, a4, a5;
};

/** The burst address of each zone slot; slots without an entry read as zeros. */
ZoneAddress zoneSlotAddress (int slot)
{
    switch (slot)
    {
        case ControlMap::insertFxChainSlot: return { 1, 0, 5, 0, 1 };
        case ControlMap::insertOutSlot:     return { 1, 0, 5, 0, 0 };
        case ControlMap::aux1FxChainSlot:   return { 1, 0, 5, 1, 1 };
        case ControlMap::aux1LevelSlot:     return { 1, 0, 5, 0, 2 };
        case ControlMap::aux2FxChainSlot:   return { 1, 0, 5, 2, 1 };
        case ControlMap::aux2LevelSlot:     return { 1, 0, 5, 0, 3 };
        case ControlMap::panSlot:           return { 1, 0, 1, 0, 22 };
        case ControlMap::levelSlot:         return { 1, 0, 1, 0, 20 };
        default:                            return { 0, 0, 0, 0, 0 };
    }
}
} // namespace

AddressBurst::Triples MidiCntrState::buildAddressBurst (int value, int channel, int a1, int a2, int a3, int a4, int a5)
{
    return AddressBurst (channel, a1, a2, a3, a4, a5, value).getTriples();
}

AddressBurst::Triples MidiCntrState::lookupParameterAddress (int row, int channel, int value) const
{
    // Rows outside the zone group are looked up as slot -1 and get zeros, so a slot number they
    // share with a zone slot cannot borrow that slot's address.
    const auto a = zoneSlotAddress (controlMap.getGroup (row) == ControlMap::zoneGroup ? controlMap.getSlot (row) : -1);
    return buildAddressBurst (value, channel, a.a1, a.a2, a.a3, a.a4, a.a5);
}

// The row's send kind picks the route. Kinds that fill the buffer end at sendBufferToInstrument;
// kinds 2, 3 and 5 send on their own and return, leaving the buffer unsent. For a pan row of kind
// 1 with value 10, controller 10 goes out first with 73, then the burst to address 1, 0, 1, 0, 22.
void MidiCntrState::transmitControl (int row, int value)
{
    const int kind = controlMap.getSendKind (row);
    const int channel = controlMap.getChannel (row);
    const int group = controlMap.getGroup (row);
    const int slot = controlMap.getSlot (row);

    juce::MidiBuffer buffer;
    if (group == ControlMap::zoneGroup)
    {
        // Pan also goes out as the plain pan controller, centred at 63.
        if (slot == ControlMap::panSlot)
            AddressBurst::addController (buffer, channel, 10, value + 63);

        // The instrument takes these from the program; they are never sent.
        if (slot == ControlMap::fxAllocSlot || slot == ControlMap::aux1OutSlot || slot == ControlMap::aux2OutSlot)
            return;
    }

    switch (kind)
    {
        case 1:
        case 12:
        case 13:
        case 14:
        {
            const auto burst = lookupParameterAddress (row, channel, value);
            AddressBurst::addTriples (buffer, burst.data(), burst.size());
            break;
        }
        case 2:
        {
            // Clamped first, because the masks in sendParameterSysEx would wrap a larger number
            // round to another program. 300 is split into 2 and 44.
            const int program = juce::jlimit (0, 16383, value);
            sendParameterSysEx (channel, program / 128, program % 128);
            return;
        }
        case 3:
        {
            const int multi = juce::jlimit (0, 16383, value);
            sendMultiSelect (multi);
            return;
        }
        case 5:
            if (value == 1 || value == 2)
                sendAddressedParameter (12, 0, 0, 0, 0, 11, value);
            return;
        case 4:
        case 18:
            AddressBurst::addController (buffer, channel, controlMap.getNumber (row), value);
            break;
        default:
            break;
    }
    sendBufferToInstrument (buffer);
}

// This overload and the next differ only in taking seven or eight ints. One argument too many or
// too few silently picks the other, which reads the numbers differently.
void MidiCntrState::sendAddressedParameter (int a1, int channel, int a2, int a3, int a4, int a5, int value)
{
    juce::MidiBuffer buffer;
    AddressBurst (channel, a1, a2, a3, a4, a5, value).addTo (buffer);
    sendBufferToInstrument (buffer);
}

void MidiCntrState::sendAddressedParameter (int modelCode, int sendKind, int channel, int part, int a1, int a2, int a3, int value)
{
    // The model code may change the value first. The send kind then becomes the first address
    // number, the part the second, and a1 to a3 the last three.
    const int sent = sendKind == 5 ? applyMultiModelCode (modelCode, sendKind, part, a1, a2, a3, value)
                                   : applyProgramModelCode (modelCode, sendKind, channel, part, a1, a2, a3, value);
    sendAddressedParameter (sendKind, channel, part, a1, a2, a3, sent);
}

int MidiCntrState::applyMultiModelCode (int modelCode, int sendKind, int part, int a1, int a2, int a3, int value)
{
    // Only address 5, 0, 5, 0, 24 with a model code is special. There a nonzero value sends 0, and
    // 0 sends the master's tempo: with a tempo of 120, value 1 sends 0 and value 0 sends 120.
    if (modelCode == 0 || sendKind != 5 || part != 0 || a1 != 5 || a2 != 0 || a3 != 24)
        return value;
    if (value != 0)
        return 0;
    int tempo = 0;
    {
        // The input thread replaces the master block under this lock.
        const juce::ScopedLock sl (stateLock);
        tempo = model.master != nullptr ? model.master->getTempo() : 0;
    }
    // A missing master block and a tempo of 0 both fall back to the default, since 0 is what the
    // opposite setting sends.
    return tempo != 0 ? tempo : defaultMasterTempo;
}

int MidiCntrState::applyProgramModelCode (int modelCode, int sendKind, int channel, int part, int a1, int a2, int a3, int value)
{
    // This also guards the programEdit access below, which counts channels from 0. Values for
    // addresses not handled here go out unchanged.
    if (modelCode == 0 || sendKind != 1 || part != 0 || channel < 0 || channel >= model.programEdit.size())
        return value;
    if (a1 == 1 && a2 == 0 && a3 == 19)
        return modelCode == 6 ? -value : value;

    // The flag and level bytes: the code names the bits of the byte that the value sets;
    // the instrument takes the whole byte.
    int position = -1, mask = 0, bits = 0;
    // Codes 1 to 5 pick bits 0 to 4 of byte 61. Code 3 has mask 4, so a stored 17 becomes 21 for a
    // nonzero value and stays 17 for 0.
    if (a1 == 1 && a2 == 0 && a3 == 2 && modelCode >= 1 && modelCode <= 5)
        position = 61, mask = 1 << (modelCode - 1), bits = value != 0 ? mask : 0;
    else if (a1 == 5 && a2 == 0 && a3 == 0 && modelCode >= 1 && modelCode <= 3)
        position = 108, mask = 1 << (modelCode - 1), bits = value != 0 ? mask : 0;
    else if (a1 == 5 && a2 == 0 && (a3 == 2 || a3 == 3) && (modelCode == 1 || modelCode == 2))
    {
        // Code 1 replaces the low seven bits, code 2 the top bit. From a stored 0x85, code 1 with
        // value 0x20 gives 0xA0, and code 2 with value 0 gives 0x05.
        position = a3 == 2 ? 111 : 112;
        mask = modelCode == 1 ? 0x7F : 0x80;
        bits = modelCode == 1 ? (value & 0x7F) : (value != 0 ? 0x80 : 0);
    }
    if (position < 0)
        return value;

    // One lock spans the read, the change and the write, so another thread holding it cannot slip
    // a change in between. The byte must also be stored, because the next flag edit builds on it.
    const juce::ScopedLock sl (stateLock);
    auto& buffer = *model.programEdit[channel];
    const auto program = buffer.getProgramData();
    const int byte = (ProgramLayout (program).unsignedByteAt (position) & ~mask) | bits;
    buffer.setProgramByte (position, byte);
    return byte;
}

void MidiCntrState::sendAddressBurstParam (int channel, int parameter, int value)
{
    sendAddressedParameter (1, channel, 0, 0, 0, parameter, value);
}

void MidiCntrState::sendCommandBurst (int zone, int code)
{
    // The offset is added after the clamp, then the sum is split in base 128: zone 3 becomes 8195
    // and goes out as 64 and 3.
    const int z = juce::jlimit (AddressBurst::minValue, AddressBurst::maxValue, zone) + 8192;
    const AddressBurst::Triple triples[] = { { 0, 115, 4 },       { 0, 111, 0 },  { 0, 112, code }, { 0, 113, z / 128 }, { 0, 114, z % 128 },
                                             { 0, 116, 64 },      { 0, 117, 0 },  { 0, 118, 64 },   { 0, 119, 0 } };
    juce::MidiBuffer buffer;
    AddressBurst::addTriples (buffer, triples, std::size (triples));
    sendBufferToInstrument (buffer);
}

void MidiCntrState::sendBufferToInstrument (const juce::MidiBuffer& buffer)
{
    // An empty buffer is normal: transmitControl leaves one for a row whose send kind has no case,
    // unless the row is pan.
    if (portPair != nullptr && ! buffer.isEmpty())
        portPair->sendBuffer (buffer);
}
