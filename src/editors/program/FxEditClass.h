#pragma once

#include "kit/LCD_Comp.h"
#include "kit/PendingControlEvents.h"
#include "kit/WynBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

/** The FX edit page (1171) for the chain of one FX slot of a channel: a dark page with an
    empty small display and CLOSE, which posts kind 13 with every other field 0 on its
    pending list. It remembers which chain was asked for and offers no editing. */
class FxEditClass : public juce::Component,
                    public juce::ChangeListener,
                    public wynbutListener,
                    public PendingControlEvents
{
public:
    static constexpr int pageId = 1171;
    static constexpr juce::uint32 pageColour = 0xff191919;
    static inline const juce::Rectangle<int> parkingPlace { -3200, -3000, 50, 50 };

    explicit FxEditClass (MidiCntrState& state);
    ~FxEditClass() override;

    /** Stores channel, slot type (0 insert, 3 AUX 1, 6 AUX 2) and chain, comes to the front,
        makes 1171 the current page and shows itself over the rectangle. */
    void showAt (int channel, int slotType, int x, int y, int width, int height, int chain);
    /** Hides the page and parks it. */
    void hidePage();
    bool isShown() const { return open; }

    /** Where CLOSE stands in a panel rectangle: 70 in from its right edge, 50 up from its bottom. */
    static juce::Rectangle<int> closeBounds (juce::Rectangle<int> panel);

    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    void buttonClicked (WynBut* source, int buttonId) override;
    void resized() override;
    void paint (juce::Graphics& g) override;

    MidiCntrState& state;
    int channel = 0, slotType = 0, chain = 0;
    std::unique_ptr<LCD_Comp> display;
    /** The index of CLOSE in the button list. */
    int closeIndex = 0;
    juce::OwnedArray<WynBut> buttons;
    /** What a resize places CLOSE in: the frame's own bounds. */
    juce::Rectangle<int> panel;

private:
    bool open = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FxEditClass)
};
