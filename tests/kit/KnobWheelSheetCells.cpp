// The contact sheet's cells of the big dial, the wheels, the level meters and the channel
// controller strip.
#include "KitSheet.h"
#include "kit/BigKnob.h"
#include "kit/ChannelCntrClass.h"
#include "kit/Vu_Meter.h"
#include "kit/WheelCnt.h"

namespace
{
const KitSheetRegistrar dials ("BigKnob", 60, [] (KitSheetContext& c, std::vector<KitSheetCell>& cells) {
    for (int v : { 0, 8, 17, 26, 34 })
    {
        auto knob = std::make_shared<BigKnob>();
        knob->setValue (v);
        cells.push_back (componentCell ("value " + juce::String (v), knob));
    }
    auto onPage = std::make_shared<BigKnob>();
    // The image is created without clearing, so its pixels count as undefined until
    // drawFramedPanel has covered the full 200 x 200. The inner scope ends the Graphics before the
    // page is handed to the dial.
    juce::Image page (juce::Image::RGB, 200, 200, false);
    {
        juce::Graphics g (page);
        c.look.drawFramedPanel (g, 200, 200, juce::Colours::black);
    }
    onPage->setBackgroundFrom (page);
    onPage->setValue (12);
    cells.push_back (componentCell ("on its page's background", onPage));
});

const KitSheetRegistrar wheels ("WheelCnt", 61, [] (KitSheetContext&, std::vector<KitSheetCell>& cells) {
    for (int v : { 0, 64, 127 })
    {
        auto wheel = std::make_shared<WheelCnt> (v, v == 64);
        wheel->setBoundsF (0.0f, 0.0f, 33.0f, 132.0f);
        cells.push_back (componentCell ("value " + juce::String (v), wheel));
    }
    auto full = std::make_shared<WheelCnt> (96, false);
    // At 260 high this wheel matches the listed height of WheelStrip_png, while the cells above
    // show it at about half that size.
    full->setBoundsF (0.0f, 0.0f, 65.0f, 260.0f);
    cells.push_back (componentCell ("96, full size", full));
});

const KitSheetRegistrar meters ("Vu_Meter", 62, [] (KitSheetContext&, std::vector<KitSheetCell>& cells) {
    for (int level : { 0, 60, 127 })
    {
        auto meter = std::make_shared<Vu_Meter>();
        meter->setSize (5, 109);
        meter->setLevel (level);
        // Stopped after setLevel, so that no timer callback can change the level between building
        // the cell and painting it.
        meter->stopTimer();
        cells.push_back (componentCell ("level " + juce::String (level), meter));
    }
});

const KitSheetRegistrar strips ("ChannelCntrClass", 63, [] (KitSheetContext&, std::vector<KitSheetCell>& cells) {
    auto idle = std::make_shared<ChannelCntrClass> (0);
    // componentCell reads width and height straight away, so the strip needs its bounds before
    // that call.
    idle->setScaledPosition (1.0f, 0, 0);
    cells.push_back (componentCell ("channel 1 at rest", idle));

    // The constructor counts channels from 0, so 9 is the strip captioned as channel 10.
    auto busy = std::make_shared<ChannelCntrClass> (9);
    busy->setScaledPosition (1.0f, 0, 0);
    const int bars[] = { 127, 100, 64, 20, 1 };
    // Controllers 4 to 8 get the five values in turn: 127 goes to 4, 64 to 6 and 1, the smallest
    // value above zero, to 8.
    for (int i = 0; i < 5; ++i)
        busy->setControllerValue (4 + i, (juce::uint8) bars[i]);
    busy->setControllerValue (ChannelCntrClass::pitchWheel, 110);
    busy->setControllerValue (ChannelCntrClass::modulationWheel, 40);
    cells.push_back (componentCell ("channel 10 playing", busy));
});
} // namespace
