#pragma once

#include "KitPaintCache.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <utility>
#include <vector>

/** The pieces of the framed panels behind pages and dialogs and of the thin frames, with
    their painters. The page plate is decoded at construction; each frame set on the first
    call of its painter, so that building the link state decodes nothing a page does not
    use; the band and the overlay only while a framed panel is composed. Never shown.
    Message thread only. */
class FeelAndLook : public juce::Component
{
public:
    FeelAndLook();

    /** Composes a framed panel of width x height and draws it at (0, 0); the overlay is
        drawn at the opacity of `colour`. */
    void drawFramedPanel (juce::Graphics& g, int width, int height, juce::Colour colour);
    /** The same panel painted straight into `g` and not kept: for a painter that composes
        it into a picture of its own and keeps only parts of that. */
    void paintFramedPanel (juce::Graphics& g, int width, int height, juce::Colour colour);
    /** A panel in 0xFF161616 with the same frame, no band and no overlay, at (x, y). */
    void drawDarkFramedPanel (juce::Graphics& g, int x, int y, int width, int height);
    /** The same panel painted straight into `g` and not kept: for a painter that composes
        it into a picture of its own, which would otherwise hold it twice. */
    void paintDarkFramedPanel (juce::Graphics& g, int x, int y, int width, int height);
    /** A thin frame around the rectangle (x, y, width, height). */
    void drawThinFrame (juce::Graphics& g, int x, int y, int width, int height);

    /** The framed panel's band (the layer rows draw a part of it) and its top edge strip
        (50 x 7), for pages that copy them; loaded on first use and then kept. */
    const juce::Image& getPanelBand();
    const juce::Image& getPanelTopEdge();

    bool isFramedPanelSetLoaded() const { return framedPanelSetLoaded; }
    bool isThinFrameSetLoaded() const { return thinFrameSetLoaded; }

    // Geometry ---------------------------------------------------------------------------
    /** One image piece: which part of it goes where. */
    struct Piece
    {
        juce::Rectangle<int> source, destination;
        bool operator== (const Piece& o) const { return source == o.source && destination == o.destination; }
    };

    /** The frame of a panel: edges top, bottom, left, right, then the corners top left,
        top right, bottom left, bottom right (sources are the whole pieces). */
    static std::array<Piece, 8> panelFramePieces (int width, int height);
    /** The band's rows, top to bottom, each a part of the 1009 x 114 band stretched to
        width - 10. Nothing when the panel is narrower or lower than 10 pixels. */
    static std::vector<Piece> bandPlan (int width, int height);
    /** The area the band may cover: inside the frame's 5-pixel inset. */
    static juce::Rectangle<int> bandArea (int width, int height);
    enum ThinEdge { thinTop, thinBottom, thinLeft, thinRight };
    /** The corners top left, top right, bottom right, bottom left, and the edges that fit:
        top and bottom need a rectangle wider than 8 pixels, left and right one taller. */
    struct ThinFramePlan
    {
        std::array<Piece, 4> corners;
        std::vector<std::pair<ThinEdge, Piece>> edges;
    };
    static ThinFramePlan thinFramePlan (int x, int y, int width, int height);

    /** The images a framed panel is composed from, in the order of panelFramePieces, then
        the band and the overlay. */
    struct PanelPieces
    {
        std::array<juce::Image, 8> frame;
        juce::Image band, overlay;
    };
    /** An opaque panel painted from `pieces` into `g` over (0, 0, width, height): the frame over
        `fill`, then the band (when `withBand`), then the overlay at `overlayOpacity` (0 for
        none). `g` is clipped to that area. */
    static void paintPanel (juce::Graphics& g, const PanelPieces& pieces, int width, int height, juce::Colour fill,
                            bool withBand, float overlayOpacity);
    /** The fill, the frame and the band of a panel: all but its overlay. */
    static void paintPanelUnder (juce::Graphics& g, const PanelPieces& pieces, int width, int height, juce::Colour fill,
                                 bool withBand);

    static constexpr juce::uint32 darkPanelColour = 0xFF161616;

    /** The 154 x 59 plate that pages draw. */
    juce::Image pagePlate;
    /** The four corners that the panels do not draw (sunken, for insets), once loaded. */
    std::array<juce::Image, 4> sunkenCorners;

    /** Lets the composed panels as large as a page go (the page that shows keeps its own
        face); they are composed again when next drawn. The hub's bar keeps its own. */
    void releasePagePanels() { panels.releaseLargerThan (1 << 17); }

private:
    void loadFramedPanelSet();
    void loadThinFrameSet();

    /** The frame, the same for every panel. */
    PanelPieces panelPieces;
    /** The frame with the band and the overlay, for composing a framed panel. */
    PanelPieces piecesWithBand();
    juce::Image heldBand, heldOverlay;
    std::array<juce::Image, 4> thinCorners; // top left, top right, bottom right, bottom left
    std::array<juce::Image, 4> thinEdges;   // top, bottom, left, right
    bool framedPanelSetLoaded = false;
    bool thinFrameSetLoaded = false;

    /** Composed panels by size and opacity (a page shows few; each is large), and the
        thin frames' stretched edges by length. */
    KitPaintCache panels { 4 };
    KitPaintCache thinEdgePictures { 64 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FeelAndLook)
};
