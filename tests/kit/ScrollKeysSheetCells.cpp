// The contact sheet's cells of the scroller in its modes, the label, the key-range strip
// and the side panel.
#include "KitSheet.h"
#include "kit/LscrollClass.h"
#include "kit/WoodSide.h"
#include "kit/WynLabel.h"
#include "kit/ZoneKeyClass.h"

namespace
{
// Style, size and mode are set here in one call, so the position, marks or click mode a caller
// adds afterwards land on a scroller that is already set up.
std::shared_ptr<LscrollClass> sheetScroller (int orientation, int width, int height, int mode)
{
    auto s = std::make_shared<LscrollClass>();
    s->setStyleAndBounds (orientation, 0, 0, width, height, mode);
    return s;
}

// A namespace-scope registrar is constructed during static initialisation, so no call from a test
// is needed. The lambda captures nothing and only appends to the vector it is handed, which keeps
// it independent of the other registrars.
const KitSheetRegistrar scrollers ("LscrollClass", 64, [] (KitSheetContext&, std::vector<KitSheetCell>& cells) {
    auto vertical = sheetScroller (LscrollClass::vertical, 16, 200, LscrollClass::scrollBar);
    vertical->setPosition (30);
    cells.push_back (componentCell ("scroll bar, vertical", vertical));
    auto wide = sheetScroller (LscrollClass::vertical, 36, 200, LscrollClass::scrollBar);
    wide->setPosition (100);
    cells.push_back (componentCell ("vertical, 36 wide, at the end", wide));
    auto horizontal = sheetScroller (LscrollClass::horizontal, 220, 16, LscrollClass::scrollBar);
    horizontal->setPosition (70);
    cells.push_back (componentCell ("scroll bar, horizontal", horizontal));
    // A range bar is given two marks where the scroll bars above are given one position.
    auto range = sheetScroller (LscrollClass::vertical, 20, 127, LscrollClass::rangeBar);
    range->setRangeMarks (40, 60);
    cells.push_back (componentCell ("range bar 40-60", range));
    cells.push_back (componentCell ("drag surface, vertical", sheetScroller (LscrollClass::vertical, 40, 120, LscrollClass::dragSurface)));
    // Shares its mode with the drag surface before it; the click mode and the maximum of 1 are
    // what turn it into the switch of the caption.
    auto toggle = sheetScroller (LscrollClass::horizontal, 120, 30, LscrollClass::dragSurface);
    toggle->clickMode = 2;
    toggle->maximum = 1;
    cells.push_back (componentCell ("switch surface", toggle));
});

const KitSheetRegistrar labels ("WynLabel", 65, [] (KitSheetContext&, std::vector<KitSheetCell>& cells) {
    auto plain = std::make_shared<WynLabel>();
    // An opaque ARGB literal such as 0xFFC8C8C8 is too large for a signed int, so the cast is
    // written out; the bits stay the same.
    plain->setup ("ZONE 1", "Arial", 14.0f, (int) 0xFFC8C8C8, 1, 36);
    plain->setSize (120, 24);
    cells.push_back (componentCell ("transparent, bold", plain));
    auto status = std::make_shared<WynLabel>();
    status->setup ("VX9 LT: ON-LINE", "Arial", 12.0f, (int) 0xFF71ADFF, 0, 36);
    status->setStatusColours();
    status->setSize (180, 22);
    cells.push_back (componentCell ("status colours", status));
});

const KitSheetRegistrar keys ("ZoneKeyClass", 66, [] (KitSheetContext&, std::vector<KitSheetCell>& cells) {
    // The width is given twice, to the constructor and to the bounds. The cells here keep both
    // equal, so change them together.
    auto wide = std::make_shared<ZoneKeyClass> (505, 1);
    wide->setScaledBounds (1.0f, 0, 0, 505, 34);
    wide->setKeyRange (60, 72);
    cells.push_back (componentCell ("505, keys 60-72", wide));
    auto all = std::make_shared<ZoneKeyClass> (505, 2);
    all->setScaledBounds (1.0f, 0, 0, 505, 34);
    all->setKeyRange (0, 127);
    cells.push_back (componentCell ("505, keys 0-127", all));
    auto narrow = std::make_shared<ZoneKeyClass> (341, 1);
    narrow->setScaledBounds (1.0f, 0, 0, 341, 14);
    narrow->setKeyRange (36, 84);
    cells.push_back (componentCell ("341, keys 36-84", narrow));
    auto single = std::make_shared<ZoneKeyClass> (341, 1);
    single->setScaledBounds (1.0f, 0, 0, 341, 14);
    // One key is set in place of a range, to show that marking at the narrow size.
    single->setSingleKey (61);
    cells.push_back (componentCell ("341, key 61", single));
});

const KitSheetRegistrar sides ("WoodSide", 67, [] (KitSheetContext&, std::vector<KitSheetCell>& cells) {
    // The casts give the braced list the element type the loop variable has. Side 0 is captioned
    // left, 1 right.
    for (juce::uint8 side : { (juce::uint8) 0, (juce::uint8) 1 })
    {
        auto panel = std::make_shared<WoodSide> (side);
        panel->setSize (22, 768);
        cells.push_back (componentCell (side == 0 ? "left" : "right", panel));
    }
});
} // namespace
