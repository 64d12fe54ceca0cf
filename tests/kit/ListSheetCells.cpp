// The contact sheet's cells of the list grids, the displays and the favourite button.
#include "KitSheet.h"
#include "ListTestBanks.h"
#include "kit/categoryIconCell.h"
#include "kit/FavBut.h"
#include "kit/LCD_Comp.h"
#include "kit/WynGrid_Prg.h"

#include "VX9Resources.h"

namespace list_sheet_cells
{
// Builds a grid over the factory bank, ready to paint. The bank is a function-local static that is
// never destroyed early, so the grid may keep a reference to it. A negative selectedRow leaves the
// selection alone.
template <typename Grid>
std::shared_ptr<Grid> grid (int selectedRow, int scroll)
{
    auto g = std::make_shared<Grid> (factoryProgramBank());
    g->setDefaultLayout();
    const int widths[] = { 50, 180 };
    // The array is passed with its length; the 2 has to follow if a column is added.
    g->setColumnWidths (widths, 2);
    g->setDefaultColours();
    g->setHomeBounds (0, 310, 544);
    g->setFilter (0, 4);
    g->requestScrollPosition (scroll);
    if (selectedRow >= 0)
        g->selectRowAndNotify (selectedRow);
    // Takes what the set-up calls left pending and drops the result, after the selection so that
    // its notification is included.
    g->takePendingEvents();
    return g;
}

/** A display painted at the sheet's scale through its own scaling. */
KitSheetCell displayCell (const juce::String& caption, std::shared_ptr<LCD_Comp> display)
{
    // Width and height are read here, before any scaling, so the cell gets the size at scale 1.
    // The painter holds a shared pointer, which keeps the display alive until the sheet is drawn.
    // Painting again at another scale doesn't compound, because setPositionAndScale starts from
    // the constructed size.
    display->setVisible (true);
    return { caption, display->getWidth(), display->getHeight(), [display] (juce::Graphics& g, float scale) {
                display->setPositionAndScale (0, 0, scale);
                display->paintEntireComponent (g, true);
            } };
}

// These registrars are constants at namespace scope: constructing them at start-up is what adds
// their cells, and no other call is needed here.
const KitSheetRegistrar grids ("WynGrid, WynGrid_Prg", 30, [] (KitSheetContext&, std::vector<KitSheetCell>& cells) {
    cells.push_back (componentCell ("program grid, factory programs, row 3 selected", grid<WynGrid_Prg> (2, 0)));
    cells.push_back (componentCell ("program grid scrolled to 120, row 125 selected", grid<WynGrid_Prg> (125, 120)));
    cells.push_back (componentCell ("plain grid, no icons", grid<WynGrid> (0, 200)));
});

struct Pair
{
    int category, subCategory;
    const char* name;
};

const KitSheetRegistrar displays ("LCD_Comp, FavBut", 31, [] (KitSheetContext&, std::vector<KitSheetCell>& cells) {
    {
        // Style -1 takes its own size of 216 x 48, so the zeros don't matter.
        auto small = std::make_shared<LCD_Comp> (-1, 0, 0);
        small->setContent (4097, 1, 0, "Concert Grand", "Bank B", "INSERT", "Hall Reverb");
        cells.push_back (displayCell ("small face", small));
        auto editing = std::make_shared<LCD_Comp> (-1, 0, 0);
        editing->setContent (4097, 1, 0, "Concert Grand", "Bank B", "CHAIN", "Hall Reverb");
        editing->lineThreeX = 140;
        // Has to come after setContent, which ends edit mode; the other way round the cell would
        // show 4097 instead of 12.
        editing->showEditNumber (12);
        cells.push_back (displayCell ("small face, typing 12, line 3 at 140", editing));
    }
    // One face per emblem: the pairs that categoryIconCell sends to cells of their own.
    const Pair pairs[] = {
        { 0, 0, "Init Program" },     { 1, 0, "Concert Grand" },    { 1, 2, "Tokyo Grand" },     { 1, 3, "Triple Strike" },
        { 1, 4, "Upright" },          { 2, 0, "Tine Piano" },       { 2, 1, "Suitcase 77" },     { 2, 2, "Stage 73" },
        { 2, 3, "Reed Piano" },       { 3, 0, "Funky Clav" },       { 3, 2, "Baroque" },         { 4, 0, "Full Drawbars" },
        { 4, 2, "Combo Organ" },      { 4, 3, "Twin Combo" },       { 4, 4, "Cathedral" },       { 5, 1, "Warm Strings" },
        { 5, 2, "Glass Pad" },        { 6, 0, "Brass Section" },    { 6, 2, "Solo Flute" },      { 7, 0, "Poly Synth" },
        { 7, 2, "Saw Lead" },         { 7, 3, "Pluck Envelope" },   { 8, 0, "Finger Bass" },     { 8, 1, "Nylon Guitar" },
        { 8, 2, "Clean Electric" },   { 9, 1, "Studio Kit" },       { 9, 2, "Hand Percussion" }, { 10, 0, "Sound Effects" },
        { 11, 1, "FM Bells" },        { 21, 3, "Outside The Sheet" },
    };
    // Numbers the faces by their place in the table, from 1 to 30, so that a face on the sheet can
    // be traced to its row.
    int number = 1;
    for (const auto& p : pairs)
    {
        auto face = std::make_shared<LCD_Comp> (0, 212, 132);
        face->setContent (number++, p.category, p.subCategory, p.name, {}, "LINE 3", "line 4");
        // The caption spells out the column and row the pair maps to, so the picture can be
        // checked against the mapping. The pair 21/3 falls in column 21, beyond the last one
        // drawn.
        const int cell = categoryIconCell (p.category, p.subCategory);
        cells.push_back (displayCell (juce::String (p.category) + "/" + juce::String (p.subCategory) + " -> cell "
                                          + juce::String (categoryCellColumn (cell)) + "," + juce::String (categoryCellRow (cell)),
                                      face));
    }
    auto editing = std::make_shared<LCD_Comp> (0, 212, 103);
    editing->setContent (27, 1, 0, "Piano And Pad", {}, {}, {});
    editing->showEditNumber (4100);
    cells.push_back (displayCell ("style 0, bare face, typing 4100", editing));
    auto multi = std::make_shared<LCD_Comp> (1, 212, 103);
    multi->setContent (12, 0, 0, "Split Stage Setup", {}, {}, {});
    cells.push_back (displayCell ("style 1 (multis)", multi));
    auto chain = std::make_shared<LCD_Comp> (2, 212, 103);
    chain->setContent (117, 0, 0, "Hall And Chorus", {}, {}, {});
    cells.push_back (displayCell ("style 2 (FX chains)", chain));

    auto favourite = std::make_shared<FavBut>();
    favourite->setSlot (31, 2, "Suitcase 77", "Ch. 1", 0, "E. PIANO");
    cells.push_back (componentCell ("favourite button", favourite));
    auto multiFavourite = std::make_shared<FavBut>();
    // The fifth argument is 1 for the multi, where the program and the empty slot pass 0.
    multiFavourite->setSlot (5, 0, "Layered Setup", {}, 1, {});
    cells.push_back (componentCell ("favourite button, a multi", multiFavourite));
    // An empty slot is a black box: shown on the popup's grey so that it can be seen.
    auto emptySlot = std::make_shared<FavBut>();
    emptySlot->setSlot (0, 0, {}, {}, 0, {});
    emptySlot->setVisible (true);
    // The button is painted at its natural size, so the scale is set as a transform, and first, so
    // that the grey and the 4 pixel margin scale too.
    cells.push_back ({ "favourite button, empty slot", 222, 113, [emptySlot] (juce::Graphics& g, float scale) {
                          g.addTransform (juce::AffineTransform::scale (scale));
                          g.fillAll (juce::Colour (0xFF2A2D31));
                          g.setOrigin (4, 4);
                          // Local bounds count from the origin just moved, so the clip has to
                          // follow setOrigin. It keeps the button's painting off the grey margin.
                          g.reduceClipRegion (emptySlot->getLocalBounds());
                          emptySlot->paintEntireComponent (g, true);
                      } });
});

const KitSheetRegistrar icons ("Category icons", 32, [] (KitSheetContext&, std::vector<KitSheetCell>& cells) {
    cells.push_back ({ "the icon sheet, 21 x 5 cells", 1054, 126, [] (juce::Graphics& g, float scale) {
                          const auto sheet = juce::ImageCache::getFromMemory (VX9Resources::CategoryIcons_png, VX9Resources::CategoryIcons_pngSize);
                          g.fillAll (juce::Colour (0xFF2A2D31));
                          // No transform is set here: the destination size carries the scale,
                          // while the source stays the whole 1054 x 126 sheet in its own pixels.
                          g.drawImage (sheet, 0, 0, (int) (1054 * scale), (int) (126 * scale), 0, 0, 1054, 126);
                      } });
});
} // namespace list_sheet_cells
using namespace list_sheet_cells;
