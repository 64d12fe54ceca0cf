/*
 * Keeps the controller table, the edit buffers and the screen in step. A change made through
 * setRowValue() is stored in the table, transmitted if asked, and queued; listeners hear only that
 * something changed, and takeEvents() hands over what has gathered. Choosing a program copies its
 * bytes into the channel's edit buffer, fills the zone rows from them, loads three FX chains and
 * rebuilds the channel's controller tables, in that order. `stateLock` covers these steps, and
 * nested calls take it again, which a JUCE critical section allows on the same thread.
 */
#include "MidiCntrState.h"

// The link's construction, its event queues for the message thread, and the controller-state
// table; ports, incoming MIDI, sending and files are defined in the MidiCntrState*.cpp files.

MidiCntrState::MidiCntrState()
{
    initialise();
}

MidiCntrState::~MidiCntrState()
{
    // The timer goes first, so that its callback cannot run while the object is being torn down.
    stopTimer();
    if (portPair != nullptr)
        portPair->close();
}

// The order of the steps matters: setChannelProgram() in step 7 needs the programs loaded in step
// 5 and writes to the table built in step 4, and the ports open only after that.
void MidiCntrState::initialise()
{
    // 1. Note flags and the per-channel tables.
    {
        const juce::ScopedLock sl (stateLock);
        noteActive.fill (false);
        bankSelect.fill (0);
        lastProgramByte.fill (0);
        lastProgramNumber.fill (0);
        // -1 equals no program number, so the first setChannelProgram() of a channel is not taken
        // for a repeat.
        loadedProgram.fill (-1);
        // -1 means that no program change is held; 0 would not do, as it is a valid program byte.
        heldProgramByte.fill (-1);
    }

    // 2. What a save killed before its rename left in the folder; then the settings and 32
    // spare entries so that every entry used below exists.
    ProgramFolder::removeStaleTemporaryFiles();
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
    model.loadBanks();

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
        // A 333 in entry 10 marks the block as filled in; with the mark present the stored entries
        // are kept.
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
        // The destructor tests for null, so it does not close the pair a second time.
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
    // The listeners are called on the posting thread with the lock held, so stateChanged() must
    // not wait for a thread that needs `stateLock`. Counting down lets a listener remove itself
    // during the call without another being skipped.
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
        // One bit per row is enough, because takeEvents() reads the row's value at that time: ten
        // dropped changes of a row come out as one pair with the latest value.
        if (ControlMap::isRow (row))
            rowsDropped.set ((size_t) row);
    }
    for (int i = stateListeners.size(); --i >= 0;)
        stateListeners.getUnchecked (i)->stateChanged();
}

void MidiCntrState::postMidiEvent (int kind, int channel, int first, int second)
{
    // The masks keep a stray high bit out of the neighbouring fields: kind 0x90, channel 2, 60 and
    // 100 give 0x90023C64. `second` keeps 16 bits, so a value above 255 is added on into the byte
    // of `first`.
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
    // The program number travels in `second`, with `first` left at 0.
    postMidiEvent (LinkEvents::programChange, channel, 0, program);
}

void MidiCntrState::takeEvents (juce::Array<juce::uint32>& words, juce::Array<juce::uint64>& pairs)
{
    const juce::ScopedLock sl (stateLock);
    // The queues take over the caller's arrays, whose old contents are cleared below without
    // freeing the storage, so passing the same arrays each time saves allocations.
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
    // 0 can stand for none, since a connection word has 3 or 4 in its top byte.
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
    // A call during a running window starts it afresh: the flag stays set and only the new time
    // counts.
    ignoreMidiInput = true;
    if (isTimerRunning())
        stopTimer();
    startTimer (milliseconds);
}

