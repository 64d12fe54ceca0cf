#include "browsers/Plugin_Bank.h"
#include "link/FileMan.h"
#include "link/PlugLTAudioProcessor.h"
#include "link/PresetFiles.h"
#include "sim/HeadlessLink.h"

#include <cstring>
#include <fstream>

// The PRESET BANK page fed bytes of any content: as a LOAD BANK file and as a LOAD PRESET
// file into slot 9 (the page's own bank file at its first build goes through the same
// reader). A slot changes only through a file the readers accept, and then to exactly the
// file's records. Slots 63 and 9 are previewed (which changes no slot), and slot 9 again
// once LOAD PRESET has read its file; then slot 9 is applied, and the bank the page writes
// at its destroy is read back through the bank reader. No output is open: the apply builds
// every message all the same, and handing them to the sender's thread (and waiting for it
// to play a long one out) would cost more than everything else here.
// The processor and the page are built once and the one input file is rewritten in place;
// each input starts from the default bank.
namespace
{
/** Opens the one input file; saves nothing. */
struct InputFileDialogs : FileDialogs
{
    juce::File file;
    std::unique_ptr<Shown> chooseFileToOpen (const juce::String&, const juce::File&, const juce::String&, Answer answer) override
    {
        answer (file);
        return {};
    }
    std::unique_ptr<Shown> chooseFileToSave (const juce::String&, const juce::File&, const juce::String&, Answer answer) override
    {
        answer ({});
        return {};
    }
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
        return p;
    }();
    juce::ignoreUnused (framework);

    // Overwritten in place: a write aside and a rename per input would cost more than the
    // page does with it, and no reader here can see a half-written file.
    static const auto input = folder->appData.getChildFile ("input.bin");
    {
        std::ofstream out (input.getFullPathName().toStdString(), std::ios::binary | std::ios::trunc);
        out.write (reinterpret_cast<const char*> (data), (std::streamsize) size);
        if (! out)
            return 0;
    }
    dialogs->file = input;

    auto& bank = processor->getState().arrangementBank;
    // The default bank as a chunk, made once: reading it back is cheaper than building it.
    static const auto defaultChunk = [] {
        PlugBank defaults;
        defaults.loadDefaultBank();
        juce::MemoryBlock chunk;
        defaults.writeBankState (chunk);
        return chunk;
    }();
    check (bank.readBankState (defaultChunk.getData(), defaultChunk.getSize()));
    auto expected = bank.getBankData();

    page->libButtonClicked (nullptr, Plugin_Bank::loadBankId);
    expected = expectedBankAfter (expected, data, size);
    check (bank.getBankData() == expected);

    // Previewing changes no slot: the last slot with the list scrolled to its end, then slot
    // 9 as the bank file left it, which stays selected.
    auto& list = page->getList();
    for (int slot : { PlugBank::numSlots - 1, 9 })
    {
        list.setScrollValue (slot == 9 ? 0 : slot);
        list.selectRow (slot - list.firstRow);
        page->changeListenerCallback (&list);
        check (page->getPreview().title == bank.getRecordName (list.getSelectedSlot()));
    }
    check (bank.getBankData() == expected);

    // LOAD PRESET previews the slot as it left it.
    page->libButtonClicked (nullptr, Plugin_Bank::loadPresetId);
    const int record = PresetFiles::findProgramPresetRecord (data, size);
    if (record >= 0)
        expected.copyFrom (data + record, 9 * PlugBank::recordSize, (size_t) PlugBank::recordSize);
    check (bank.getBankData() == expected);
    check (list.getSelectedSlot() == 9 && page->getPreview().title == bank.getRecordName (9));

    page->libButtonClicked (nullptr, Plugin_Bank::applyId);

    // What the page writes at its destroy reads back as the same bank.
    const auto written = PresetFiles::makeBankPresetFile (bank, PresetFiles::fxbForm);
    const int chunk = PresetFiles::findBankPresetChunk (written.getData(), written.getSize());
    check (chunk >= 0);
    static auto* reread = new PlugBank();
    check (reread->readBankState (static_cast<const juce::uint8*> (written.getData()) + chunk, (size_t) PlugBank::bankChunkSize)
           && reread->getBankData() == bank.getBankData());
    return 0;
}
