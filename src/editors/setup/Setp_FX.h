#pragma once

#include "SetupPage.h"
#include "kit/LscrollClass.h"

#include <memory>

/** The setup editor's Multi FX page: per zone (one column each) the FX allocation and the
    AUX 1 and AUX 2 values, and the AUX 1 and AUX 2 override, chain and modulation. Eight
    columns show at a time; from eight zones on a switch-like bar picks the half. Which
    columns show is fixed when the page is built. Its edits go to the instrument only. */
class Setp_FX : public SetupPage
{
public:
    static constexpr int columns = 16, columnsShown = 8, columnPitch = 98, hiddenX = -200;
    /** The rows of 16 and the two blocks of three, in the order of the box list. */
    enum Row { allocation, aux1Row, thirdRow, aux1Block, aux2Row, fifthRow, aux2Block, rowCount };
    /** Where each row starts in the box list. */
    static const int rowStart[rowCount];
    enum BlockBox { overrideBox, chainBox, modulationBox, blockSize };
    static constexpr int boxCount = 5 * columns + 2 * blockSize;

    static constexpr int panelHeight = 488;
    /** An address burst carries at most this. */
    static constexpr int maximumChain = 8191;

    explicit Setp_FX (MidiCntrState* state);
    ~Setp_FX() override;

    /** Loads the six AUX boxes for zone 0 and, for each zone the setup has, that zone's
        column of every row. Which columns show does not change. Sends and posts nothing. */
    void refresh();
    /** Shows columns 8-15 (true) or 0-7 (false) in their places, the others left of the page. */
    void showHalf (bool second);

    OrvCont& boxAt (Row row, int column) const { return *boxes[rowStart[row] + column]; }
    /** The x of column k's box of the row in display slot j. */
    static float slotX (Row row, int j);
    /** The columns built visible: the zones the setup had when the page was built. */
    int getShownColumns() const { return shownColumns; }

    /** Group frames of the allocation row and of the two AUX blocks with their rows. */
    static juce::Rectangle<int> groupFrame (int i);

    bool secondHalf = false;
    std::unique_ptr<LscrollClass> columnBar;

private:
    static bool isColumnRow (Row row) { return row != aux1Block && row != aux2Block; }

    void paintPanel (juce::Graphics& g) override;
    int panelKey() const override { return secondHalf ? 1 : 0; }
    void otherBroadcast (juce::ChangeBroadcaster* source) override;

    int shownColumns = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_FX)
};
