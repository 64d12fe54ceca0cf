#pragma once

#include "kit/FeelAndLook.h"
#include "kit/WynResor.h"
#include "link/MidiCntrState.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

/** The kit's contact sheet: every control in every style and state, painted at scale 1.0
    and 1.5 into build/artefacts/kit-sheet.png and kit-sheet-scale-1.5.png. Each test source file registers its own
    section with a KitSheetRegistrar, so a new control adds a file, not an edit. */
struct KitSheetContext
{
    WynResor& resor;
    FeelAndLook& look;
};

/** One captioned cell: `paint` draws into (0, 0, width * scale, height * scale). */
struct KitSheetCell
{
    juce::String caption;
    int width;
    int height;
    std::function<void (juce::Graphics&, float scale)> paint;
};

using KitSheetSection = std::function<void (KitSheetContext&, std::vector<KitSheetCell>&)>;

struct KitSheetEntry
{
    juce::String title;
    int order; // sections are laid out by order, then title
    KitSheetSection build;
};

std::vector<KitSheetEntry>& kitSheetSections();

struct KitSheetRegistrar
{
    KitSheetRegistrar (const juce::String& title, int order, KitSheetSection build)
    {
        kitSheetSections().push_back ({ title, order, std::move (build) });
    }
};

/** A cell that paints a component (kept alive by the cell) at the given scale. */
inline KitSheetCell componentCell (const juce::String& caption, std::shared_ptr<juce::Component> component)
{
    component->setVisible (true);
    const int w = component->getWidth(), h = component->getHeight();
    return { caption, w, h, [component] (juce::Graphics& g, float scale) {
                g.addTransform (juce::AffineTransform::scale (scale));
                component->paintEntireComponent (g, true);
            } };
}

/** One link state for the value boxes of a sheet, alive while any of its cells is. */
inline std::shared_ptr<MidiCntrState> kitSheetState()
{
    static std::weak_ptr<MidiCntrState> shared;
    auto state = shared.lock();
    if (state == nullptr)
    {
        state = std::shared_ptr<MidiCntrState> (new MidiCntrState(), [] (MidiCntrState* s) {
            s->saveStateAndClosePorts();
            delete s;
        });
        shared = state;
    }
    return state;
}
