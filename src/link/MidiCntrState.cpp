#include "MidiCntrState.h"
#include "TransferMessage.h"
#include "DeviceIdentity.h"
#include "FavoritesFile.h"
#include "MidiDevices.h"
#include "ObjectMessage.h"
#include "ProgramFolder.h"
#include "SettingsFile.h"
#include "SysExHeader.h"
#include "UnsavedFiles.h"

MidiCntrState::MidiCntrState()
{
    initialise();
}

MidiCntrState::~MidiCntrState()
{
    stopTimer();
    if (portPair != nullptr)
        portPair->close();
}

void MidiCntrState::initialise()
{
    // 1. Note flags and the per-channel tables.
    {
        const juce::ScopedLock sl (stateLock);
        noteActive.fill (false);
        bankSelect.fill (0);
        lastProgramByte.fill (0);
        lastProgramNumber.fill (0);
        loadedProgram.fill (-1);
        heldProgramByte.fill (-1);
    }

    // 2. Settings, then 32 spare entries so that every entry used below exists.
    loadOrSaveSettings (0);
    for (int i = 0; i < 32; ++i)
        settings.add ("0");

    // 3. The stored channel is checked but the keyboard always starts on channel 1.
    const int storedChannel = settings[42].getIntValue();
    if (storedChannel < 1 || storedChannel > 16)
        settings.set (42, "1");
    currentChannel = 1;

    // 4. The controller-state table.
    buildControlMap();

    // 5. The object banks, each from its cache file or the factory data.
    for (int type : VX7Class::loadOrder)
        model.loadFactoryBanks (type);

    // 6. Setup 1 into the multi edit buffer.
    model.setupBank->copySetupTo (1, *model.multiEdit);

    // 7. Program 1 on every channel.
    for (int channel = 0; channel < 16; ++channel)
        setChannelProgram (1, channel);

    // 8. The MIDI ports named in the port file.
    openPorts();

    // 9. The reserved block 10-18.
    if (settings[10].getIntValue() != 333)
    {
        const char* block[] = { "333", "0", "0", "0", "0", "0", "0", "402", "0" };
        for (int i = 0; i < 9; ++i)
            settings.set (10 + i, block[i]);
    }
}

void MidiCntrState::saveStateAndClosePorts()
{
    loadOrSaveSettings (1);
    saveObjectCaches();
    stopTimer();
    if (portPair != nullptr)
    {
        portPair->close();
        portPair.reset();
    }
}

//==============================================================================
void MidiCntrState::addStateListener (stateListener* listener)
{
    const juce::ScopedLock sl (stateLock);
    if (listener != nullptr)
        stateListeners.addIfNotAlreadyThere (listener);
}

void MidiCntrState::removeStateListener (stateListener* listener)
{
    const juce::ScopedLock sl (stateLock);
    stateListeners.removeFirstMatchingValue (listener);
}

int MidiCntrState::getNumStateListeners() const
{
    const juce::ScopedLock sl (stateLock);
    return stateListeners.size();
}

void MidiCntrState::postDeviceEvent (juce::uint32 word)
{
    const juce::ScopedLock sl (stateLock);
    if (deviceEventQueue.size() < maxQueuedEvents)
    {
        deviceEventQueue.add (word);
    }
    else
    {
        // Only the last connection word matters to the footer; the rest the refresh redraws.
        ++droppedEvents;
        const auto kind = LinkEvents::kindOf (word);
        if (kind == LinkEvents::connected || kind == LinkEvents::offline)
            droppedConnectionWord = word;
    }
    for (int i = stateListeners.size(); --i >= 0;)
        stateListeners.getUnchecked (i)->stateChanged();
}

