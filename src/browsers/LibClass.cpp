/*
 * Runs the arrangement library page: a list of named program states that can be loaded, saved,
 * applied, renamed, deleted and added to. A button press either acts at once or opens a dialog
 * that carries the button's own id, and textInputFinished uses that id to finish the job. File
 * choosers report back through callbacks, so work that depends on a save is handed over as a
 * function. The library is read from its file on construction and written back on destruction.
 * Most paths end in updateButtons, which fits the visible buttons to the list.
 */
#include "LibClass.h"

#include "link/PlugLTAudioProcessor.h"

#include <iterator>

namespace
{
// The order is shared with LibButtonIndex and with the heights in buttonPlace; a button that is
// added or moved has to change in all three.
constexpr ArrangementPage::ButtonRow libPageButtons[] = { { "LOAD", LibClass::loadId },          { "SAVE", LibClass::saveId },
                                            { "CLEAR ALL", LibClass::clearAllId }, { "APPLY", LibClass::applyId },
                                            { "RENAME", LibClass::renameId },      { "DELETE", LibClass::deleteId },
                                            { "ADD CURRENT", LibClass::addCurrentId } };
enum LibButtonIndex { loadIndex, saveIndex, clearAllIndex, applyIndex, renameIndex, deleteIndex, addCurrentIndex };
} // namespace

LibClass::LibClass (const juce::File& file, PlugLTAudioProcessor* processorToUse)
    : ArrangementPage (std::make_unique<WynFile> (file)), processor (processorToUse), libraryFile (file)
{
    // Only a missing file brings the built-in library: one that cannot be read leaves the
    // list empty, and since an empty list is never written, the file stays as it is.
    juce::String problem;
    if (! libraryFile.existsAsFile())
        list->loadDefaultLibrary();
    else if (! list->loadLibraryFile (libraryFile))
        problem = "Not an arrangement library: " + libraryFile.getFileName();

    addButtons (libPageButtons, (int) std::size (libPageButtons), true);
    setSize (500, 600);
    updateButtons();
    // Shown last, once the buttons and the size are set.
    if (problem.isNotEmpty())
        showMessage (problem);
}

LibClass::~LibClass()
{
    // A failed write keeps the old file; in the program folder it is also named in the
    // message about unsaved files. Another copy's entries in the file stay.
    list->saveIntoLibraryFile();
}

juce::Point<int> LibClass::buttonPlace (int index, int w, int h)
{
    const int x = w - 120;
    // The first three count from the top and the others from the bottom, in rising order. At 500 x
    // 600, x is 380 and the heights are 10, 90, 170, 500, 400, 320 and 240, so ADD CURRENT stands
    // above DELETE.
    const int ys[] = { 10, 90, 170, h - 100, h - 200, h - 280, h - 360 };
    return { x, index >= 0 && index < 7 ? ys[index] : 0 };
}

// Has to run after each change to the rows or the selection. LOAD and ADD CURRENT are always
// offered, since they also work on an empty list.
void LibClass::updateButtons()
{
    const bool hasRows = list->rows > 0;
    const bool selected = hasRows && list->getSelectedItem() > -1;
    setButtonVisible (loadIndex, true);
    setButtonVisible (addCurrentIndex, true);
    setButtonVisible (saveIndex, hasRows);
    setButtonVisible (clearAllIndex, hasRows);
    setButtonVisible (applyIndex, selected);
    setButtonVisible (renameIndex, selected);
    setButtonVisible (deleteIndex, selected);
    // Also when the list has become empty, so no preview of a gone entry stays on screen.
    preview->setTitle ("", true);
}

void LibClass::showPreview()
{
    const int entry = list->getSelectedItem();
    // With no valid entry the preview is left untouched; clearing it is the job of updateButtons.
    if (list->rows < 1 || entry < 0 || entry >= list->getNumItems())
        return;
    preview->setBounds (list->getX() + list->getWidth() + 10, list->getY(), 280, 520);
    const auto& item = list->getItem (entry);
    const auto programs = LibPreview::readArrangementPrograms (WynFile::arrangementBlob (item));
    if (processor != nullptr)
    {
        const auto& bank = *processor->getState().model.programBank;
        // An entry with fewer programs than channels fills the rest with program 0. Without a
        // processor there is no bank to name programs from, so only the title changes.
        for (int i = 0; i < LibPreview::numChannels; ++i)
            preview->setChannel (i, i < programs.size() ? programs[i] : 0, bank);
    }
    preview->setTitle (WynFile::getItemName (item), false);
}

// A cancelled choice shows no message, as only a failure needs one.
void LibClass::reportLoad (WynFile::ChoiceResult result)
{
    if (result == WynFile::ChoiceResult::failed)
        showMessage ("Not an arrangement library: " + list->getChosenFile().getFileName());
    updateButtons();
}

