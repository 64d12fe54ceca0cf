#pragma once

#include "WynFile.h"

class PlugLTAudioProcessor;

/** The PRESET BANK page's list: the arrangement list view with one row per slot of the
    processor's bank, showing the slot's name. It keeps the bank in the program folder's
    "vx9ltPresetBank.dat": read at the first build in the processor's life (unless a host
    gave the bank), written at every destroy. `dirty` is the changed mark that a successful
    preset-file read or write clears; nothing reads it. */
class Plugin_File : public WynFile
{
public:
    explicit Plugin_File (PlugLTAudioProcessor* processor);
    /** Writes the bank into the bank file; a failed write keeps the old file. */
    ~Plugin_File() override;

    /** The selected slot, -1 when there is none. */
    int getSelectedSlot() const { return getSelectedItem(); }

    juce::String rowText (int slot) const override;

    PlugLTAudioProcessor* processor;
    const juce::File bankFile;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Plugin_File)
};
