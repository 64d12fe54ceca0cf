#pragma once

#include "kit/LCD_Comp.h"
#include "kit/Message_Box.h"
#include "kit/OrvCont.h"
#include "kit/PendingControlEvents.h"
#include "kit/WynBut.h"
#include "shell/PageParking.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

/** The multi editor frame (114) over the multi edit buffer. It routes its requests to the
    hub on its pending list: 13 close, 19 choose a value, 20 write, 22 import a zone (the
    zone in the channel field). It listens to the multi edit buffer, so that a zone whose
    final blocks were reordered on loading reaches the instrument as it is now stored. */
class SetupEdit : public juce::Component,
                  public juce::ChangeListener,
                  public wynbutListener,
                  public MSGBListener,
                  public PendingControlEvents
{
public:
    static constexpr int panelWidth = 950, panelHeight = 516;

    explicit SetupEdit (MidiCntrState& state);
    ~SetupEdit() override;

    /** Centres the panel in the rectangle, makes 114 current, selects zone 0 and shows the
        edit buffer's number and name. */
    void showAt (int number, int x, int y, int width, int height);
    void hideEditor();
    /** Shows it again at the saved bounds. */
    void restore();
    bool isOpen() const { return open; }

    /** A change of the multi edit buffer: for a zone part (code below 16), when the shown
        zone's reordered flag is set, the flag is cleared and the zone sent as it is stored. */
    void setupPartReceived();

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (WynBut* source, int buttonId) override;
    void okPressed (Message_Box*, int) override {}
    void cancelPressed (Message_Box*, int) override {}
    void timerExpired (Message_Box*, int) override {}
    void paint (juce::Graphics& g) override;
    void resized() override;

    MidiCntrState& state;
    int currentZone = 0;
    std::unique_ptr<LCD_Comp> lcd;
    /** The box whose value-chooser request went to the hub last. */
    std::unique_ptr<OrvCont> requestingBox;

private:
    bool open = false;
    PageParking parking { { -4150, -3000, 50, 50 } };
    juce::OwnedArray<WynBut> buttons;
    WynBut *closeButton = nullptr, *writeButton = nullptr, *importButton = nullptr, *valueButton = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SetupEdit)
};
