// The contact sheet's cells of the library pages' pieces: the button, the list and the preview.
#include "browsers/LibBut.h"
#include "browsers/LibPreview.h"
#include "browsers/WynFile.h"
#include "kit/KitSheet.h"

namespace library_sheet_cells
{
// Builds the contact sheet's cells from live components, so each component is brought to a fixed
// state before it is handed over.
const KitSheetRegistrar libraryPieces ("LibBut, WynFile, LibPreview", 80, [] (KitSheetContext&, std::vector<KitSheetCell>& cells) {
    for (const char* caption : { "ADD CURRENT", "OK", "" })
    {
        auto b = std::make_shared<LibBut> (caption, 1, 12.0f);
        b->place (0, 0);
        cells.push_back (componentCell (juce::String ("LibBut \"") + caption + "\"", b));
    }

    auto list = std::make_shared<WynFile> (juce::File());
    list->setListBounds (5 * 34);
    list->loadDefaultLibrary();
    for (int i = 0; i < 5; ++i)
        list->addItem ("Set " + juce::String (i + 1), {});
    // Rows count from 0, so index 1 is the second row, as the cell's caption says.
    list->selectRow (1);
    list->setScrollValue (1);
    // Empties the queue that selecting and scrolling may have filled, so the cell starts with no
    // events waiting.
    list->takePendingEvents();
    cells.push_back (componentCell ("WynFile, scrolled, row 2 selected", list));

    auto preview = std::make_shared<LibPreview>();
    preview->setBounds (0, 0, 280, 520);
    preview->setTitle ("Live Set", false);
    for (int i = 0; i < LibPreview::numChannels; ++i)
    {
        // Steps of 7 give every row its own number: index 3 shows 21.
        preview->numbers[(size_t) i] = LibPreview::programNumberText (i * 7);
        preview->names[(size_t) i] = "Program " + juce::String (i * 7);
        // The remainder keeps categories within 0 to 10; index 11 starts again at 0.
        preview->categories[(size_t) i] = (juce::uint8) (i % 11);
    }
    cells.push_back (componentCell ("LibPreview", preview));
});
} // namespace library_sheet_cells
