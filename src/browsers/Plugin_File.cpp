#include "Plugin_File.h"

#include "link/PlugLTAudioProcessor.h"
#include "link/PresetFiles.h"
#include "link/ProgramFolder.h"

Plugin_File::Plugin_File (PlugLTAudioProcessor* p)
    : WynFile (ProgramFolder::getPresetBankFile()), processor (p), bankFile (ProgramFolder::getPresetBankFile())
{
    rows = PlugBank::numSlots;
    for (int slot = 0; slot < rows; ++slot)
        rowMap.add (slot);

    // Later builds show the bank in memory, so a bank that a host restored, or that another
    // running copy wrote into the file, is never replaced behind the musician's back.
    if (processor != nullptr && processor->claimPresetBankFileRead()
        && PresetFiles::readBankPresetFile (processor->getState().arrangementBank, bankFile))
        dirty = false;
}

Plugin_File::~Plugin_File()
{
    if (processor == nullptr)
        return;
    // A file standing there that is no bank file is kept aside rather than overwritten.
    const auto content = PresetFiles::makeBankPresetFile (processor->getState().arrangementBank, PresetFiles::fxbForm);
    if (ProgramFolder::rewriteFile (bankFile, content, PresetFiles::bankPresetFileKind()))
        dirty = false;
}

juce::String Plugin_File::rowText (int slot) const
{
    return processor != nullptr ? processor->getState().arrangementBank.getRecordName (slot) : juce::String();
}
