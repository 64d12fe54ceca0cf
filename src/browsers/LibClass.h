#pragma once

#include "LibBut.h"
#include "LibPreview.h"
#include "TextInputCont.h"
#include "WynFile.h"

#include <juce_gui_basics/juce_gui_basics.h>

class PlugLTAudioProcessor;

/** The LIBRARY page of the library manager: the library's list on the left, the preview of
    the selected entry beside it and the command buttons on the right. It stores the current
    arrangement under a name, applies stored ones, renames and deletes entries, and loads and
    saves library files. It reaches the instrument only through the processor. */
class LibClass : public juce::Component,
                 public LibButListener,
                 public textmsgListener,
                 public juce::ChangeListener,
                 public juce::ChangeBroadcaster
{
public:
    enum ButtonId
    {
        renameId = 1203,
        deleteId = 1204,
        clearAllId = 1205,
        applyId = 1206,
        addCurrentId = 1207,
        saveId = 1209,
        loadId = 1211
    };

    /** Loads the library file, or the built-in library when that file does not exist. */
    LibClass (const juce::File& libraryFile, PlugLTAudioProcessor* processor);
    /** Saves the list into the file it was last loaded from. */
    ~LibClass() override;

    void libButtonClicked (LibBut* source, int buttonId) override;
    void textInputFinished (int dialogId, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    void updateButtons();
    void showPreview();

    /** The seven buttons' places in a page of w x h, in table order. */
    static juce::Point<int> buttonPlace (int index, int width, int height);

    static constexpr juce::uint32 backgroundColour = 0xff373535, lineColour = 0xff0a0a0a;

    void paint (juce::Graphics& g) override;
    void resized() override;

    WynFile& getList() { return *list; }
    LibPreview& getPreview() { return *preview; }
    LibBut& getButton (int index) { return *buttons[index]; }
    /** Null until the first question. */
    TextInputCont* getPanel() const { return opener.getPanel(); }

    PlugLTAudioProcessor* processor;

private:
    void showMessage (const juce::String& message) { opener.showMessage (message); }
    /** Says so when a chosen file could not be read or written. */
    void reportLoad (WynFile::ChoiceResult result);
    bool saveChosen();
    void setButtonVisible (int index, bool shouldBeVisible);

    std::unique_ptr<WynFile> list;
    std::unique_ptr<LibPreview> preview;
    TextInputOpener opener { *this, *this };
    juce::File libraryFile;
    juce::OwnedArray<LibBut> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibClass)
};
