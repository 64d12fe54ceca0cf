#pragma once

#include "kit/FeelAndLook.h"
#include "kit/WynResor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

/** The kit-dense 1024 x 798 page that bench_kit_paint repaints. Each source file of
    bench/kitpage/ adds its controls with a KitPageRegistrar, so a new control is benched
    without an edit of the benchmark. */
class KitPage : public juce::Component
{
public:
    static constexpr int pageWidth = 1024, pageHeight = 798;

    using Painter = std::function<void (juce::Graphics&, float scale)>;

    KitPage() { setSize (pageWidth, pageHeight); }

    /** Painted in the order added, under the controls; `scale` is the page's. */
    void addPainter (Painter painter) { painters.push_back (std::move (painter)); }
    /** Places a control for the page's scale, as a page does: scaled bounds, fonts and boxes. */
    using Placer = std::function<void (juce::Component&, float scale)>;

    /** The placer of a control that keeps the bounds it has when first placed at 1.0 and
        scales them at any other scale. */
    static Placer scaledFromHome()
    {
        auto home = std::make_shared<juce::Rectangle<int>>();
        return [home] (juce::Component& placed, float scale) {
            if (home->isEmpty())
                *home = placed.getBounds();
            if (! home->isEmpty())
                placed.setBounds ((home->toFloat() * scale).toNearestInt());
        };
    }

    juce::Component& addControl (std::unique_ptr<juce::Component> control, Placer place = scaledFromHome())
    {
        addChildComponent (*control);
        control->setVisible (true);
        place (*control, layoutScale);
        controls.push_back ({ std::move (control), std::move (place) });
        return *controls.back().component;
    }

    /** One full repaint of the page at `scale` into `g` (laid out again when the scale changes). */
    void paintAt (juce::Graphics& g, float scale)
    {
        if (scale != layoutScale)
        {
            layoutScale = scale;
            for (auto& c : controls)
                c.place (*c.component, scale);
        }
        for (auto& p : painters)
        {
            juce::Graphics::ScopedSaveState save (g);
            p (g, scale);
        }
        for (auto& c : controls)
        {
            juce::Graphics::ScopedSaveState save (g);
            g.setOrigin (c.component->getPosition());
            // As its parent would: a control's fillAll fills the control, not the page.
            g.reduceClipRegion (c.component->getLocalBounds());
            c.component->paintEntireComponent (g, true);
        }
    }

    int numControls() const { return (int) controls.size(); }

private:
    struct Control
    {
        std::unique_ptr<juce::Component> component;
        Placer place;
    };
    std::vector<Painter> painters;
    std::vector<Control> controls;
    float layoutScale = 1.0f;
};

struct KitPageContext
{
    WynResor& resor;
    FeelAndLook& look;
    KitPage& page;
};

struct KitPageSection
{
    const char* name;
    int order; // sections are built by order: the page's background first
    std::function<void (KitPageContext&)> build;
};

std::vector<KitPageSection>& kitPageSections();

struct KitPageRegistrar
{
    KitPageRegistrar (const char* name, int order, std::function<void (KitPageContext&)> build)
    {
        kitPageSections().push_back ({ name, order, std::move (build) });
    }
};
