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
    /** A control with its bounds at scale 1.0. */
    juce::Component& addControl (std::unique_ptr<juce::Component> control)
    {
        addChildComponent (*control);
        control->setVisible (true);
        controls.push_back (std::move (control));
        return *controls.back();
    }

    /** One full repaint of the page at `scale` into `g`. */
    void paintAt (juce::Graphics& g, float scale)
    {
        for (auto& p : painters)
        {
            juce::Graphics::ScopedSaveState save (g);
            p (g, scale);
        }
        for (auto& c : controls)
        {
            juce::Graphics::ScopedSaveState save (g);
            g.addTransform (juce::AffineTransform::translation ((float) c->getX(), (float) c->getY()).scaled (scale));
            // As its parent would: a control's fillAll fills the control, not the page.
            g.reduceClipRegion (c->getLocalBounds());
            c->paintEntireComponent (g, true);
        }
    }

    int numControls() const { return (int) controls.size(); }

private:
    std::vector<Painter> painters;
    std::vector<std::unique_ptr<juce::Component>> controls;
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
