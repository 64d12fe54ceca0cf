#pragma once

#include "ObjAlgClass.h"
#include "ObjArpClass.h"
#include "ObjFXChainClass.h"
#include "ObjKeyMapClass.h"
#include "ObjMasterClass.h"
#include "ObjMultiClass.h"
#include "ObjPatIntClass.h"
#include "ObjPatShiftClass.h"
#include "ObjPatVelClass.h"
#include "ObjProgramBankClass.h"
#include "ObjProgramEditClass.h"
#include "ObjSampleClass.h"
#include "ObjSetupBankClass.h"
#include "ObjSongClass.h"
#include "ObjectNameSource.h"
#include "ParDes.h"
#include "link/FIFO_Class.h"
#include "link/ProgramFolder.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <iterator>
#include <memory>
#include <optional>

class PopupMenuShower;

/** The root of the instrument's data model: one bank per object type, the 16 program
    edit buffers (one per MIDI channel), the multi edit buffer and the master object.
    It fills the banks at start-up from the cache files or the embedded factory data,
    builds prepared object messages, and dispatches the object messages the instrument
    sends into the edit buffers and the master object.

    The edit buffers and the master object are written on the MIDI input thread under
    the link's lock; they take the lock given here around every access. */
class VX7Class : public juce::Component,
                 public juce::ChangeBroadcaster,
                 public ObjectNameSource
{
public:
    /** The model guards its edit buffers with its own lock. */
    VX7Class();
    /** The model guards its edit buffers with the given (re-entrant) lock, which must outlive it. */
    explicit VX7Class (juce::CriticalSection& lock);
    ~VX7Class() override;

    static constexpr int numChannels = 16;
    /** The eight banks filled at start-up, in their loading order. */
    static constexpr int loadOrder[] = { 138, 155, 156, 133, 103, 163, 164, 168 };

    // Banks -----------------------------------------------------------------------------
    /** Fills the bank of one of the eight loaded types from its cache file when that holds
        a usable bank, else from the factory data, and indexes it. A cache cut short gives
        its whole entries and the factory data the rest. True when the cache was used. */
    bool loadFactoryBanks (int type);
    /** The same for a bank apart from any model: plain data in, plain data out. */
    static bool loadBankInto (int type, ObjBank& bank);
    /** The eight banks of the loading order, each filled as loadFactoryBanks fills it. */
    using LoadedBanks = std::array<ObjBank, std::size (loadOrder)>;
    static LoadedBanks loadBanksApart();
    /** Starts loadBanksApart on a worker, so that the next loadBanks finds the banks filled
        (the program starts it before it opens the display). Message thread. */
    static void startLoadingBanks();
    /** Fills the eight banks: with the worker's when it has them within a bound, else here. */
    void loadBanks();
    /** The bank of an object type; null for types without one. */
    ObjBank* getBank (int type);
    const ObjBank* getBank (int type) const;

    /** The cache file of an object type in the program folder (an invalid file for types without one). */
    static juce::File getCacheFile (int type);
    /** The whole content of a type's cache file; empty when it is missing or larger than
        the cache limit (then not read). */
    static juce::MemoryBlock readCacheFile (int type);
    /** The type's factory bank, the setup bank's two blocks joined; empty for other types. */
    static juce::MemoryBlock readFactoryBlock (int type);
    /** The same bytes where they stay for the whole run (embedded, the setups joined once). */
    struct FactoryBytes
    {
        const char* data = nullptr;
        size_t size = 0;
    };
    static FactoryBytes factoryBytes (int type);
    /** Whether the type's cache file holds its factory bank byte for byte. */
    static bool cacheHoldsFactoryBank (int type);
    /** Whether a block can serve as a type's bank: it begins with the bank head and holds
        at least one entry of the type. */
    static bool isUsableBank (int type, const juce::MemoryBlock& block);
    /** A usable bank that ends with the bank's end tag, as the program writes it. */
    static bool isWholeBank (int type, const juce::MemoryBlock& block);
    /** A cache file holds a whole bank, or nothing; anything else is kept aside before it is
        written again. */
    static ProgramFolder::FileKind cacheFileKind (int type);
    /** Whether entry n of a program or setup bank holds fewer bytes than its own layout
        takes (a program's common block and the layers its count declares, a setup's common
        block), which no receive stores. Other types and empty entries are never damaged. */
    static bool isDamagedEntry (const ObjBank& bank, int n);
    /** Puts the factory entry of that number (or nothing, where the factory has none) in
        place of every damaged entry; the number replaced. */
    static int replaceDamagedEntries (ObjBank& bank);
    /** A usable bank cut short, made whole: its entries up to the last whole one (the last
        end tag), then the factory bank's entries from the next number on and the end tag. */
    static juce::MemoryBlock completeCutBank (int type, const juce::MemoryBlock& cut, const juce::MemoryBlock& factory);

    // Messages --------------------------------------------------------------------------
    /** out = F0 07 ?? ?? command 0 0 channel part subPart operation, the data 7-in-8 packed, F7.
        Bytes 2-3 are placeholders the sender overwrites. */
    static void buildObjectMessage (juce::MemoryBlock& out, int command, int channel, int part, int subPart,
                                    const juce::MemoryBlock& data, int operation);

    /** out = the virtual-parameter entry list of stored program n, exactly as stored;
        empty when the bank holds no program n. */
    void getProgramVptEntryData (int n, juce::MemoryBlock& out) const { programBank->copyVptEntries (n, out); }

    /** One object message from the instrument, without its F0 and with its closing F7.
        Runs on the MIDI input thread while the link holds its lock. */
    void handleObjectMessage (const juce::uint8* message, int size);
    void handleObjectMessage (const juce::MemoryBlock& message)
    {
        handleObjectMessage (static_cast<const juce::uint8*> (message.getData()), (int) message.getSize());
    }
    void receiveProgramPart (int channel, int part, int subPart, const juce::uint8* message, int size);
    void receiveMultiPart (int part, int subPart, const juce::uint8* message, int size);
    void receiveMasterPart (int part, const juce::uint8* message, int size);

    juce::CriticalSection& getLock() const noexcept { return lock; }

    // Value texts -----------------------------------------------------------------------
    /** The text of a value under its DisplayCode: the value first, then the code. Any thread. */
    juce::String formatValue (int value, int code) const;
    /** The text of an object number under an object-name code (above 2000). */
    juce::String objectNameText (int code, int number) const;
    /** Shows the menu of the values minimum..maximum at the mouse and waits (message
        thread); the value chosen, or nothing when the menu was dismissed. */
    std::optional<int> showValueMenu (int minimum, int code, int maximum) const;
    std::optional<int> showValueMenu (int minimum, int code, int maximum, PopupMenuShower& shower) const;

    /** A copy of a bank entry's name, read under the model's lock: every rewrite of a
        bank's data (indexing, replacing, storing or removing entries) must hold that lock too. */
    juce::String getObjectName (int objectType, int number) const override;

private:
    std::unique_ptr<juce::CriticalSection> ownLock;
    juce::CriticalSection& lock;

public:
    // Members, in construction order ------------------------------------------------------
    ObjKeyMapClass keyMapBank;
    ObjArpClass arpBank;
    ObjPatIntClass intonationBank;
    ObjPatShiftClass shiftPatternBank;
    ObjPatVelClass velocityPatternBank;
    ObjAlgClass algorithmBank;
    ObjSampleClass sampleBank;
    ObjSongClass songBank;
    ParDes parDes;
    /** The transfer reply buffer: object-transfer replies go here. */
    std::unique_ptr<FIFO_Class> fifo;
    std::unique_ptr<ObjProgramBankClass> programBank;
    juce::OwnedArray<ObjProgramEditClass> programEdit;
    std::unique_ptr<ObjSetupBankClass> setupBank;
    std::unique_ptr<ObjMultiClass> multiEdit;
    std::unique_ptr<ObjFXChainClass> fxChainBank;
    std::unique_ptr<ObjMasterClass> master;
    /** The multi the multi browser shows last; the write dialog writes this one. */
    int shownMultiNumber = 1;

private:
    void buildMembers();

    JUCE_DECLARE_NON_COPYABLE (VX7Class)
};
