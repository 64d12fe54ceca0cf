#pragma once

#include "kit/OrvCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

class MidiCntrState;

/** One value box of a controller row: what it edits (its field, read with the row's index
    combined into it), the last address byte it sends and where it stands (24 high). */
struct RowBoxSpec
{
    const char* caption;
    int parameter, minimum, maximum, displayCode, sent;
    int x, y, width;
};

/** Where a row draws the caption of one box: centred on top of it, or left-aligned d
    pixels left of it. */
struct RowCaption
{
    int box;
    bool onTop;
    int d;
};

/** What a row shows for one mode: the visible boxes (bit i for box i) and the captions
    it draws of them. `listed` is false for a mode whose boxes stay as they are. */
struct RowView
{
    bool listed;
    juce::uint32 visible;
    std::vector<RowCaption> captions;
};

/** What the four controller rows share: a passive row of value boxes over the multi edit
    buffer that one zone's controller, switch or key-trigger entry (or one ribbon section)
    fills, shown by the entry's mode. The boxes send their own edits; the page listens to
    them. Message thread only. */
class ControllerRow : public juce::Component,
                      public juce::ChangeListener,
                      public juce::ChangeBroadcaster
{
public:
    static constexpr int rowHeight = 76, boxHeight = 24;
    static constexpr int modeCode = 382;
    static constexpr juce::uint32 panelColour = 0x44000000, titleColour = 0xffeeeeee, pageFillColour = 0xFF191919;

    /** The view of a mode: a pure function of the class's tables. */
    using ViewOf = RowView (*) (int mode);

    /** The box's caption place (row coordinates), 200 x 12. */
    static juce::Rectangle<int> captionArea (juce::Rectangle<int> box, const RowCaption& caption);

    /** Shows and hides the boxes by mode (a mode equal to the one shown does nothing), asks
        for the zone of box 0's part byte when `request`, and repaints. */
    void updateControlStates (int mode, bool request);
    /** Loads every box from the zone of the multi edit buffer without sending or posting;
        the part bytes become the zone. */
    void refreshValues (int zone);
    /** Places the row at (0, y), width x 76. */
    void setRowBounds (int y, int width);

    /** The view of the mode shown. */
    RowView currentView() const { return viewOf (modeShown); }

    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    void paint (juce::Graphics& g) override;

    MidiCntrState* state;
    juce::String title;
    int index;
    int modeShown = -2;
    int requestedPart = 0;
    juce::OwnedArray<OrvCont> boxes;
    int boxCount = 0;
    float scale = 1.0f;
    int xOrigin = 0;
    juce::Rectangle<int> rowRect;

protected:
    /** `multiplier` combines the index into a box's field (0: the boxes read their own
        parameter, zone 0, and keep part 0). */
    ControllerRow (MidiCntrState* state, const juce::String& title, int index, ViewOf viewOf, int multiplier);

    /** Builds the boxes of the table as hidden children, each sending (5, part, group,
        index, sent) on channel 1 from the object. */
    void buildControls (const RowBoxSpec* table, int count, int objectId, int group);
    /** Appends one hidden box, style 0, 24 high, on channel 1. */
    OrvCont& addRowBox (const RowBoxSpec& spec, int paramId, int objectId, int kind, int address1, int address2);
    void placeRow (int y, int width, int height);

private:
    ViewOf viewOf;
    int multiplier;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControllerRow)
};
