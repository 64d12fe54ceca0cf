// The contact sheet's cells of the keyboard drawer's keys and octave strip and of the
// mixer's program slots.
#include "kit/KitSheet.h"
#include "shell/NameSlot.h"
#include "shell/OctaveKeyClass.h"
#include "shell/PianoKey.h"

namespace
{
/** The sheet's link, held before the key that plays on it is built. */
struct SheetKeyLink
{
    std::shared_ptr<MidiCntrState> link = kitSheetState();
};

/** A key that keeps the sheet's link alive as long as it is drawn. */
struct SheetKey : SheetKeyLink, PianoKey
{
    SheetKey (int type, bool down) : PianoKey (link.get())
    {
        setup (type, type == black ? 1 : 0, 0, 0);
        if (down)
            press (241);
    }
    ~SheetKey() override { release(); }
};

const KitSheetRegistrar drawerKeys ("PianoKey", 80, [] (KitSheetContext&, std::vector<KitSheetCell>& cells) {
    cells.push_back (componentCell ("white, up", std::make_shared<SheetKey> (PianoKey::white, false)));
    cells.push_back (componentCell ("white, down", std::make_shared<SheetKey> (PianoKey::white, true)));
    cells.push_back (componentCell ("black, up", std::make_shared<SheetKey> (PianoKey::black, false)));
    cells.push_back (componentCell ("black, down", std::make_shared<SheetKey> (PianoKey::black, true)));
});

const KitSheetRegistrar octaveStrips ("OctaveKeyClass", 81, [] (KitSheetContext&, std::vector<KitSheetCell>& cells) {
    for (int octave : { 0, 3, 9 })
    {
        auto strip = std::make_shared<OctaveKeyClass>();
        strip->setScale (1.2f);
        strip->setNote (12 * octave);
        cells.push_back (componentCell ("octave " + juce::String (octave) + ", scale 1.2", strip));
    }
});

const KitSheetRegistrar programSlots ("NameSlot", 82, [] (KitSheetContext&, std::vector<KitSheetCell>& cells) {
    auto button = std::make_shared<NameSlot> (NameSlot::channelButton, 0);
    button->setSize (58, 44);
    cells.push_back (componentCell ("channel button", button));
    auto pressed = std::make_shared<NameSlot> (NameSlot::channelButton, 1);
    pressed->setSize (58, 44);
    pressed->setNumberAndName ("0127", "Warm Analog Pad     ");
    pressed->pressed = true;
    cells.push_back (componentCell ("pressed, a long name", pressed));
    auto category = std::make_shared<NameSlot> (NameSlot::categorySlot, 0);
    category->setSize (58, 16);
    category->setCaption ("STRINGS/PAD");
    cells.push_back (componentCell ("category slot", category));
});
} // namespace