void MidiCntrState::timerCallback()
{
    // A JUCE timer repeats until stopped, so this makes the window end once.
    stopTimer();
    const juce::ScopedLock sl (stateLock);
    ignoreMidiInput = false;
    // The program changes of the window count now, the last one of each channel.
    for (int channel = 0; channel < 16; ++channel)
        if (const int program = heldProgramByte[(size_t) channel]; program >= 0)
        {
            // Emptied before the call, so that anything the call stores in this slot is not wiped
            // afterwards.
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
// Controller-state table

void MidiCntrState::buildControlMap()
{
    controlMap.build();
}

int MidiCntrState::getChannelProgram (int channel) const
{
    if (channel < 0 || channel > 15)
        return 1;
    // A row at 0 or below reads as 1, the lowest program that setChannelProgram() accepts.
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
        // The program path sends and queues by itself, so returning here keeps the change from
        // going out twice.
        setChannelProgramRow (row, value, send, true);
        return;
    }
    // Kinds 12, 13 and 14 are the insert, aux 1 and aux 2 chains. The row still holds the old
    // chain at this point, which is why the new one is passed as an argument.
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
    // The send and the notice below go out even when the program was loaded already and this call
    // returned early.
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

// Changes only the current number; the bytes of the multi reach the edit buffer through
// copyMultiToEditBuffer().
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
    // Asking again for the loaded program stops here and leaves the edit buffer as it is.
    if (program == loadedProgram[(size_t) channel])
        return;
    // The number counts as loaded only once its bytes are in the buffer, so a program the
    // bank lacks leaves the channel as it was and loads when asked for again after it arrives.
    if (! loadProgramIntoEditBuffer (channel, program))
        return;
    loadedProgram[(size_t) channel] = program;

    // The chain rows must hold this program's numbers before they are read back below for
    // loadChannelFxChains(). Nothing is queued from here; setChannelProgramRow() posts the program
    // row itself.
    if (! fillZoneRowsFromProgram (channel, false))
        return;
    auto set = [this, channel] (int slot, int value) { controlMap.setValue (ControlMap::zoneRow (channel, slot), value); };
    set (ControlMap::programSlot, program);
    // The number is split as it stands, not less one: program 128 is bank 1, number 0, and 300 is
    // bank 2, number 44.
    set (ControlMap::programBankSlot, program / 128);
    set (ControlMap::programNumberSlot, program % 128);

    auto row = [channel, this] (int slot) { return controlMap.getValue (ControlMap::zoneRow (channel, slot)); };
    loadChannelFxChains (channel, row (ControlMap::insertFxChainSlot), row (ControlMap::aux1FxChainSlot), row (ControlMap::aux2FxChainSlot));
}

bool MidiCntrState::fillZoneRowsFromProgram (int channel, bool announce)
{
    const juce::ScopedLock sl (stateLock);
    const auto info = model.programEdit[channel]->getInfoBytes();
    // A block under 30 bytes changes no row. A longer one is used even if it ends before the last
    // offset, the absent bytes reading as 0.
    if (info.size() < 30)
        return false;

    // Offsets in the info block are program byte numbers less 25.
    auto byte = [&info] (int programByte) { return (int) info[programByte - 25]; }; // 0 past the end
    // High byte first: bytes 1 and 44 make 1 * 256 + 44 = 300.
    auto word = [&byte] (int programByte) { return byte (programByte) * 256 + byte (programByte + 1); };
    auto set = [this, channel, announce] (int slot, int value) {
        const int row = ControlMap::zoneRow (channel, slot);
        // Rows that already hold the value are skipped, so an announced refill queues only real
        // changes.
        if (controlMap.getValue (row) == value)
            return;
        controlMap.setValue (row, value);
        if (announce)
            postControlValue (row, value);
    };

    set (ControlMap::insertFxChainSlot, word (109));
    set (ControlMap::insertOutSlot, byte (108) & 1);
    set (ControlMap::aux1FxChainSlot, word (121));
    // One byte holds two settings, the level in bits 0-6 and the output in bit 7: 0xC0 gives level
    // 64 and output 1.
    set (ControlMap::aux1LevelSlot, byte (111) & 0x7F);
    set (ControlMap::aux1OutSlot, byte (111) >> 7);
    set (ControlMap::aux2FxChainSlot, word (133));
    set (ControlMap::aux2LevelSlot, byte (112) & 0x7F);
    set (ControlMap::aux2OutSlot, byte (112) >> 7);
    // Pan and level are signed bytes, so 0xF6 reads as -10 and not 246.
    set (ControlMap::panSlot, (juce::int8) byte (83));
    set (ControlMap::levelSlot, (juce::int8) byte (80));
    return true;
}

void MidiCntrState::selectFxChain (int chain, int kind, int channel)
{
    if (channel < 0 || channel > 15 || kind < 12 || kind > 14)
        return;
    const juce::ScopedLock sl (stateLock);
    // The three chains are loaded as a set, so the two that did not change come from the table:
    // kind 13 with chain 40 loads 40 as aux 1 and keeps the insert and aux 2 rows.
    auto chainOf = [&] (int k, int slot) { return kind == k ? chain : controlMap.getValue (ControlMap::zoneRow (channel, slot)); };
    loadChannelFxChains (channel, chainOf (12, ControlMap::insertFxChainSlot), chainOf (13, ControlMap::aux1FxChainSlot),
                         chainOf (14, ControlMap::aux2FxChainSlot));
}

bool MidiCntrState::loadProgramIntoEditBuffer (int channel, int program)
{
    if (channel < 0 || channel > 15 || program < 1 || model.programBank == nullptr || ! model.programBank->exists (program))
        return false;
    const auto bytes = model.programBank->bank.copyEntry (program);
    // Returning before the buffer is touched keeps the promise in setChannelProgram() that a
    // failed load leaves the channel as it was.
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
    // The program's virtual parameters are loaded first, then chains 1 to 3. The controller tables
    // are rebuilt last because they are made from those parameters. A chain that is not found
    // arrives as an empty block.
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
    // Asked before the rebuild, which may itself list the controller.
    const bool newlyListed = ! channelCcTables.isListed (channel, controller);
    std::array<int, 128> values {};
    for (int c = 0; c < 128; ++c)
        values[(size_t) c] = controlMap.getValue (ControlMap::controllerRow (channel, c));
    rebuildChannelCcTables (channel);
    // The values saved above go back over whatever the rebuild wrote. If controller 74 is newly
    // listed, the other 127 are restored and 74 keeps its value from the rebuild; if it was listed
    // before, all 128 are restored.
    for (int c = 0; c < 128; ++c)
        if (! (newlyListed && c == controller))
            controlMap.setValue (ControlMap::controllerRow (channel, c), values[(size_t) c]);
}

juce::MemoryBlock MidiCntrState::getFxChainControlBlock (int chain)
{
    if (model.fxChainBank == nullptr)
        return {};
    auto& chains = *model.fxChainBank;
    // `endOfUnits`, the start of the copied range below, belongs to the bank object and not to one
    // chain, so this chain has to be parsed first.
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
        // Only channels that differ from the table are set. They are queued for the screen but not
        // transmitted.
        if (word != getChannelProgram (channel))
            setRowValue (ControlMap::zoneRow (channel, ControlMap::programSlot), word, false);
    }
}
