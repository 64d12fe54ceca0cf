#pragma once

#include "LibBut.h"
#include "LibPreview.h"
#include "Plugin_File.h"
#include "TextInputCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class PlugBank;
class PlugLTAudioProcessor;

/** The PRESET BANK page of the library manager: the processor's 64 arrangements as a list,
    the preview of the selected slot and the commands that recall a slot, store the live
    state into it, rename it, and load and save the bank (".fxb") or one slot (".fxp").
    The bank and its files are the processor's; this page chooses files and slots. */
class Plugin_Bank : public juce::Component,
                    public LibButListener,
                    public textmsgListener,
                    public juce::ChangeListener,
                    public juce::ChangeBroadcaster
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
    ~Plugin_Bank() override;

    void libButtonClicked (LibBut* source, int buttonId) override;
    void textInputFinished (int dialogId, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    void updateButtons();
    /** Fills the preview from the selected slot's record; changes nothing of the processor. */
    void showPreview();

    /** The seven buttons' places in a page of w x h, in table order. */
    static juce::Point<int> buttonPlace (int index, int width, int height);

    void paint (juce::Graphics& g) override;
    void resized() override;

    Plugin_File& getList() { return *list; }
    LibPreview& getPreview() { return *preview; }
    LibBut& getButton (int index) { return *buttons[index]; }
    /** Null until the first question. */
    TextInputCont* getPanel() const { return opener.getPanel(); }

    PlugLTAudioProcessor* processor;

private:
    PlugBank* bank() const;
    /** Says so when a file could not be written; the writers leave the old file as it was. */
    void reportSave (bool written, const juce::File& file);
    void setButtonVisible (int index, bool shouldBeVisible);

    std::unique_ptr<Plugin_File> list;
    std::unique_ptr<LibPreview> preview;
    TextInputOpener opener { *this, *this };
    juce::OwnedArray<LibBut> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Plugin_Bank)
};