void MidiCntrState::postControlValue (int row, int value)
{
    const juce::ScopedLock sl (stateLock);
    if (controlValueQueue.size() < maxQueuedEvents)
    {
        controlValueQueue.add (LinkEvents::makeControlValuePair (row, value));
    }
    else
    {
        ++droppedEvents;
        if (ControlMap::isRow (row))
            rowsDropped.set ((size_t) row);
    }
    for (int i = stateListeners.size(); --i >= 0;)
        stateListeners.getUnchecked (i)->stateChanged();
}

void MidiCntrState::postMidiEvent (int kind, int channel, int first, int second)
{
    postDeviceEvent (LinkEvents::makeDeviceEventWord ((juce::uint32) kind & 0xFF, (juce::uint32) channel & 0xFF,
                                                      (juce::uint32) first & 0xFF, (juce::uint32) second & 0xFFFF));
}

void MidiCntrState::postControllerEvent (int channel, int controller, int value)
{
    if (controller >= 128 || controller < 0)
        return;
    postMidiEvent (LinkEvents::controller, channel, controller, value & 0xFF);
}

void MidiCntrState::postProgramEvent (int channel, int program)
{
    if (program >= 128 || program < 0)
        return;
    postMidiEvent (LinkEvents::programChange, channel, 0, program);
}

void MidiCntrState::takeEvents (juce::Array<juce::uint32>& words, juce::Array<juce::uint64>& pairs)
{
    const juce::ScopedLock sl (stateLock);
    words.swapWith (deviceEventQueue);
    pairs.swapWith (controlValueQueue);
    deviceEventQueue.clearQuick();
    controlValueQueue.clearQuick();
    if (droppedEvents == 0)
        return;

    // The screen missed events: the rows whose pairs were dropped come with the value they
    // hold now, after the older pairs, and the pages refresh everything else from the model.
    if (droppedConnectionWord != 0)
        words.add (droppedConnectionWord);
    words.add (LinkEvents::makeDeviceEventWord (LinkEvents::arrangementApplied, 0, 0, 0));
    for (int row = 0; row < ControlMap::numRows; ++row)
        if (rowsDropped.test ((size_t) row))
            pairs.add (LinkEvents::makeControlValuePair (row, controlMap.getValue (row)));
    droppedEvents = 0;
    droppedConnectionWord = 0;
    rowsDropped.reset();
}

int MidiCntrState::getDroppedEvents() const
{
    const juce::ScopedLock sl (stateLock);
    return droppedEvents;
}

//==============================================================================
void MidiCntrState::ignoreInputFor (int milliseconds)
{
    ignoreMidiInput = true;
    if (isTimerRunning())
        stopTimer();
    startTimer (milliseconds);
}

void MidiCntrState::timerCallback()
{
    stopTimer();
    const juce::ScopedLock sl (stateLock);
    ignoreMidiInput = false;
    // The program changes of the window count now, the last one of each channel.
    for (int channel = 0; channel < 16; ++channel)
        if (const int program = heldProgramByte[(size_t) channel]; program >= 0)
        {
            heldProgramByte[(size_t) channel] = -1;
            handleProgramChange ({ 0xC0, channel, program, 0 });
        }
}

void MidiCntrState::clearNoteState()
{
    const juce::ScopedLock sl (stateLock);
    noteActive.fill (false);
}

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
    if (n != lastProgramNumber[c])
    {
        lastProgramNumber[c] = n;
        updateChannelProgramFromMidi (m.channel, n);
    }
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
    if (ignoreMidiInput)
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
    routeObjectMessageToModel (payload, payloadSize);
    if (payloadSize >= 10 && payload[4] == ObjectMessage::masterCommand && payload[8] == 3)
        syncProgramsFromMaster();
}

void MidiCntrState::routeObjectMessageToModel (const juce::uint8* payload, size_t size)
{
    model.handleObjectMessage (payload, (int) juce::jmin (size, (size_t) std::numeric_limits<int>::max()));
}

