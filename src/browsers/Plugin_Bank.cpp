/*
 * Manages the slots of the arrangement bank inside the processor's state: loading and saving
 * files, renaming, applying a slot and storing the live state in one. Commands start in
 * libButtonClicked; those that need a file or a name finish later, in a chooser callback or in
 * textInputFinished. Each path then refreshes what it may have changed. Without a processor there
 * is no bank, and the commands do nothing.
 */
#include "Plugin_Bank.h"

#include "link/FileMan.h"
#include "link/PlugLTAudioProcessor.h"
#include "link/PresetFiles.h"

#include <iterator>

namespace
{
// The row order is shared with BankButtonIndex and with the heights in buttonPlace, so all three
// must change together.
constexpr ArrangementPage::ButtonRow bankPageButtons[] = {
    { "LOAD BANK", Plugin_Bank::loadBankId },     { "SAVE BANK", Plugin_Bank::saveBankId },
    { "APPLY", Plugin_Bank::applyId },            { "RENAME", Plugin_Bank::renameId },
    { "SET CURRENT", Plugin_Bank::setCurrentId }, { "LOAD PRESET", Plugin_Bank::loadPresetId },
    { "SAVE PRESET", Plugin_Bank::savePresetId },
};
enum BankButtonIndex { loadBankIndex, saveBankIndex, applyIndex, renameIndex, setCurrentIndex, loadPresetIndex, savePresetIndex };

/** The kinds of the file chooser: below 100 the open titles. */
constexpr int bankOpenKind = 10, bankSaveKind = 110, presetOpenKind = 11, presetSaveKind = 111;
} // namespace

Plugin_Bank::Plugin_Bank (PlugLTAudioProcessor* processorToUse)
    : ArrangementPage (std::make_unique<Plugin_File> (processorToUse)), processor (processorToUse)
{
    addButtons (bankPageButtons, (int) std::size (bankPageButtons), false);
    setSize (500, 600);
    updateButtons();
}

PlugBank* Plugin_Bank::bank() const
{
    return processor != nullptr ? &processor->getState().arrangementBank : nullptr;
}

juce::Point<int> Plugin_Bank::buttonPlace (int index, int w, int h)
{
    // Two groups: four buttons hang from the top and three from the bottom. In a page 528 high,
    // APPLY is at 448, RENAME at 388 and SET CURRENT at 348. An index outside the table gets
    // height 0.
    const int ys[] = { 10, 50, h - 80, h - 140, h - 180, 90, 130 };
    return { w - 120, index >= 0 && index < 7 ? ys[index] : 0 };
}

void Plugin_Bank::updateButtons()
{
    const bool selected = getList().getSelectedSlot() > -1;
    setButtonVisible (loadBankIndex, true);
    setButtonVisible (saveBankIndex, list->rows > 0);
    for (int index : { applyIndex, renameIndex, setCurrentIndex, loadPresetIndex, savePresetIndex })
        setButtonVisible (index, selected);
    // Refreshing the buttons also hides the preview, so a caller that wants it shown must call
    // showPreview afterwards.
    preview->setTitle ("", true);
}

void Plugin_Bank::showPreview()
{
    const int slot = getList().getSelectedSlot();
    auto* b = bank();
    if (slot < 0 || b == nullptr)
        return;
    preview->setBounds (list->getX() + list->getWidth() + 10, list->getY(), 340, 520);
    // Read straight from the slot's record: looking at a slot must not make it the
    // bank's current record, which SET CURRENT and the host's program chunk start from.
    const auto programs = LibPreview::readRecordPrograms (b->getRecord (slot));
    const auto& programBank = *processor->getState().model.programBank;
    // A record too short to read gives an empty list, and every channel then shows program 0.
    for (int i = 0; i < LibPreview::numChannels; ++i)
        preview->setChannel (i, i < programs.size() ? programs[i] : 0, programBank);
    preview->setTitle (b->getRecordName (slot), false);
}

void Plugin_Bank::reportSave (bool written, const juce::File& file)
{
    // Only a successful write clears the dirty mark; a failed one leaves it and names the file.
    if (written)
        list->dirty = false;
    else
        opener.showMessage ("Could not save " + file.getFileName());
}

