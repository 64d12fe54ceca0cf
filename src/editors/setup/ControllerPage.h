#pragma once

#include "ControllerRow.h"
#include "SetupPage.h"
#include "kit/LscrollClass.h"

#include <iterator>
#include <memory>

/** What the controller pages share: a column of controller rows for the zone being
    edited, 76 pixels apart, with a scroller beside them when they do not fit. The page
    listens to every box of every row: a value-chooser request (19) or a press (18) goes up
    to the frame with the requesting box, and an edited Mode box shows the boxes of its new
    mode and asks for the zone. Message thread only. */
class ControllerPage : public SetupPage
{
public:
    enum class RowClass { slider, switcher, key, ribbon };
    struct RowSpec
    {
        const char* title;
        int index;
    };
    /** A scroller's maximum, wheel step and position factor; maximum 0: no scroller. */
    struct ScrollSpec
    {
        int maximum, wheelStep, factor;
    };
    static constexpr int rowPitch = 76, fullWidth = 840, scrolledWidth = 780;
    static juce::Rectangle<int> scrollerArea() { return { 795, 10, 44, 460 }; }

    ~ControllerPage() override;

    /** The page at its place in the frame, the rows stacked from the top. */
    virtual void placeOnFrame();
    /** Every row, in order, from the zone. */
    virtual void refreshValues (int zone);

    /** The offset the rows settle at after a scroller's release: the nearest multiple of a
        row, half a row going to the lower one. */
    static int snappedOffset (int raw);
    /** Moves row i to (0, 76 i - offset). */
    void scrollEditors (int offset);

    OrvCont* getChooserBox() const override;
    /** The box with that index in the row with that index, or null. */
    OrvCont* boxAt (int row, int box) const;

    juce::OwnedArray<ControllerRow> rows;
    int rowCount = 0;
    std::unique_ptr<LscrollClass> scroller;
    int scrollOffset = 0;
    int positionFactor = 1;
    int requestingRow = -1, requestingBox = -1;

protected:
    ControllerPage (MidiCntrState* state, RowClass rowClass, const RowSpec* specs, int count, ScrollSpec scroll);
    /** Builds the rows of a page of key triggers, titled "Key 1" on. */
    ControllerPage (MidiCntrState* state, int firstKeyTrigger, int count, ScrollSpec scroll);

    void addRow (ControllerRow* row);
    /** The box messages of a row: passes a request up, or reacts to an edit. */
    void rowBoxBroadcast (int row, int box);

    void otherBroadcast (juce::ChangeBroadcaster* source) override;
    void paintPanel (juce::Graphics&) override {}
    int panelKey() const override { return 0; }

private:
    void buildScroller (ScrollSpec scroll);
    /** On a scrolling page, shows the rows that reach into the page's area and hides the rest. */
    void showRowsInView();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControllerPage)
};
