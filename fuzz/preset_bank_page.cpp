#include "browsers/Plugin_Bank.h"
#include "link/FileMan.h"
#include "link/MidiPortPair.h"
#include "link/PlugLTAudioProcessor.h"
#include "link/PresetFiles.h"
#include "link/ProgramFolder.h"
#include "sim/HeadlessLink.h"

#include <cstring>

// The PRESET BANK page fed bytes of any content: as its own bank file at the first build of
// a fresh processor, as a LOAD BANK file and as a LOAD PRESET file into slot 9. A slot
// changes only through a file the readers accept, and then to exactly the file's records.
// Then every row is painted, every slot previewed (which changes no slot) and slot 9
// applied to a port that takes what it is given.
namespace
{
struct CountingPort : MidiOutputPort
{
    size_t bytes = 0;
    void sendMessageNow (const juce::MidiMessage& m) override { bytes += (size_t) m.getRawDataSize(); }
};

/** Opens the one input file; saves nothing. */
struct InputFileDialogs : FileDialogs
{
    juce::File file;
    bool chooseFileToOpen (const juce::String&, const juce::File&, const juce::String&, juce::File& chosen) override
    {
        chosen = file;
        return true;
    }
    bool chooseFileToSave (const juce::String&, const juce::File&, const juce::String&, juce::File&) override { return false; }
};

void check (bool holds)
{
    if (! holds)
        __builtin_trap();
}

juce::MemoryBlock expectedBankAfter (const juce::MemoryBlock& bank, const uint8_t* data, size_t size)
{
    const int chunk = PresetFiles::findBankPresetChunk (data, size);
    if (chunk < 0)
        return bank;
    return juce::MemoryBlock (data + chunk + PlugBank::bankTagLength + PlugBank::versionLength, (size_t) PlugBank::bankSize);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Made once and never deleted: the framework's own teardown at exit is no part of this.
    static auto* folder = new HeadlessLink::Folder ("vx9lt-fuzz-preset_bank_page");
    static auto* framework = new juce::ScopedJuceInitialiser_GUI();
    static auto* dialogs = [] {
        auto* d = new InputFileDialogs();
        FileMan::setDialogs (d);
        return d;
    }();
    juce::ignoreUnused (framework);

    dialogs->file = folder->appData.getChildFile ("input.bin");
    const auto bankFile = ProgramFolder::getPresetBankFile();
    if (! dialogs->file.replaceWithData (data, size) || ! bankFile.replaceWithData (data, size))
        return 0;

    PlugLTAudioProcessor processor;
    auto& bank = processor.getState().arrangementBank;
    auto expected = bank.getBankData();
    {
        Plugin_Bank page (&processor);
        page.setSize (1024, 676);
        expected = expectedBankAfter (expected, data, size);
        check (bank.getBankData() == expected);

        page.libButtonClicked (nullptr, Plugin_Bank::loadBankId);
        check (bank.getBankData() == expectedBankAfter (expected, data, size));

        auto& list = page.getList();
        list.selectRow (9);
        page.changeListenerCallback (&list);
        const auto slotsBefore = bank.getBankData();
        page.libButtonClicked (nullptr, Plugin_Bank::loadPresetId);
        const int record = PresetFiles::findProgramPresetRecord (data, size);
        auto slotsExpected = slotsBefore;
        if (record >= 0)
            slotsExpected.copyFrom (data + record, 9 * PlugBank::recordSize, (size_t) PlugBank::recordSize);
        check (bank.getBankData() == slotsExpected);

        juce::Image image (juce::Image::ARGB, 340, 520, true);
        for (int first = 0; first < PlugBank::numSlots; first += list.visibleRows())
        {
            list.setScrollValue (first);
            juce::Graphics g (image);
            list.paintEntireComponent (g, true);
        }
        for (int slot = 0; slot < PlugBank::numSlots; ++slot)
        {
            list.setScrollValue (slot);
            list.selectRow (slot - list.firstRow);
            page.changeListenerCallback (&list);
            juce::Graphics g (image);
            page.getPreview().paintEntireComponent (g, true);
            check (page.getPreview().title == bank.getRecordName (list.getSelectedSlot()));
        }
        check (bank.getBankData() == slotsExpected);

        processor.getState().getPortPair()->attachOutput (std::make_unique<CountingPort>(), 0);
        list.selectRow (9 - list.firstRow);
        page.changeListenerCallback (&list);
        page.libButtonClicked (nullptr, Plugin_Bank::applyId);
        processor.getState().getPortPair()->releaseOutput();
    }
    // The page's destroy wrote the bank into its file.
    PlugBank reread;
    check (PresetFiles::readBankPresetFile (reread, bankFile) && reread.getBankData() == bank.getBankData());
    for (const auto& kept : ProgramFolder::findDamagedFiles (bankFile))
        kept.deleteFile();
    return 0;
}
