#pragma once

#include "ArrangementPage.h"
#include "Plugin_File.h"
#include "link/FileMan.h"

class PlugBank;
class PlugLTAudioProcessor;

/** The PRESET BANK page of the library manager: the processor's 64 arrangements as a list,
    the preview of the selected slot and the commands that recall a slot, store the live
    state into it, rename it, and load and save the bank (".fxb") or one slot (".fxp").
    The bank and its files are the processor's; this page chooses files and slots. */
class Plugin_Bank : public ArrangementPage
{
public:
    enum ButtonId
    {
        renameId = 1203,
        applyId = 1206,
        saveBankId = 1209,
        loadBankId = 1211,
        setCurrentId = 1216,
        savePresetId = 1220,
        loadPresetId = 1222
    };

    explicit Plugin_Bank (PlugLTAudioProcessor* processor);

    void libButtonClicked (LibBut* source, int buttonId) override;
    void textInputFinished (int dialogId, int buttonId) override;

    void updateButtons() override;
    /** Fills the preview from the selected slot's record; changes nothing of the processor. */
    void showPreview() override;

    /** The seven buttons' places in a page of w x h, in table order. */
    static juce::Point<int> buttonPlace (int index, int width, int height);

    Plugin_File& getList() { return static_cast<Plugin_File&> (*list); }

    PlugLTAudioProcessor* processor;

private:
    PlugBank* bank() const;
    /** Says so when a file could not be written; the writers leave the old file as it was. */
    void reportSave (bool written, const juce::File& file);
    juce::Point<int> placeOfButton (int index, int width, int height) const override { return buttonPlace (index, width, height); }

    /** The page's file dialog: it closes with the page, unanswered. */
    FileMan chooser;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Plugin_Bank)
};
