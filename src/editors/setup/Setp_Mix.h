#pragma once

#include "SetupPage.h"
#include "kit/LscrollClass.h"

#include <array>
#include <memory>

/** The setup editor's Mix page: a strip per zone (status, program, volume, pan,
    transpose), four strips at a time with a page bar beyond four zones. Every edit also
    goes into the multi edit buffer. Strip k's boxes address zone k for good. */
class Setp_Mix : public SetupPage
{
public:
    enum Column { status, volume, pan, programAssign, transpose, columnCount };
    static constexpr int strips = 16, stripsShown = 4, slotPitch = 200, hiddenX = -200;
    static const SetupBoxSpec table[columnCount];

    static constexpr int panelHeight = 488;

    explicit Setp_Mix (MidiCntrState* state);
    ~Setp_Mix() override;

    /** Loads the strips of the zones the setup has; the others show only their Status. Lays
        out page 0 and shows the page bar beyond four zones. Sends and posts nothing. */
    void refresh();
    /** Shows strips 4 p to 4 p + 3. */
    void layOutPage (int p);

    OrvCont& boxAt (int column, int strip) const { return *columns[(size_t) column][(size_t) strip]; }
    OrvCont* getChooserBox() const override;

    /** Group frame and title area of display slot j. */
    static juce::Rectangle<int> slotFrame (int j) { return { 30 + slotPitch * j, 100, 180, 342 }; }
    static juce::Rectangle<int> slotTitleArea (int j) { return { 30 + slotPitch * j, 16, 180, 14 }; }

    int chooserColumn = -1;
    /** One list per column, strip k at index k (the boxes themselves are in `boxes`). */
    std::array<std::array<OrvCont*, strips>, columnCount> columns {};
    int page = 0;
    std::unique_ptr<LscrollClass> pageBar;

private:
    void paintPanel (juce::Graphics& g) override;
    int panelKey() const override { return page; }
    void boxBroadcast (int index) override;
    void boxEdited (int index) override;
    void chooserRequested (int index) override;
    void otherBroadcast (juce::ChangeBroadcaster* source) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Mix)
};
