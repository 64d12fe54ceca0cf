// The page's background and the base kit: framed panel, header labels, thin frames, a
// field of push buttons and knob and badge cells.
#include "../KitPage.h"
#include "kit/HeaderLabel.h"
#include "kit/WynBut.h"

namespace
{
// The page's build sorts its sections by this number, so 0 puts the background painter in ahead of
// the sections numbered 10 and 30.
const KitPageRegistrar pageBackground ("framed panel", 0, [] (KitPageContext& c) {
    // The context is a local of the page's build and is gone by the time of a paint, so the
    // painter captures the look and not c.
    c.page.addPainter ([&look = c.look] (juce::Graphics& g, float scale) {
        look.drawFramedPanel (g, (int) (KitPage::pageWidth * scale), (int) (KitPage::pageHeight * scale), juce::Colours::black);
    });
});

const KitPageRegistrar baseKitControls ("base kit", 10, [] (KitPageContext& c) {
    c.page.addPainter ([] (juce::Graphics& g, float scale) {
        // With the scale in the transform, the coordinates below stay in page units: the fourth
        // label runs from 770 to 1000 and lands at 1155 to 1500 at scale 1.5. The other painters
        // pass scaled pixels or the scale itself.
        g.addTransform (juce::AffineTransform::scale (scale));
        for (int i = 0; i < 4; ++i)
            drawHeaderLabel (g, 20 + 250 * i, 16, 230, "SECTION " + juce::String (i + 1));
    });
    c.page.addPainter ([&look = c.look] (juce::Graphics& g, float scale) {
        for (int i = 0; i < 4; ++i)
            look.drawThinFrame (g, (int) ((28 + 250 * i) * scale), (int) (48 * scale), (int) (214 * scale), (int) (170 * scale));
        look.drawThinFrame (g, (int) (28 * scale), (int) (250 * scale), (int) (964 * scale), (int) (150 * scale));
    });
    c.page.addPainter ([&resor = c.resor] (juce::Graphics& g, float scale) {
        for (int i = 0; i < 16; ++i)
        {
            // The remainder keeps the position within 0 to 54: knob 8 gives 56 % 55 = 1.
            resor.drawKnob (g, 30 + 60 * i, 280, (i * 7) % 55, i % 2 == 1, scale);
            resor.drawKnob (g, 30 + 60 * i, 350, (i * 11) % 55, i % 2 == 0, scale);
        }
        for (int i = 0; i < 16; ++i)
            resor.drawBadge (g, (int) ((34 + 60 * i) * scale), 420, i % 3 == 0, scale);
    });
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 8; ++column)
        {
            auto button = std::make_unique<WynBut> ("BUTTON " + juce::String (row * 8 + column + 1), 0, false, 12.0f, 20);
            button->setToggleState ((row + column) % 5 == 0);
            const int x = 30 + 122 * column, y = 470 + 34 * row;
            // The cast holds because the control handed over here is a WynBut.
            c.page.addControl (std::move (button), [x, y] (juce::Component& component, float scale) {
                auto& b = static_cast<WynBut&> (component);
                // The font and box heights are given at construction for scale 1.0, so they must
                // follow the bounds: 12 and 20 become 18 and 30 at 1.5.
                b.fontHeight = 12.0f * scale;
                b.boxHeight = (int) (20.0f * scale);
                b.setHomeBounds ((int) ((float) x * scale), (int) ((float) y * scale), (int) (110.0f * scale), (int) (24.0f * scale));
            });
        }
});
} // namespace
