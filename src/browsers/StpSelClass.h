#pragma once

#include "FavoriteCont.h"
#include "StpSelListener.h"
#include "editors/setup/ZonesArray.h"
#include "kit/LCD_Comp.h"
#include "kit/TypedListenerList.h"
#include "kit/WynBut.h"
#include "kit/WynGrid.h"
#include "shell/PageParking.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

/** The multi browser (123): the setup bank as a list, the chosen multi on an LCD-style
    display and the commands EDIT and FAVORITES. Every choice and command goes to its
    StpSelListeners as a ControlEvent of group 114. */
class StpSelClass : public juce::Component,
                    public wynbutListener,
                    public juce::ChangeListener
{
public:
    explicit StpSelClass (MidiCntrState& state);
    ~StpSelClass() override;

    /** Adds the listener when it is not yet in the list, under the browser's lock. */
    void addListener (StpSelListener* listener) { listeners.add (listener); }
    bool hasListener (StpSelListener* listener) const { return listeners.contains (listener); }

    void setFilter (int mode, int value);
    /** Shows the browser in the rectangle and makes 123 current. */
    void showAt (int x, int y, int width, int height);
    void hideSelector();
    void showSelector();
    bool isShown() const { return open; }

    /** Shows the multi on the display and keeps it as the multi last shown, which the
        write dialog writes. */
    void showMulti (int multiNumber);
    /** Lists the user multis and selects the multi with notification. */
    void selectMulti (int multi);
    void openFavorites();

    void buttonClicked (WynBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;

    MidiCntrState& state;
    static constexpr int group = 114;
    std::unique_ptr<WynGrid> grid;
    std::unique_ptr<LCD_Comp> lcd;
    std::unique_ptr<FavoriteCont> favorites;
    /** The first five zones of the multi edit buffer, edited in place. */
    std::unique_ptr<ZonesArray> zones;
    int filterMode = 0, filterValue = 0;

private:
    void postEvent (ControlEvent event);
    /** Lists every multi and chooses one, as a favourite recall or reassignment does. */
    void chooseFromFavorites (int multi);

    TypedListenerList<StpSelListener> listeners;
    bool open = false;
    PageParking parking { { -3800, -3000, 50, 50 } };
    juce::OwnedArray<WynBut> commandButtons;
    WynBut *editButton = nullptr, *favoritesButton = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StpSelClass)
};
