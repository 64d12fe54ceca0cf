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
    if (processor != nullptr
        && processor->getPresetBankFile().read (processor->getState().arrangementBank, bankFile, processor->claimPresetBankFileRead()))
        dirty = false;
}

Plugin_File::~Plugin_File()
{
    // Only the slots this copy changed go over what another copy may have written there.
    if (processor != nullptr && processor->getPresetBankFile().write (processor->getState().arrangementBank, bankFile))
        dirty = false;
}

juce::String Plugin_File::rowText (int slot) const
{
    return processor != nullptr ? processor->getState().arrangementBank.getRecordName (slot) : juce::String();
}
