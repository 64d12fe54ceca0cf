#pragma once

#include "AddressBurst.h"
#include "AwaitedAnswers.h"
#include "ChannelCcTables.h"
#include "ControlMap.h"
#include "FIFO_Class.h"
#include "LinkEvents.h"
#include "MIDI_OUTListener.h"
#include "MidiPortPair.h"
#include "PlugBank.h"
#include "ProgramFolder.h"
#include "SysExAssembler.h"
#include "stateListener.h"
#include "kit/FeelAndLook.h"
#include "kit/WynResor.h"
#include "model/VX7Class.h"

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_events/juce_events.h>

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <vector>

/** The root of the instrument link: the port pair, the state tables, the event
    queues for the screen and the one lock that the MIDI input thread and the
    message thread meet under. One per processor. */
class MidiCntrState : public juce::MidiInputCallback,
                      public juce::Timer,
                      public MIDI_OUTListener
{
public:
    MidiCntrState();
    ~MidiCntrState() override;

    void initialise();
    void saveStateAndClosePorts();

    // Listeners and event queues --------------------------------------------
    void addStateListener (stateListener* listener);
    void removeStateListener (stateListener* listener);
    int getNumStateListeners() const;

    /** Each queue holds at most this many events; what comes while it is full is dropped
        and counted, so a flood of incoming MIDI never grows it without bound. */
    static constexpr int maxQueuedEvents = 65536;

    void postDeviceEvent (juce::uint32 word);
    void postControlValue (int row, int value);
    void postMidiEvent (int kind, int channel, int first, int second);
    void postControllerEvent (int channel, int controller, int value);
    void postProgramEvent (int channel, int program);

    /** Copies and empties both queues in one locked step. When events were dropped since
        the last time, the words end with the last dropped connection word and the
        arrangement-applied word (the pages refresh from the model), and the pairs end with
        the current value of every row whose pair was dropped. */
    void takeEvents (juce::Array<juce::uint32>& words, juce::Array<juce::uint64>& pairs);
    /** The events dropped on full queues since the last takeEvents. */
    int getDroppedEvents() const;

    // Ignore-input window -----------------------------------------------------
    /** For that long after a mode change, what the instrument sends is taken as its echo of
        the change and dropped, except identity replies, transfer replies and the answers to
        the program's own requests for edit buffers and master blocks; its program changes
        are held, the last one per channel, and applied when the window ends. */
    void ignoreInputFor (int milliseconds);
    void timerCallback() override;
    bool isIgnoringInput() const { return ignoreMidiInput.load(); }

    void clearNoteState();

    // Incoming MIDI (MIDI input thread) ---------------------------------------
    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;
    void handlePartialSysexMessage (juce::MidiInput* source, const juce::uint8* data, int numBytes, double timestamp) override;

    // MIDI_OUTListener: nothing calls these.
    void outputEvent (int, int) override {}
    void outputText (const juce::String&) override {}

    // Port pair and port file -------------------------------------------------
    void openPorts();
    void openInputDevice (int n);
    void closeInputDevice();
    void openOutputDevice (int n);
    void closeOutputDevice();
    void selectInputPort (int n);
    void selectOutputPort (int n);
    /** Selects the simulated instrument's input and output; false when none is listed. */
    bool selectSimulatedPair();

    static int findMidiInputDevice (const juce::String& name);
    static int findMidiOutputDevice (const juce::String& name);
    static juce::File getPortSettingsFile();

    void loadOrSavePortSettings (int mode);
    void writePortSettings();
    void readPortSettings();

    /** Splits port-file bytes into the input and output names; false when the
        separators are missing or out of order. */
    static bool parsePortFile (const juce::MemoryBlock& bytes, juce::String& inputName, juce::String& outputName);
    static juce::MemoryBlock makePortFile (const juce::StringArray& names);
    /** A port file is usable when it has 3 bytes or more and parsePortFile takes it. */
    static const ProgramFolder::FileKind& portFileKind();

    void sendModWheel (int channel, int value);
    void sendNoteOn (int channel, int note, int velocity);
    void sendNoteOff (int channel, int note);
    void sendPitchWheel (int channel, int value14);

    /** The open pair, or null before openPorts and after shut-down. */
    MidiPortPair* getPortPair() const { return portPair.get(); }

    // System-exclusive messages to the instrument -----------------------------
    /** The five header bytes with the port pair's device byte. */
    juce::MemoryBlock makeSysExHeader() const;
    /** Sends header + payload + F7. */
    void wrapSysEx (const void* payload, size_t size);
    void wrapSysEx (std::initializer_list<juce::uint8> payload);
    /** Sends a prepared object message: its four placeholder bytes become the header
        (so it goes out one byte longer); nothing is added at its end. */
    void sendObjectMessage (const juce::MemoryBlock& prepared);

    /** Marks the instrument off-line, posts the off-line word and sends the universal identity request. */
    void sendIdentityRequest();
    /** Names the device of an identity reply, marks the connection and posts the
        connected word; it sends nothing. */
    void identifyDevice (const juce::uint8* reply, size_t size);
    /** Thread-safe copy of the connected device's name. */
    juce::String getConnectedDeviceName() const;
    /** The connected device's name as the status lines show it: the simulator's own while
        the open input is a simulated instrument's. Message thread. */
    juce::String getStatusDeviceName() const;

    /** Program select: 0x20, channel 0-15, hi, lo. */
    void sendParameterSysEx (int channel, int hi, int lo);
    /** Multi select: 0x11, multi div 128, multi mod 128. */
    void sendMultiSelect (int multi);
    /** Makes channel (0-15) the keyboard's channel and sends the channel select. */
    void selectChannel (int channel);
    /** The channel select, only in program mode. */
    void sendChannelSelectInProgramMode (int value);
    /** Renames a stored object (number 1 and up) with the 18-byte name field. */
    void sendObjectName (int number, int command, int p1, const juce::String& name);
    /** Writes the virtual-parameter entry list of the channel's loaded program (part 4). */
    void sendProgramPart4 (int channel);
    /** Stores a zone copied from another setup into the multi edit buffer (keeping the
        zone's channel) and sends it, as it now stands there, to the instrument as that zone
        of its edit buffer. False, with nothing stored or sent, for no bytes or a zone the
        edit buffer lacks. */
    bool sendSetupZone (int zone, const juce::MemoryBlock& zoneData);
    /** Asks for one stored program (kind 2) or multi (kind 11) by a single-object transfer
        run that belongs to the reader, the panel that takes its replies. */
    void requestStoredObject (int kind, int number, const ProgBar* reader);
    /** Sends a whole transfer request (TransferMessage) with the pair's device byte and
        remembers it as the one outstanding, for the watchdog's re-send. */
    void sendTransferRequest (const juce::MemoryBlock& message);
    /** Asks for one part of the multi edit buffer (zone 0-15, 16 common, 17 FX). */
    void requestSetupPart (int part);

    static juce::uint8 mapNameCharacter (const juce::String& character);

    // Settings ----------------------------------------------------------------
    void loadOrSaveSettings (int mode);
    /** Writes the cache files of the program, setup, FX chain, key map, intonation, shift
        and velocity pattern, song and algorithm banks, in that order; false when one of
        them could not be written (its old file then stays). A cache file that does not hold a
        whole bank is kept aside before it is replaced. Over a whole bank that another copy
        of the program may have written, only what this copy changed is written (see
        CacheMerge); an entry both copies changed is this copy's, the file kept aside first
        (as "<name>.replaced-<date>"). */
    bool saveObjectCaches();
    /** One bank's cache file, as saveObjectCaches writes it. */
    static bool saveObjectCache (int type, const ObjBank& bank, const juce::File& file, bool keepBeforeReceive);
    /** A transfer removed entries from the bank of `type`: the next write of its cache file
        first keeps the file it replaces aside (as "<name>.before-receive-<date>"). */
    void keepCacheAsideAtNextSave (int type);
    /** Keeps the copy of the cache file of `type` that its next write would keep, now: the
        copy, or an invalid file when no copy is due, the file is missing or empty, or it
        could not be copied (it is then kept aside at the next write as before). */
    juce::File keepCacheAsideNow (int type);

    // Favourites (message thread) --------------------------------------------------
    /** Reads "Favorites.dat" into favoritesBlock; false, and the block as it is, while a
        change of the block is still unsaved, so that a failed save loses nothing. */
    bool loadFavoritesBlock();
    /** Writes favoritesBlock to "Favorites.dat"; false when it could not, and the block
        stays marked unsaved until a save succeeds. */
    bool saveFavoritesBlock();

    // Controller-state table ------------------------------------------------------
    void buildControlMap();
    /** The channel's program (row 16 * channel + 11), 1 when that holds less than 1. */
    int getChannelProgram (int channel) const;
    /** The current multi (row 2304), 1 when that holds less than 1. */
    int getCurrentMulti() const;
    juce::String getRowName (int row) const;
    juce::String getRowNameWithChannel (int row) const;
    /** The text of a value under the row's display code. */
    juce::String getValueText (int row, int value) const;
    /** Offers the row's values in a menu at the mouse (message thread); the value chosen,
        or nothing when the menu was dismissed. */
    std::optional<int> chooseValueFromMenu (int row) const;
    std::optional<int> chooseValueFromMenu (int row, PopupMenuShower& shower) const;

    /** Stores a row's value, sends it when asked and posts its pair; a program row loads
        the program into its channel, an FX chain row first reloads the channel's chains. */
    void setRowValue (int row, int value, bool send);
    void setRowValueAndSend (int row, int value);
    void setChannelProgramRow (int row, int program, bool send, bool notify);
    void setChannelProgramAndNotify (int row, int program, bool send);
    void setCurrentMulti (int multi, bool send);
    /** Loads stored setup `multi` (above 0) into the multi edit buffer; nothing when the bank lacks it. */
    void copyMultiToEditBuffer (int multi);

    /** Loads the program into the channel's edit buffer, fills the channel's zone rows from
        it (values only) and loads its FX chains. Nothing when the program is below 1, is
        already loaded, or is not in the program bank: the channel then stays as it was. */
    void setChannelProgram (int program, int channel);
    /** Reloads the channel's three FX chains with `chain` in the slot of kind 12 (insert),
        13 (AUX 1) or 14 (AUX 2) and the rows' current chains in the other two. */
    void selectFxChain (int chain, int kind, int channel);
    /** Copies program n of the program bank into the channel's edit buffer; false (and
        nothing changed) when n is below 1 or the bank does not hold it. */
    bool loadProgramIntoEditBuffer (int channel, int program);
    /** Refills the channel's virtual parameters from its program and the three chains, then
        its controller lists. */
    void loadChannelFxChains (int channel, int insert, int aux1, int aux2);
    void rebuildChannelCcTables (int channel);
    /** The same after one of the channel's parameters was assigned to `controller`: the
        controller rows keep the values they have (the instrument's controllers did not
        move), except that `controller`, when no list held it before, takes its entry value
        as a program load would give it. */
    void rebuildChannelCcTablesAfterAssignment (int channel, int controller);
    /** The parameter block of a stored FX chain; empty when the chain has no header marker. */
    juce::MemoryBlock getFxChainControlBlock (int chain);

    // Parameter transmission --------------------------------------------------------
    /** Sends a row's value the way its send kind says; nothing for kinds that are not sent. */
    void transmitControl (int row, int value);
    static AddressBurst::Triples buildAddressBurst (int value, int channel, int a1, int a2, int a3, int a4, int a5);
    /** The burst of a zone row on `channel`; an address of zeros for a slot without one. */
    AddressBurst::Triples lookupParameterAddress (int row, int channel, int value) const;
    /** One address burst: send kind, part and three address bytes, with no model update. */
    void sendAddressedParameter (int a1, int channel, int a2, int a3, int a4, int a5, int value);
    /** The same after the model update of `modelCode` (0: none), which may store the value
        into the channel's program edit buffer and change what is sent. */
    void sendAddressedParameter (int modelCode, int sendKind, int channel, int part, int a1, int a2, int a3, int value);
    /** The model update alone: what the burst carries; stores the byte it names (under stateLock). */
    int applyProgramModelCode (int modelCode, int sendKind, int channel, int part, int a1, int a2, int a3, int value);
    /** The multi's clock source at its tempo address (5, 0; 5, 0, 24): 0 (internal) goes out
        as the master tempo (120 while that is 0), 1 (external) as 0. Stores nothing. */
    int applyMultiModelCode (int modelCode, int sendKind, int part, int a1, int a2, int a3, int value);
    static constexpr int defaultMasterTempo = 120;
    void sendAddressBurstParam (int channel, int parameter, int value);
    /** The zone command burst (duplicate 9, delete 10) on MIDI channel 1. */
    void sendCommandBurst (int zone, int code);

    /** The transfer reply buffer, owned by the data model. */
    FIFO_Class& getReplyBuffer() { return *model.fifo; }

    // Owned state, in construction order ----------------------------------------
    WynResor imageHolder; // the skin images that the controls share
    juce::StringArray portNames;
    juce::Array<juce::uint32> deviceEventQueue;
    juce::Array<juce::uint64> controlValueQueue;
    juce::String connectedDeviceName;
    juce::StringArray settings;
    ControlMap controlMap { stateLock }; // values and labels are guarded by stateLock

    std::array<int, 16> bankSelect {};
    std::array<int, 16> lastProgramByte {};
    std::array<int, 16> lastProgramNumber {};
    std::array<int, 16> loadedProgram {};
    /** Per channel the program byte of the last program change of the ignore window, -1 for none. */
    std::array<int, 16> heldProgramByte {};
    /** The requests the program sent whose answers pass the ignore window (under stateLock). */
    AwaitedAnswers awaitedAnswers;

    /** The controllers each channel's program assigns to its virtual parameters (under stateLock). */
    ChannelCcTables channelCcTables;

    /** The data model; it guards its edit buffers with stateLock. */
    VX7Class model { stateLock };

    PlugBank arrangementBank;
    FeelAndLook frameLook; // the framed-panel and thin-frame pieces
    SysExAssembler sysexAssembly;
    std::array<bool, 128> noteActive {};
    juce::CriticalSection stateLock;

    // Shared state of the pages ---------------------------------------------
    int currentChannel = 1;
    int playingMode = 0;
    int currentArrangementSlot = 0; // the host's current program, 0-63
    std::atomic<bool> ignoreMidiInput { false };
    std::atomic<bool> transferRouting { false };
    std::atomic<bool> instrumentConnected { false };
    bool scanShown = false;
    bool splashShown = false;
    bool keyboardOpen = false;
    int keyboardOctave = 3;
    bool keyboardTouchMode = false;
    bool keyboardKeyHeld = false;
    struct ArpTarget
    {
        juce::uint8 kind = 0, index = 0;
    } arpTarget;
    int currentPage = 0;
    int previousPage = 0;
    /** The favourites of both browsers' popups: 32 entries of a kind byte and a big-endian
        number. */
    juce::MemoryBlock favoritesBlock { 96, true };
    bool favoritesUnsaved = false;
    /** The object types whose cache file is kept aside before its next write. */
    std::bitset<256> cachesToKeepAside;

private:
    void sendBufferToInstrument (const juce::MidiBuffer& buffer);
    // Incoming MIDI, all under stateLock --------------------------------------
    /** One channel message, its missing data bytes read as 0. */
    struct ShortMessage
    {
        int type = 0, channel = 0, data1 = 0, data2 = 0;
    };
    void handleIncomingBytes (const juce::uint8* data, size_t size);
    void handleNote (const ShortMessage& m);
    void handleController (const ShortMessage& m);
    void handleProgramChange (const ShortMessage& m);
    void handlePitchBend (const ShortMessage& m);
    void setControllerRowFromMidi (int channel, int controller, int value);
    void updateChannelProgramFromMidi (int channel, int program);
    void handleSysEx (const juce::uint8* message, size_t size);
    void routeObjectMessageToModel (const juce::uint8* payload, size_t size);
    /** Sets the channel's zone rows that its program's common bytes give (FX chains,
        outputs, sends, pan, level) from its edit buffer; with `announce` each row that
        changes posts its pair. False when the buffer holds no common block. */
    bool fillZoneRowsFromProgram (int channel, bool announce);
    /** After the instrument sent common bytes of the channel's program: its zone rows follow
        them (posting what changed), and its FX chains when those changed. */
    void takeProgramRowsFromEditBuffer (int channel);

    juce::Array<stateListener*> stateListeners;
    std::unique_ptr<MidiPortPair> portPair;

    // What full queues dropped since the last takeEvents (under stateLock).
    int droppedEvents = 0;
    juce::uint32 droppedConnectionWord = 0;
    std::bitset<ControlMap::numRows> rowsDropped;

public:
    void syncProgramsFromMaster();

    JUCE_DECLARE_NON_COPYABLE (MidiCntrState)
};
