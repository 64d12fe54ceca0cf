#pragma once

#include "kit/OrvCont.h"
#include "kit/PendingControlEvents.h"
#include "kit/WynBut.h"
#include "shell/PageParking.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

/** The virtual parameter table window of one channel's program. It reports on its
    pending list: 13 close, 19 the value chooser over its value box, 20 write. */
class VinfoPclass : public juce::Component,
                    public juce::ChangeListener,
                    public wynbutListener,
                    public PendingControlEvents
{
public:
    static constexpr int panelWidth = 950;

    explicit VinfoPclass (MidiCntrState& state);
    ~VinfoPclass() override;

    /** Opens for the channel as a 950-wide panel centred in the rectangle. */
    void showForChannel (int channel, int x, int y, int width, int height);
    void hideWindow();
    bool isOpen() const { return open; }

    void buttonClicked (WynBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;

    MidiCntrState& state;
    int channel = 0;
    /** The box that asks for the value chooser. */
    std::unique_ptr<OrvCont> valueBox;

private:
    void post (int kind);

    bool open = false;
    PageParking parking { { -4000, -3000, 50, 50 } };
    juce::OwnedArray<WynBut> buttons;
    WynBut *closeButton = nullptr, *writeButton = nullptr, *valueButton = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VinfoPclass)
};