void LibClass::loadChosen()
{
    list->chooseAndLoadLibrary ([this] (WynFile::ChoiceResult result) { reportLoad (result); });
}

// The follow-up is captured by value, because the chooser's callback may run after this call has
// returned.
void LibClass::saveChosen (std::function<void()> afterSaving)
{
    list->chooseAndSaveLibrary ([this, afterSaving] (WynFile::ChoiceResult result) {
        if (result == WynFile::ChoiceResult::failed)
            showMessage ("Could not save " + list->getChosenFile().getFileName());
        // A cancelled or failed save keeps the list: the user asked for it to be kept.
        if (result == WynFile::ChoiceResult::done && afterSaving)
            afterSaving();
        updateButtons();
    });
}

// The dialogs get the id of the button that opened them, so textInputFinished can tell which
// action is being answered.
void LibClass::libButtonClicked (LibBut*, int id)
{
    const int entry = list->getSelectedItem();
    const bool selected = entry >= 0 && entry < list->getNumItems();
    switch (id)
    {
        case loadId:
            // Asks only if there are unsaved changes to lose. CLEAR ALL below asks whenever the
            // list has rows, changed or not.
            if (list->rows > 0 && list->dirty)
                opener.showQuestion ("Save changes?", "CANCEL", "YES", "NO", loadId);
            else
                loadChosen();
            updateButtons();
            break;
        case saveId:
            saveChosen ({});
            updateButtons();
            break;
        case clearAllId:
            if (list->rows > 0)
                opener.showQuestion ("Save changes?", "CANCEL", "YES", "NO", clearAllId);
            else
                list->clearItems();
            updateButtons();
            break;
        case applyId:
            if (selected && processor != nullptr)
            {
                // The entry's stored block goes to the processor as its current program state, the
                // counterpart of what ADD CURRENT takes from it.
                const auto state = WynFile::arrangementBlob (list->getItem (entry));
                processor->setCurrentProgramStateInformation (state.getData(), (int) state.getSize());
                updateButtons();
            }
            break;
        case renameId:
            if (selected)
            {
                const auto name = WynFile::getItemName (list->getItem (entry));
                opener.showTextEntry ("Rename " + name + ":", name, "CANCEL", "OK", renameId);
            }
            break;
        case deleteId:
            if (selected)
            {
                // The empty third caption leaves no NO answer; the deletion itself waits for OK.
                opener.showQuestion ("Delete " + WynFile::getItemName (list->getItem (entry)) + " ?", "CANCEL", "OK", "", deleteId);
                updateButtons();
            }
            break;
        case addCurrentId:
            opener.showTextEntry ("Arrangement name:", "Untitled", "CANCEL", "OK", addCurrentId);
            break;
        default:
            break;
    }
}

// YES and OK both arrive as okId. CANCEL matches neither branch, so it only closes the panel.
void LibClass::textInputFinished (int dialogId, int buttonId)
{
    // The text is taken before the panel is hidden, and is empty when there is no panel.
    const juce::String text = getPanel() != nullptr ? getPanel()->getText() : juce::String();
    opener.hidePanel();
    if (buttonId == TextInputCont::okId)
    {
        switch (dialogId)
        {
            case renameId:
            {
                // The selection is read again, since it may have changed after the dialog was
                // opened. An empty name keeps the old one.
                const int entry = list->getSelectedItem();
                if (text.isNotEmpty() && entry >= 0 && entry < list->getNumItems())
                {
                    WynFile::renameItem (list->getItem (entry), text);
                    list->repaint();
                    // This makes a later LOAD offer to save the new name first.
                    list->dirty = true;
                }
                updateButtons();
                break;
            }
            case deleteId:
                list->deleteSelectedItem();
                updateButtons();
                break;
            case clearAllId:
                // YES means save first: the list is emptied only once the save is done, so a
                // cancelled chooser loses nothing.
                saveChosen ([this] { list->clearItems(); });
                updateButtons();
                break;
            case addCurrentId:
            {
                // Without a processor the block stays empty and the entry is added with a name but
                // no state.
                juce::MemoryBlock state;
                if (processor != nullptr)
                    processor->getCurrentProgramStateInformation (state);
                list->addItem (text.isEmpty() ? juce::String ("Untitled") : text, state);
                updateButtons();
                break;
            }
            case loadId:
                // The chooser for loading opens only after a completed save, so the two never
                // compete.
                saveChosen ([this] { loadChosen(); });
                updateButtons();
                break;
            default:
                break;
        }
    }
    else if (buttonId == TextInputCont::noId)
    {
        // NO goes ahead without saving. Only the two "Save changes?" questions offer it, so no
        // other dialog is handled here.
        if (dialogId == clearAllId)
        {
            list->clearItems();
            updateButtons();
        }
        else if (dialogId == loadId)
        {
            loadChosen();
            updateButtons();
        }
    }
}
