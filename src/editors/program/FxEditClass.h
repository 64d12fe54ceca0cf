#pragma once

#include "kit/LCD_Comp.h"
#include "kit/PendingControlEvents.h"
#include "kit/WynBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

/** The FX edit page (1171) for the chain of one FX slot of a channel: a dark page with a
    small display and CLOSE, which posts kind 13 (group 0) on its pending list. */
class FxEditClass : public juce::Component,
                    public wynbutListener,
                    public PendingControlEvents
{
public:
    explicit FxEditClass (MidiCntrState& state);

    /** Stores the three values, comes to the front, makes 1171 current and shows itself. */
    void showAt (int slotType, int channel, int chain, int x, int y, int width, int height);
    void hidePage();
    bool isShown() const { return open; }

    void buttonClicked (WynBut* source, int buttonId) override;
    void resized() override;
    void paint (juce::Graphics& g) override;

    MidiCntrState& state;
    int slotType = 0, channel = 0, chainNumber = 0;
    std::unique_ptr<LCD_Comp> display;

private:
    bool open = false;
    juce::OwnedArray<WynBut> buttons;
    WynBut* closeButton = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FxEditClass)
};