//==============================================================================
void MidiCntrState::openPorts()
{
    portPair = std::make_unique<MidiPortPair>();
    loadOrSavePortSettings (0);
    openInputDevice (findMidiInputDevice (portNames[0]));
    openOutputDevice (findMidiOutputDevice (portNames[1]));
}

void MidiCntrState::openInputDevice (int n)
{
    closeInputDevice();
    if (portPair == nullptr || n < 1)
        return;
    portPair->attachInput (MidiDevices::openInput (n - 1, this), n - 1);
}

void MidiCntrState::closeInputDevice()
{
    if (portPair != nullptr)
        portPair->releaseInput();
}

void MidiCntrState::openOutputDevice (int n)
{
    closeOutputDevice();
    if (portPair == nullptr || n < 1)
        return;
    portPair->attachOutput (MidiDevices::openOutput (n - 1), n - 1);
}

void MidiCntrState::closeOutputDevice()
{
    if (portPair != nullptr)
        portPair->releaseOutput();
}

void MidiCntrState::selectInputPort (int n)
{
    const auto names = MidiDevices::getInputNames();
    // A number beyond the device list keeps the open device and its name.
    if (n < 0 || n > names.size())
        return;
    portNames.set (0, n == 0 ? juce::String ("NONE") : names[n - 1]);
    openInputDevice (n);
}

void MidiCntrState::selectOutputPort (int n)
{
    const auto names = MidiDevices::getOutputNames();
    if (n < 0 || n > names.size())
        return;
    portNames.set (1, n == 0 ? juce::String ("NONE") : names[n - 1]);
    openOutputDevice (n);
}

bool MidiCntrState::selectSimulatedPair()
{
    // Simulated devices follow the real ones, so the first past them is the simulator's.
    const int in = MidiDevices::getRealInputNames().size();
    const int out = MidiDevices::getRealOutputNames().size();
    if (! MidiDevices::isSimulatedInput (in) || ! MidiDevices::isSimulatedOutput (out))
        return false;
    selectInputPort (in + 1);
    selectOutputPort (out + 1);
    return true;
}

int MidiCntrState::findMidiInputDevice (const juce::String& name)
{
    if (name.length() <= 2)
        return 0;
    return MidiDevices::getInputNames().indexOf (name) + 1;
}

int MidiCntrState::findMidiOutputDevice (const juce::String& name)
{
    if (name.length() <= 2)
        return 0;
    return MidiDevices::getOutputNames().indexOf (name) + 1;
}

juce::File MidiCntrState::getPortSettingsFile()
{
    return ProgramFolder::getPortSettingsFile();
}

void MidiCntrState::loadOrSavePortSettings (int mode)
{
    while (portNames.size() < 3)
        portNames.add ("NONE");
    if (! getPortSettingsFile().existsAsFile())
        writePortSettings();
    if (mode == 0)
        readPortSettings();
    else if (mode == 1)
        writePortSettings();
}

juce::MemoryBlock MidiCntrState::makePortFile (const juce::StringArray& names)
{
    // Names are kept as UTF-8: the separators 0x0F, 0x10 and 0x11 cannot occur inside it.
    juce::MemoryOutputStream out;
    const juce::uint8 separators[] = { 0x0F, 0x10, 0x11 };
    for (int i = 0; i < 3; ++i)
    {
        out << names[i].toRawUTF8();
        out.writeByte ((char) separators[i]);
    }
    return out.getMemoryBlock();
}

namespace
{
/** Strict UTF-8: the framework also takes overlong and out-of-range sequences, which it
    later re-encodes to a different length than it stored. */
bool isWellFormedUtf8 (const juce::uint8* s, int n)
{
    for (int i = 0; i < n;)
    {
        const juce::uint8 c = s[i];
        int length = 1;
        juce::uint32 code = c, lowest = 0;
        if (c >= 0x80)
        {
            if ((c & 0xE0) == 0xC0)      { length = 2; code = c & 0x1F; lowest = 0x80; }
            else if ((c & 0xF0) == 0xE0) { length = 3; code = c & 0x0F; lowest = 0x800; }
            else if ((c & 0xF8) == 0xF0) { length = 4; code = c & 0x07; lowest = 0x10000; }
            else return false;
            if (length > n - i)
                return false;
            for (int k = 1; k < length; ++k)
            {
                if ((s[i + k] & 0xC0) != 0x80)
                    return false;
                code = (code << 6) | (s[i + k] & 0x3F);
            }
            if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                return false;
        }
        i += length;
    }
    return true;
}
} // namespace