void Plugin_Bank::libButtonClicked (LibBut*, int id)
{
    auto* b = bank();
    if (b == nullptr)
        return;
    const int slot = getList().getSelectedSlot();
    // Loading and saving the whole bank are the only commands that work without a selected slot.
    if (slot < 0 && id != loadBankId && id != saveBankId)
        return;

    switch (id)
    {
        case loadBankId:
            // A file that is no bank changes nothing, and nothing is said.
            chooser.browse (FileMan::openMode, bankOpenKind, {}, [this, b] (bool chosen) {
                if (chosen && PresetFiles::readBankPresetFile (*b, chooser.getChosenFile()))
                {
                    list->dirty = false;
                    list->repaint();
                }
                updateButtons();
            });
            break;
        case saveBankId:
            chooser.browse (FileMan::saveMode, bankSaveKind, "Untitled", [this, b] (bool chosen) {
                if (chosen)
                    reportSave (PresetFiles::writeBankPresetFile (*b, chooser.getChosenFile(), PresetFiles::fxbForm), chooser.getChosenFile());
                updateButtons();
            });
            break;
        case applyId:
            processor->setCurrentProgram (slot);
            break;
        case renameId:
        {
            const auto name = b->getRecordName (slot).trim();
            // The button id doubles as the dialog id, which tells textInputFinished what the text
            // is for.
            opener.showTextEntry ("Rename " + name + ":", name, "CANCEL", "OK", renameId);
            break;
        }
        case setCurrentId:
        {
            auto name = b->getRecordName (slot);
            // An empty name or one starting with "---" is not offered as a suggestion; the dialog
            // starts with "Untitled" instead.
            if (name.isEmpty() || name.startsWith ("---"))
                name = "Untitled";
            opener.showTextEntry ("Arrangement name: ", name, "CANCEL", "OK", setCurrentId);
            break;
        }
        case loadPresetId:
            // Stored only: the slot reaches the instrument when it is applied.
            chooser.browse (FileMan::openMode, presetOpenKind, {}, [this, b, slot] (bool chosen) {
                // The slot is the one selected at the click, even if the selection moves while the
                // chooser is open.
                if (chosen && PresetFiles::readProgramPresetFile (*b, chooser.getChosenFile(), slot))
                {
                    list->dirty = false;
                    list->repaint();
                }
                // Runs after a cancel or a failed read too, and follows the selection as it is
                // now.
                showPreview();
            });
            break;
        case savePresetId:
            chooser.browse (FileMan::saveMode, presetSaveKind, b->getRecordName (slot).trim(), [this, b, slot] (bool chosen) {
                if (chosen)
                    reportSave (PresetFiles::writeProgramPresetFile (*b, chooser.getChosenFile(), slot), chooser.getChosenFile());
            });
            break;
        default:
            break;
    }
}

void Plugin_Bank::textInputFinished (int dialogId, int buttonId)
{
    // The text is taken before the panel is hidden, and is empty when there is no panel.
    const juce::String text = getPanel() != nullptr ? getPanel()->getText() : juce::String();
    opener.hidePanel();
    auto* b = bank();
    const int slot = getList().getSelectedSlot();
    // The slot is read when the dialog ends, not when it was opened, so the result goes to the
    // slot selected now.
    if (buttonId != TextInputCont::okId || b == nullptr || slot < 0)
        return;

    if (dialogId == renameId)
    {
        // An empty text leaves the old name here, whereas SET CURRENT below turns it into
        // "Untitled".
        if (text.isNotEmpty())
            b->setRecordName (slot, text);
    }
    else if (dialogId == setCurrentId)
    {
        // The slot's whole record is replaced by one made from the live state, not just its name.
        b->setRecord (slot, processor->makeRecordFromLiveState (slot, text.isEmpty() ? juce::String ("Untitled") : text));
    }
    else
    {
        return;
    }
    list->repaint();
    updateButtons();
    // Must come last, because updateButtons has just hidden the preview.
    showPreview();
}
