#pragma once

#include "TypedListenerList.h"
#include "WynGrid.h"
#include "PrGridListener.h"

/** The program list: the list grid with a category icon in every row, the event group
    fixed at 11 (so bits 16-31 of its events read 0xB0 + channel), and a double-click that
    goes straight to its PrGridListeners (code 15 and the selected program number) instead
    of the pending list. Message thread only. */
class WynGrid_Prg : public WynGrid
{
public:
    static constexpr int programGroup = 11;
    static constexpr int editCode = 15;

    /** The program bank is not owned and must outlive the grid. */
    explicit WynGrid_Prg (const ObjBank& programBank);

    /** The channel of its events, and group 11. */
    void setEventChannel (int newChannel);
    /** Home rectangle (0, 0, 310, 544); also the bounds. */
    void setDefaultBounds();
    /** Bounds at the home rectangle moved by (40, 24). */
    void moveToInset();
    /** Add-if-absent under the grid's lock; listeners are not owned. */
    void addListener (PrGridListener* listener);

    /** Where a category pair's icon lies in the icon sheet: 49 x 24 at
        (column * 50, row * 25) of categoryIconCell. */
    static juce::Rectangle<int> iconSource (int category, int subCategory);
    /** Where a row's icon goes: (first column width + 10, y + 7). */
    juce::Rectangle<int> iconDestination (int y) const;

    juce::Image categoryIcons; // 1054 x 126

protected:
    void paintRowExtras (juce::Graphics& g, int objectNumber, int y) override;
    void rowDoubleClicked() override;

private:
    TypedListenerList<PrGridListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WynGrid_Prg)
};
