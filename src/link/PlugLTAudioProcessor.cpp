/*
 * Connects the host to the shared state: incoming MIDI becomes posted events, control rows appear
 * as parameters, and the bank's slots as programs and saved state. Choosing a program or loading a
 * program state writes a record into the rows under stateLock, then applyCurrentRecord sends mode,
 * multi and channel programs from those rows. Loading a bank state only replaces slots; the rows
 * stay until a program is applied. Where both locks are needed, stateLock is taken first and the
 * bank takes its own inside.
 */
#include "PlugLTAudioProcessor.h"
#include "ProgramFolder.h"

namespace
{
// Shared by all processors in the process; until it is set, createEditor returns null.
PlugLTAudioProcessor::EditorFactory editorFactory = nullptr;

constexpr int playingModeRow = 2305;
constexpr int currentMultiRow = 2304;
} // namespace

void PlugLTAudioProcessor::setEditorFactory (EditorFactory factory)
{
    editorFactory = factory;
}

PlugLTAudioProcessor::PlugLTAudioProcessor()
    : juce::AudioProcessor (BusesProperties())
{
    setLatencySamples (0);

    // The bank file may be missing, foreign or cut short: the default bank stands under
    // whatever whole records it holds.
    state.arrangementBank.loadDefaultBank();
    const auto bankFile = ProgramFolder::getBankStateFile();
    if (bankFile.existsAsFile())
    {
        // Read directly, not through setStateInformation: this is no bank from a host.
        const auto bytes = ProgramFolder::readFileData (bankFile, ProgramFolder::smallFileLimit);
        // Data that the bank rejects leaves the defaults in place. As bankFromHost stays false
        // here, claimPresetBankFileRead can still grant its one read.
        state.arrangementBank.readBankState (bytes.getData(), bytes.getSize());
    }
}

PlugLTAudioProcessor::~PlugLTAudioProcessor() = default;

//==============================================================================
void PlugLTAudioProcessor::prepareToPlay (double, int)
{
    setLatencySamples (0);
    state.clearNoteState();
}

void PlugLTAudioProcessor::releaseResources()
{
    state.clearNoteState();
}

void PlugLTAudioProcessor::processBlock (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi)
{
    {
        const juce::ScopedLock sl (hostMidiLock);
        for (const auto metadata : midi)
            handleHostMidiMessage (metadata.getMessage());
        // The messages have been handed on to the state, so the buffer is emptied to keep them
        // from going back to the host as output.
        midi.clear();
    }
    // Output channels without a matching input may hold leftover samples and are silenced; the
    // smaller of the two counts guards against a buffer with fewer channels than the layout.
    for (int ch = getTotalNumInputChannels(); ch < juce::jmin (getTotalNumOutputChannels(), audio.getNumChannels()); ++ch)
        audio.clear (ch, 0, audio.getNumSamples());
}

void PlugLTAudioProcessor::handleHostMidiMessage (const juce::MidiMessage& m)
{
    // JUCE numbers channels from 1 and gives 0 for messages without one, such as system exclusive;
    // those become -1 and are dropped.
    const int channel = m.getChannel() - 1;
    if (channel < 0)
        return;

    if (m.isController())
    {
        const int controller = m.getControllerNumber();
        const int value = m.getControllerValue();
        if (controller == 0)
            return;
        if (controller == 1)
        {
            state.postMidiEvent (LinkEvents::controller, channel, 1, value);
            return;
        }
        state.postControllerEvent (channel, controller, value);
        // After the controller itself, a note-off goes out for each of the 128 notes on this
        // channel. stateLock is held throughout, so no other holder can set a note flag halfway.
        if (controller == 123)
        {
            const juce::ScopedLock sl (state.stateLock);
            state.noteActive.fill (false);
            for (int note = 0; note < 128; ++note)
                state.postMidiEvent (LinkEvents::noteOff, channel, note, 0);
        }
    }
    else if (m.isNoteOn (false))
    {
        // A note-on with velocity 0 does not get here: isNoteOn (false) refuses it, and isNoteOff
        // (true) below takes it as a release.
        const int note = m.getNoteNumber();
        {
            const juce::ScopedLock sl (state.stateLock);
            state.noteActive[(size_t) note] = true;
        }
        state.postMidiEvent (LinkEvents::noteOn, channel, note, m.getVelocity());
    }
    else if (m.isNoteOff (true))
    {
        const int note = m.getNoteNumber();
        {
            const juce::ScopedLock sl (state.stateLock);
            state.noteActive[(size_t) note] = false;
        }
        state.postMidiEvent (LinkEvents::noteOff, channel, note, 0);
    }
    else if (m.isPitchWheel())
    {
        // The wheel value has 14 bits, 0 to 16383 with 8192 at rest, and travels whole in the
        // value argument; the note argument is unused and 0.
        state.postMidiEvent (LinkEvents::pitchBend, channel, 0, m.getPitchWheelValue() & 0x3FFF);
    }
    else if (m.isProgramChange())
    {
        state.postProgramEvent (channel, m.getRawDataSize() > 1 ? m.getRawData()[1] : 0);
    }
}