bool MidiCntrState::parsePortFile (const juce::MemoryBlock& bytes, juce::String& inputName, juce::String& outputName)
{
    auto* data = static_cast<const char*> (bytes.getData());
    int first = -1, second = -1;
    for (int i = (int) bytes.getSize(); --i >= 0;)
    {
        if (first < 0 && data[i] == 0x0F)
            first = i;
        if (second < 0 && data[i] == 0x10)
            second = i;
    }
    if (first <= 0 || second <= 0 || second <= first)
        return false;

    auto decode = [] (const char* text, int length) {
        if (isWellFormedUtf8 (reinterpret_cast<const juce::uint8*> (text), length))
            return juce::String::fromUTF8 (text, length);
        // Not UTF-8: one character per byte.
        return ProgramFolder::textOfBytes (text, (size_t) length);
    };
    // A name of NUL bytes reads as nothing, which could not be written back: not a port file.
    auto in = decode (data, first);
    if (in.isEmpty())
        return false;
    inputName = in;
    outputName = decode (data + first + 1, second - first - 1);
    return true;
}

const ProgramFolder::FileKind& MidiCntrState::portFileKind()
{
    static const ProgramFolder::FileKind kind { ProgramFolder::smallFileLimit, [] (const juce::MemoryBlock& bytes) {
                                                   juce::String in, out;
                                                   return bytes.getSize() >= 3 && parsePortFile (bytes, in, out);
                                               } };
    return kind;
}

void MidiCntrState::writePortSettings()
{
    ProgramFolder::rewriteFile (getPortSettingsFile(), makePortFile (portNames), portFileKind());
}

void MidiCntrState::readPortSettings()
{
    bool tooLarge = false;
    const auto bytes = ProgramFolder::readFileData (getPortSettingsFile(), portFileKind().limit, &tooLarge);
    // A file too large to be a port file is left like one without separators.
    if (tooLarge)
        return;
    if (bytes.getSize() < 3)
    {
        writePortSettings();
        return;
    }
    juce::String in, out;
    if (parsePortFile (bytes, in, out))
    {
        portNames.set (0, in);
        portNames.set (1, out);
    }
}

void MidiCntrState::sendModWheel (int channel, int value)
{
    if (portPair != nullptr)
        portPair->sendController (channel, 1, value);
}

void MidiCntrState::sendNoteOn (int channel, int note, int velocity)
{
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
    auto message = makeSysExHeader();
    message.append (static_cast<const char*> (prepared.getData()) + 4, prepared.getSize() - 4);
    portPair->sendSysExData (message);
}

void MidiCntrState::sendIdentityRequest()
{
    instrumentConnected = false;
    postDeviceEvent (LinkEvents::makeDeviceEventWord (LinkEvents::offline, 0, 0, 0));
    if (portPair != nullptr)
        portPair->sendSysExData (DeviceIdentity::request, sizeof (DeviceIdentity::request));
}

void MidiCntrState::identifyDevice (const juce::uint8* reply, size_t size)
{
    {
        const juce::ScopedLock sl (stateLock);
        const auto result = DeviceIdentity::identify (reply, size, connectedDeviceName);
        connectedDeviceName = result.name;
        if (result.connected)
            instrumentConnected = true;
    }
    transmitControl (250, -1);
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
    wrapSysEx ({ 0x11, (juce::uint8) ((multi >> 7) & 0x7F), (juce::uint8) (multi & 0x7F) });
}

