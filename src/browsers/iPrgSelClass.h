#pragma once

#include "FavoriteCont.h"
#include "PrGridListener.h"
#include "iPrgSelListener.h"
#include "kit/LCD_Comp.h"
#include "kit/TypedListenerList.h"
#include "kit/WynBut.h"
#include "kit/WynGrid_Prg.h"
#include "shell/PageParking.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

/** The program browser (122): the program bank as a list, the chosen program on an
    LCD-style display and the commands EDIT, INFO, PARAMETERS, FAVORITES and CLOSE. Every
    choice and command goes to its iPrgSelListeners as a ControlEvent; it sends nothing. */
class iPrgSelClass : public juce::Component,
                     public PrGridListener,
                     public wynbutListener,
                     public juce::ChangeListener
{
public:
    explicit iPrgSelClass (MidiCntrState& state);
    ~iPrgSelClass() override;

    /** Adds the listener when it is not yet in the list, under the browser's lock. */
    void addListener (iPrgSelListener* listener) { listeners.add (listener); }
    bool hasListener (iPrgSelListener* listener) const { return listeners.contains (listener); }

    void setFilter (int mode, int value);
    /** Shows the browser in the rectangle for the channel and makes 122 current. */
    void showAt (int channel, int x, int y, int width, int height);
    /** Saves the bounds, hides the browser and parks it off-screen. */
    void hideSelector();
    /** Shows it again at the saved bounds and makes 122 current. */
    void showSelector();
    bool isShown() const { return open; }

    /** For the browser's channel only: the program's number, name and category, "Ch. "
        with the channel (1-16) and the engine text on the display. */
    void showChannelProgram (int channel, int program);
    /** A program row of the browser's channel shows its program. */
    void controlValueChanged (int row, int value);
    /** Lists the user programs and selects the program with notification. */
    void selectProgram (int program);
    void openFavorites();

    void programGridEvent (WynGrid_Prg* source, int code, int programNumber) override;
    void buttonClicked (WynBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;

    MidiCntrState& state;
    static constexpr int group = 11;
    std::unique_ptr<WynGrid_Prg> grid;
    std::unique_ptr<LCD_Comp> lcd;
    std::unique_ptr<FavoriteCont> favorites;
    int channel = 0;
    int filterMode = 0, filterValue = 0;

private:
    void notifySelListeners (int eventGroup, int kind, int id, int eventChannel, int value);
    void postEvent (ControlEvent event);
    /** Lists every program and chooses one, as a favourite recall or reassignment does. */
    void chooseFromFavorites (int program);

    TypedListenerList<iPrgSelListener> listeners;
    bool open = false;
    PageParking parking { { -3600, -3000, 50, 50 } };
    juce::OwnedArray<WynBut> commandButtons;
    WynBut *editButton = nullptr, *infoButton = nullptr, *closeButton = nullptr, *favoritesButton = nullptr,
           *parametersButton = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (iPrgSelClass)
};