//==============================================================================
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

int PlugLTAudioProcessor::getNumParameters()
{
    // The other parameter methods check their index against the count stored here.
    parameterCount = ControlMap::numRows;
    return parameterCount;
}

const juce::String PlugLTAudioProcessor::getParameterName (int index)
{
    if (index < 0 || index >= parameterCount)
        return {};
    return state.getRowNameWithChannel (index);
}

juce::String PlugLTAudioProcessor::getParameterID (int index)
{
    // The LV2 wrapper makes a parameter's URI of its ID as a Turtle name, which cannot begin
    // with a digit: the index alone would turn "199" and "299" into one URI.
    if (wrapperType == wrapperType_LV2)
        return "row" + juce::String (index);
    return juce::AudioProcessor::getParameterID (index);
}

float PlugLTAudioProcessor::getParameter (int index)
{
    if (index < 0 || index >= parameterCount)
        return 0.0f;
    const auto& map = state.controlMap;
    const int minimum = map.getMinValue (index);
    const int range = map.getMaxValue (index) - minimum;
    // A row without a range reads as its bottom; every value reaches the host within 0..1.
    if (range == 0)
        return 0.0f;
    // With a range of -64 to 63, value 0 gives 64 / 127, about 0.504. The limits catch a row whose
    // value lies outside its own range.
    return juce::jlimit (0.0f, 1.0f, (float) (map.getValue (index) - minimum) / (float) range);
}

