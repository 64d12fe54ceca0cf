#pragma once

#include "SelectorFrame.h"

/** The FX chain selector (117) for one FX slot of a channel (0 insert, 3 AUX 1, 6 AUX 2):
    the FX chain bank as a list, filtered by effect category, and the chosen chain on the
    display. Its list's events carry the slot type as group; CLOSE posts 13. */
class FxcSelClass : public SelectorFrame
{
public:
    static constexpr int categoryCount = 18;
    static const SelectorLayout selectorLayout;

    explicit FxcSelClass (MidiCntrState& state);

    /** Stores the slot type and builds a new list on the FX chain bank. */
    void initGrid (int slotType);
    /** Mode 2 lists the chains filed under the category button's caption. */
    void setFilter (int mode, int value) override;
    /** Stores channel, slot and chain, shows the selector and writes the slot caption. */
    void showAt (int channel, int slotType, int x, int y, int height, int chain, int width);
    /** Always keeps the chain; the display shows it only for the stored channel and slot. */
    void showSlotCaption (int channel, int slotType, int chain);

    void resized() override;

    /** "Ch. " with the channel (1-16) and the slot's name. */
    static juce::String slotCaption (int channel, int slotType);
    static juce::Rectangle<int> categoryButtonBounds (int category);

    int channel = 0, slotType = 0, chainNumber = 0;
    int listSlotType = 0;
    // Indexes into the command and filter lists.
    static constexpr int closeIndex = 0, selectNoneIndex = 1, allIndex = categoryCount;

protected:
    void commandClicked (int index) override;

private:
    static constexpr juce::Point<int> closeAt { 790, 500 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FxcSelClass)
};