void MidiCntrState::selectChannel (int channel)
{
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
        const juce::ScopedLock sl (stateLock);
        if (channel >= 0 && channel < 16 && loadedProgram[(size_t) channel] > 0)
            model.getProgramVptEntryData (loadedProgram[(size_t) channel], entries);
    }
    sendObjectMessage (ObjectMessage::preparePacked (ObjectMessage::programCommand, 0, channel, 4, 0,
                                                     ObjectMessage::writeOperation, entries.getData(), entries.getSize()));
}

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

void MidiCntrState::requestStoredObject (int kind, int number)
{
    if (number < 1 || (kind != ObjectMessage::programCommand && kind != ObjectMessage::multiCommand))
        return;
    const int type = kind == ObjectMessage::programCommand ? 138 : 155;
    auto& fifo = getReplyBuffer();
    fifo.runActive = true;
    fifo.objectType = type;
    fifo.firstNumber = fifo.lastNumber = fifo.currentNumber = number;
    fifo.runMode = FIFO_Class::singleObjectRun;
    fifo.total = 0;
    fifo.joinedBytes.reset();
    sendTransferRequest (TransferMessage::buildObjectRequest (type, number));
}

void MidiCntrState::sendTransferRequest (const juce::MemoryBlock& message)
{
    // The builders write device 0; the port pair's own device byte goes in its place.
    getReplyBuffer().noteRequestSent (message);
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
void MidiCntrState::loadOrSaveSettings (int mode)
{
    SettingsFile::loadOrSave (mode, settings, ProgramFolder::getSettingsFile());
}

bool MidiCntrState::loadFavoritesBlock()
{
    if (favoritesUnsaved)
        return false;
    favoritesBlock = FavoritesFile::loadFavoritesBlock();
    return true;
}

bool MidiCntrState::saveFavoritesBlock()
{
    favoritesUnsaved = ! FavoritesFile::saveFavoritesBlock (favoritesBlock);
    return ! favoritesUnsaved;
}

bool MidiCntrState::saveObjectCaches()
{
    // Arpeggiator presets and samples are never written.
    static constexpr int writtenAtExit[] = { 138, 155, 156, 133, 103, 163, 164, 112, 149 };
    bool allWritten = true;
    for (int type : writtenAtExit)
    {
        const auto* bank = model.getBank (type);
        const auto file = VX7Class::getCacheFile (type);
        // What a transfer removed stays in the copy; a copy that cannot be made keeps the file.
        bool keptAside = true;
        if (cachesToKeepAside.test ((size_t) type) && file.existsAsFile() && file.getSize() > 0)
            keptAside = ProgramFolder::keepDamagedFile (file, "before-receive") != juce::File();
        if (keptAside)
            cachesToKeepAside.reset ((size_t) type);
        else
            UnsavedFiles::note (file);
        allWritten = bank != nullptr && keptAside
                     && ProgramFolder::rewriteFile (file, bank->getBytes(), bank->getSize(), VX7Class::cacheFileKind (type))
                     && allWritten;
    }
    return allWritten;
}

void MidiCntrState::keepCacheAsideAtNextSave (int type)
{
    if (type >= 0 && type < (int) cachesToKeepAside.size())
        cachesToKeepAside.set ((size_t) type);
}

//==============================================================================
// Controller-state table

void MidiCntrState::buildControlMap()
{
    controlMap.build();
}

int MidiCntrState::getChannelProgram (int channel) const
{
    if (channel < 0 || channel > 15)
        return 1;
    return juce::jmax (1, controlMap.getValue (ControlMap::zoneRow (channel, ControlMap::programSlot)));
}

int MidiCntrState::getCurrentMulti() const
{
    return juce::jmax (1, controlMap.getValue (ControlMap::currentMultiRow));
}

juce::String MidiCntrState::getRowName (int row) const
{
    return controlMap.getRowName (row);
}

juce::String MidiCntrState::getRowNameWithChannel (int row) const
{
    return controlMap.getRowNameWithChannel (row);
}

juce::String MidiCntrState::getValueText (int row, int value) const
{
    return model.formatValue (value, controlMap.getDisplayCode (row));
}

std::optional<int> MidiCntrState::chooseValueFromMenu (int row) const
{
    return model.showValueMenu (controlMap.getMinValue (row), controlMap.getDisplayCode (row), controlMap.getMaxValue (row));
}

std::optional<int> MidiCntrState::chooseValueFromMenu (int row, PopupMenuShower& shower) const
{
    return model.showValueMenu (controlMap.getMinValue (row), controlMap.getDisplayCode (row), controlMap.getMaxValue (row), shower);
}

void MidiCntrState::setRowValue (int row, int value, bool send)
{
    if (! ControlMap::isRow (row))
        return;
    const juce::ScopedLock sl (stateLock);
    const int kind = controlMap.getSendKind (row);
    if (kind == 2)
    {
        setChannelProgramRow (row, value, send, true);
        return;
    }
    if (kind == 12 || kind == 13 || kind == 14)
        selectFxChain (value, kind, controlMap.getChannel (row));
    controlMap.setValue (row, value);
    if (send)
        transmitControl (row, value);
    postControlValue (row, value);
}

void MidiCntrState::setRowValueAndSend (int row, int value)
{
    setRowValue (row, value, true);
}

void MidiCntrState::setChannelProgramRow (int row, int program, bool send, bool notify)
{
    if (! ControlMap::isRow (row))
        return;
    const juce::ScopedLock sl (stateLock);
    setChannelProgram (program, controlMap.getChannel (row));
    if (send)
        transmitControl (row, program);
    if (notify)
        postControlValue (row, program);
}

void MidiCntrState::setChannelProgramAndNotify (int row, int program, bool send)
{
    setChannelProgramRow (row, program, send, true);
}

void MidiCntrState::setCurrentMulti (int multi, bool send)
{
    const juce::ScopedLock sl (stateLock);
    controlMap.setValue (ControlMap::currentMultiRow, multi);
    if (send)
        transmitControl (ControlMap::currentMultiRow, multi);
    postControlValue (ControlMap::currentMultiRow, multi);
}

void MidiCntrState::copyMultiToEditBuffer (int multi)
{
    if (multi < 1 || model.setupBank == nullptr || model.multiEdit == nullptr)
        return;
    const juce::ScopedLock sl (stateLock);
    model.setupBank->copySetupTo (multi, *model.multiEdit);
}

void MidiCntrState::setChannelProgram (int program, int channel)
{
    if (channel < 0 || channel > 15 || program < 1)
        return;
    const juce::ScopedLock sl (stateLock);
    if (program == loadedProgram[(size_t) channel])
        return;
    // The number counts as loaded only once its bytes are in the buffer, so a program the
    // bank lacks leaves the channel as it was and loads when asked for again after it arrives.
    if (! loadProgramIntoEditBuffer (channel, program))
        return;
    loadedProgram[(size_t) channel] = program;

    const auto info = model.programEdit[channel]->getInfoBytes();
    if (info.size() < 30)
        return;

    // Offsets in the info block are program byte numbers less 25.
    auto byte = [&info] (int programByte) { return (int) info[programByte - 25]; }; // 0 past the end
    auto word = [&byte] (int programByte) { return byte (programByte) * 256 + byte (programByte + 1); };
    auto set = [this, channel] (int slot, int value) { controlMap.setValue (ControlMap::zoneRow (channel, slot), value); };

    set (ControlMap::insertFxChainSlot, word (109));
    set (ControlMap::insertOutSlot, byte (108) & 1);
    set (ControlMap::aux1FxChainSlot, word (121));
    set (ControlMap::aux1LevelSlot, byte (111) & 0x7F);
    set (ControlMap::aux1OutSlot, byte (111) >> 7);
    set (ControlMap::aux2FxChainSlot, word (133));
    set (ControlMap::aux2LevelSlot, byte (112) & 0x7F);
    set (ControlMap::aux2OutSlot, byte (112) >> 7);
    set (ControlMap::panSlot, (juce::int8) byte (83));
    set (ControlMap::levelSlot, (juce::int8) byte (80));
    set (ControlMap::programSlot, program);
    set (ControlMap::programBankSlot, program / 128);
    set (ControlMap::programNumberSlot, program % 128);

    auto row = [channel, this] (int slot) { return controlMap.getValue (ControlMap::zoneRow (channel, slot)); };
    loadChannelFxChains (channel, row (ControlMap::insertFxChainSlot), row (ControlMap::aux1FxChainSlot), row (ControlMap::aux2FxChainSlot));
}

void MidiCntrState::selectFxChain (int chain, int kind, int channel)
{
    if (channel < 0 || channel > 15 || kind < 12 || kind > 14)
        return;
    const juce::ScopedLock sl (stateLock);
    auto chainOf = [&] (int k, int slot) { return kind == k ? chain : controlMap.getValue (ControlMap::zoneRow (channel, slot)); };
    loadChannelFxChains (channel, chainOf (12, ControlMap::insertFxChainSlot), chainOf (13, ControlMap::aux1FxChainSlot),
                         chainOf (14, ControlMap::aux2FxChainSlot));
}

bool MidiCntrState::loadProgramIntoEditBuffer (int channel, int program)
{
    if (channel < 0 || channel > 15 || program < 1 || model.programBank == nullptr || ! model.programBank->exists (program))
        return false;
    const auto bytes = model.programBank->bank.copyEntry (program);
    if (bytes.isEmpty())
        return false;
    model.programEdit[channel]->setProgramData (bytes);
    return true;
}

void MidiCntrState::loadChannelFxChains (int channel, int insert, int aux1, int aux2)
{
    if (channel < 0 || channel > 15)
        return;
    const juce::ScopedLock sl (stateLock);
    auto& edit = *model.programEdit[channel];
    edit.loadVirtualParameters();
    edit.loadFxChainParameters (1, getFxChainControlBlock (insert));
    edit.loadFxChainParameters (2, getFxChainControlBlock (aux1));
    edit.loadFxChainParameters (3, getFxChainControlBlock (aux2));
    rebuildChannelCcTables (channel);
}

void MidiCntrState::rebuildChannelCcTables (int channel)
{
    if (channel < 0 || channel > 15)
        return;
    const juce::ScopedLock sl (stateLock);
    channelCcTables.rebuildChannel (channel, model.programEdit[channel]->getVirtualParameters(), controlMap);
}

void MidiCntrState::rebuildChannelCcTablesAfterAssignment (int channel, int controller)
{
    if (channel < 0 || channel > 15)
        return;
    const juce::ScopedLock sl (stateLock);
    const bool newlyListed = ! channelCcTables.isListed (channel, controller);
    std::array<int, 128> values {};
    for (int c = 0; c < 128; ++c)
        values[(size_t) c] = controlMap.getValue (ControlMap::controllerRow (channel, c));
    rebuildChannelCcTables (channel);
    for (int c = 0; c < 128; ++c)
        if (! (newlyListed && c == controller))
            controlMap.setValue (ControlMap::controllerRow (channel, c), values[(size_t) c]);
}

juce::MemoryBlock MidiCntrState::getFxChainControlBlock (int chain)
{
    if (model.fxChainBank == nullptr)
        return {};
    auto& chains = *model.fxChainBank;
    chains.parseUnits (chain);
    if (chains.findHeaderMarker (chain) == -1)
        return {};
    return chains.bank.copyEntryRange (chain, chains.endOfUnits, chains.getControlBlockSize (chain));
}

void MidiCntrState::syncProgramsFromMaster()
{
    if (model.master == nullptr)
        return;
    const juce::ScopedLock sl (stateLock);
    for (int channel = 0; channel < 16; ++channel)
    {
        const int word = model.master->getChannelWord (channel);
        if (word != getChannelProgram (channel))
            setRowValue (ControlMap::zoneRow (channel, ControlMap::programSlot), word, false);
    }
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
    const auto a = zoneSlotAddress (controlMap.getGroup (row) == ControlMap::zoneGroup ? controlMap.getSlot (row) : -1);
    return buildAddressBurst (value, channel, a.a1, a.a2, a.a3, a.a4, a.a5);
}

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

void MidiCntrState::sendAddressedParameter (int a1, int channel, int a2, int a3, int a4, int a5, int value)
{
    juce::MidiBuffer buffer;
    AddressBurst (channel, a1, a2, a3, a4, a5, value).addTo (buffer);
    sendBufferToInstrument (buffer);
}

void MidiCntrState::sendAddressedParameter (int modelCode, int sendKind, int channel, int part, int a1, int a2, int a3, int value)
{
    const int sent = sendKind == 5 ? applyMultiModelCode (modelCode, sendKind, part, a1, a2, a3, value)
                                   : applyProgramModelCode (modelCode, sendKind, channel, part, a1, a2, a3, value);
    sendAddressedParameter (sendKind, channel, part, a1, a2, a3, sent);
}

int MidiCntrState::applyMultiModelCode (int modelCode, int sendKind, int part, int a1, int a2, int a3, int value)
{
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
    return tempo != 0 ? tempo : defaultMasterTempo;
}

int MidiCntrState::applyProgramModelCode (int modelCode, int sendKind, int channel, int part, int a1, int a2, int a3, int value)
{
    if (modelCode == 0 || sendKind != 1 || part != 0 || channel < 0 || channel >= model.programEdit.size())
        return value;
    if (a1 == 1 && a2 == 0 && a3 == 19)
        return modelCode == 6 ? -value : value;

    // The flag and level bytes: the code names the bits of the byte that the value sets;
    // the instrument takes the whole byte.
    int position = -1, mask = 0, bits = 0;
    if (a1 == 1 && a2 == 0 && a3 == 2 && modelCode >= 1 && modelCode <= 5)
        position = 61, mask = 1 << (modelCode - 1), bits = value != 0 ? mask : 0;
    else if (a1 == 5 && a2 == 0 && a3 == 0 && modelCode >= 1 && modelCode <= 3)
        position = 108, mask = 1 << (modelCode - 1), bits = value != 0 ? mask : 0;
    else if (a1 == 5 && a2 == 0 && (a3 == 2 || a3 == 3) && (modelCode == 1 || modelCode == 2))
    {
        position = a3 == 2 ? 111 : 112;
        mask = modelCode == 1 ? 0x7F : 0x80;
        bits = modelCode == 1 ? (value & 0x7F) : (value != 0 ? 0x80 : 0);
    }
    if (position < 0)
        return value;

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
    const int z = juce::jlimit (AddressBurst::minValue, AddressBurst::maxValue, zone) + 8192;
    const AddressBurst::Triple triples[] = { { 0, 115, 4 },       { 0, 111, 0 },  { 0, 112, code }, { 0, 113, z / 128 }, { 0, 114, z % 128 },
                                             { 0, 116, 64 },      { 0, 117, 0 },  { 0, 118, 64 },   { 0, 119, 0 } };
    juce::MidiBuffer buffer;
    AddressBurst::addTriples (buffer, triples, std::size (triples));
    sendBufferToInstrument (buffer);
}

void MidiCntrState::sendBufferToInstrument (const juce::MidiBuffer& buffer)
{
    if (portPair != nullptr && ! buffer.isEmpty())
        portPair->sendBuffer (buffer);
}