const juce::String PlugLTAudioProcessor::getParameterText (int index)
{
    if (index < 0 || index >= parameterCount)
        return {};
    const auto& map = state.controlMap;
    int value = map.getValue (index);
    // Rows with this code show a number split over two rows, the high part in the row before: 2
    // there and 5 here display as 2 * 128 + 5 = 261.
    if (map.getDisplayCode (index) == 2102)
        value += 128 * map.getValue (index - 1);
    return state.getValueText (index, value);
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE

//==============================================================================
juce::AudioProcessorEditor* PlugLTAudioProcessor::createEditor()
{
    return editorFactory != nullptr ? editorFactory (*this) : nullptr;
}

int PlugLTAudioProcessor::getCurrentProgram()
{
    return state.currentArrangementSlot;
}

void PlugLTAudioProcessor::setCurrentProgram (int index)
{
    if (! PlugBank::isSlot (index))
        return;
    state.currentArrangementSlot = index;
    applySlot (index);
}

const juce::String PlugLTAudioProcessor::getProgramName (int index)
{
    return state.arrangementBank.getRecordName (index);
}

// Renaming also makes the slot current, but its record is not applied: the rows keep their values
// and nothing is sent.
void PlugLTAudioProcessor::changeProgramName (int index, const juce::String& name)
{
    if (! PlugBank::isSlot (index))
        return;
    state.arrangementBank.setRecordName (index, name);
    state.currentArrangementSlot = index;
}

void PlugLTAudioProcessor::getStateInformation (juce::MemoryBlock& block)
{
    state.arrangementBank.writeBankState (block);
}

juce::MemoryBlock PlugLTAudioProcessor::makeRecordFromLiveState (int slot, const juce::String& name)
{
    // Held across all the row reads, so no other holder of stateLock can alter rows halfway
    // through the record. It has to come before the bank's lock, which is taken inside; the
    // reverse order could deadlock.
    const juce::ScopedLock sl (state.stateLock);
    return state.arrangementBank.makeRecordFromState (slot, name, [this] (int row) { return state.controlMap.getValue (row); });
}

// Saves the live row values under the current slot's stored name, so edits not stored in the bank
// are included; the slot itself stays as it was.
void PlugLTAudioProcessor::getCurrentProgramStateInformation (juce::MemoryBlock& block)
{
    const int slot = state.currentArrangementSlot;
    PlugBank::writeArrangementState (makeRecordFromLiveState (slot, state.arrangementBank.getRecordName (slot)), block);
}

void PlugLTAudioProcessor::setStateInformation (const void* data, int size)
{
    // The size is tested before the cast, as a negative one would turn into a huge unsigned number
    // and pass the bank's length check.
    if (size > 0 && state.arrangementBank.readBankState (data, (size_t) size))
        bankFromHost = true;
}

bool PlugLTAudioProcessor::claimPresetBankFileRead()
{
    // The exchange lets exactly one caller see false, even when several ask at once. The claim is
    // used up also when a host bank makes the answer false.
    const bool firstClaim = ! presetBankFileClaimed.exchange (true);
    return firstClaim && ! bankFromHost.load();
}

void PlugLTAudioProcessor::setCurrentProgramStateInformation (const void* data, int size)
{
    if (size <= 0)
        return;
    const auto record = PlugBank::readArrangementState (data, (size_t) size);
    // A rejected state comes back as an empty block, and the rows and current record then stay
    // untouched.
    if (record.getSize() != (size_t) PlugBank::recordSize)
        return;
    {
        const juce::ScopedLock sl (state.stateLock);
        state.arrangementBank.applyRecordToState (record, [this] (int row, int value) { state.controlMap.setValue (row, value); });
    }
    applyCurrentRecord();
}

void PlugLTAudioProcessor::applySlot (int slot)
{
    {
        const juce::ScopedLock sl (state.stateLock);
        // getRecord returns a copy, so the slot may change meanwhile without affecting the values
        // being written.
        state.arrangementBank.applyRecordToState (state.arrangementBank.getRecord (slot),
                                                  [this] (int row, int value) { state.controlMap.setValue (row, value); });
    }
    applyCurrentRecord();
}

//==============================================================================
void PlugLTAudioProcessor::sendControlValue (int row, int value)
{
    state.setRowValue (row, value, true);
}

void PlugLTAudioProcessor::setPlayingMode (int mode)
{
    if (mode != 1 && mode != 2)
        return;
    // The instrument does not change its mode again, so there is no echo to wait out.
    if (mode != state.playingMode)
        state.ignoreInputFor (mode == 1 ? 2000 : 1000);
    state.playingMode = mode;
    sendControlValue (playingModeRow, mode);
}

void PlugLTAudioProcessor::applyCurrentRecord()
{
    auto& map = state.controlMap;
    // A record may hold mode 0, as the unnamed default arrangements do. It is turned into 1 first,
    // since setPlayingMode ignores anything but 1 and 2 and no mode would be sent.
    if (map.getValue (playingModeRow) == 0)
        map.setValue (playingModeRow, 1);

    const int mode = map.getValue (playingModeRow);
    if (mode == 1)
        setPlayingMode (1);
    else if (mode == 2)
    {
        setPlayingMode (2);
        state.setRowValueAndSend (currentMultiRow, map.getValue (currentMultiRow));
    }

    // The channel programs are sent in either mode, after the mode and multi.
    for (int channel = 0; channel < 16; ++channel)
    {
        const int row = ControlMap::zoneRow (channel, ControlMap::programSlot);
        state.setRowValueAndSend (row, map.getValue (row));
    }
    // Posted last, so that it follows the values sent above.
    state.postDeviceEvent (LinkEvents::makeDeviceEventWord (LinkEvents::arrangementApplied, 0, 0, 0));
}
