#pragma once

#include "ArrangementPage.h"

#include <functional>

class PlugLTAudioProcessor;

/** The LIBRARY page of the library manager: the library's list on the left, the preview of
    the selected entry beside it and the command buttons on the right. It stores the current
    arrangement under a name, applies stored ones, renames and deletes entries, and loads and
    saves library files. It reaches the instrument only through the processor. */
class LibClass : public ArrangementPage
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

    void updateButtons() override;
    void showPreview() override;

    /** The seven buttons' places in a page of w x h, in table order. */
    static juce::Point<int> buttonPlace (int index, int width, int height);

    WynFile& getList() { return *list; }

    PlugLTAudioProcessor* processor;

private:
    void showMessage (const juce::String& message) { opener.showMessage (message); }
    /** Says so when a chosen file could not be read, and refreshes the buttons. */
    void reportLoad (WynFile::ChoiceResult result);
    /** The open dialog; a chosen library replaces the list. */
    void loadChosen();
    /** The save dialog; `afterSaving` runs only when the list was written. */
    void saveChosen (std::function<void()> afterSaving);
    juce::Point<int> placeOfButton (int index, int width, int height) const override { return buttonPlace (index, width, height); }

    juce::File libraryFile;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibClass)
};
