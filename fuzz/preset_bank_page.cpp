#include "browsers/Plugin_Bank.h"
#include "link/FileMan.h"
#include "link/MidiPortPair.h"
#include "link/PlugLTAudioProcessor.h"
#include "link/PresetFiles.h"
#include "link/ProgramFolder.h"
#include "sim/HeadlessLink.h"

#include <cstring>

// The PRESET BANK page fed bytes of any content: as a LOAD BANK file and as a LOAD PRESET
// file into slot 9 (the page's own bank file at its first build goes through the same
// reader). A slot changes only through a file the readers accept, and then to exactly the
// file's records. Then every slot is previewed (which changes no slot), slot 9 applied to a
// port that takes what it is given, and the bank written into the page's file and read back.
// The processor and the page are built once; each input starts from the default bank.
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
    static auto* processor = new PlugLTAudioProcessor();
    static auto* page = [] {
        auto* p = new Plugin_Bank (processor);
        p->setSize (1024, 676);
        processor->getState().getPortPair()->attachOutput (std::make_unique<CountingPort>(), 0);
        return p;
    }();
    juce::ignoreUnused (framework);

    dialogs->file = folder->appData.getChildFile ("input.bin");
    if (! dialogs->file.replaceWithData (data, size))
        return 0;

    auto& bank = processor->getState().arrangementBank;
    bank.loadDefaultBank();
    auto expected = bank.getBankData();

    page->libButtonClicked (nullptr, Plugin_Bank::loadBankId);
    expected = expectedBankAfter (expected, data, size);
    check (bank.getBankData() == expected);

    auto& list = page->getList();
    list.setScrollValue (0);
    list.selectRow (9);
    page->changeListenerCallback (&list);
    page->libButtonClicked (nullptr, Plugin_Bank::loadPresetId);
    const int record = PresetFiles::findProgramPresetRecord (data, size);
    if (record >= 0)
        expected.copyFrom (data + record, 9 * PlugBank::recordSize, (size_t) PlugBank::recordSize);
    check (bank.getBankData() == expected);

    for (int slot = 0; slot < PlugBank::numSlots; ++slot)
    {
        list.setScrollValue (slot);
        list.selectRow (slot - list.firstRow);
        page->changeListenerCallback (&list);
        check (page->getPreview().title == bank.getRecordName (list.getSelectedSlot()));
    }
    check (bank.getBankData() == expected);

    list.selectRow (9 - list.firstRow);
    page->changeListenerCallback (&list);
    page->libButtonClicked (nullptr, Plugin_Bank::applyId);

    // What the page writes at its destroy reads back as the same bank.
    const auto bankFile = ProgramFolder::getPresetBankFile();
    check (ProgramFolder::rewriteFile (bankFile, PresetFiles::makeBankPresetFile (bank, PresetFiles::fxbForm), PresetFiles::bankPresetFileKind()));
    PlugBank reread;
    check (PresetFiles::readBankPresetFile (reread, bankFile) && reread.getBankData() == bank.getBankData());
    for (const auto& kept : ProgramFolder::findDamagedFiles (bankFile))
        kept.deleteFile();
    return 0;
}
