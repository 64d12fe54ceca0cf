#pragma once

#include "kit/KeptPictures.h"
#include "BrowserKeypad.h"
#include "FavoriteCont.h"
#include "StpSelListener.h"
#include "editors/setup/ZonesArray.h"
#include "kit/KitPaintCache.h"
#include "kit/BigKnob.h"
#include "kit/LCD_Comp.h"
#include "kit/TypedListenerList.h"
#include "kit/WynBut.h"
#include "kit/WynGrid.h"
#include "kit/PageParking.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

/** The multi browser (123): the setup bank as a list filtered by bank, the chosen multi on
    an LCD-style display with its first five zones in the zone overview below, a keypad, a
    knob and step keys, and the commands EDIT and FAVORITES. Every choice and command goes
    to its StpSelListeners as a ControlEvent of group 114; it sends nothing itself.
    Message thread only. */
class StpSelClass : public juce::Component,
                    public wynbutListener,
                    public juce::ChangeListener,
                    public KeepsPictures
{
public:
    void releasePictures() override { face.forget(); }
    explicit StpSelClass (MidiCntrState& state);
    ~StpSelClass() override;

    /** Adds the listener when it is not yet in the list, under the browser's lock. */
    void addListener (StpSelListener* listener) { listeners.add (listener); }
    bool hasListener (StpSelListener* listener) const { return listeners.contains (listener); }

    /** Keeps the mode and value and has the grid list the setup bank by them. */
    void setFilter (int mode, int value);
    /** Shows the browser in the rectangle and makes 123 current. */
    void showAt (int x, int y, int width, int height);
    /** Saves the bounds, hides the browser and parks it at (-3800, -3000, 50, 50). */
    void hideSelector();
    /** Shows it again at the saved bounds and makes 123 current. */
    void showSelector();
    bool isShown() const { return open; }

    /** Keeps the multi as the one last shown (which the write dialog proposes), puts its
        number, category and name on the display and its zones, as the multi edit buffer
        holds them, in the overview. */
    void showMulti (int multiNumber);
    /** After a write: lists the user multis and chooses the multi, which stays selected. */
    void selectMulti (int multi);
    /** Creates the favourites popup (multis) on first use and opens it over the browser. */
    void openFavorites();

    void buttonClicked (WynBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;

    /** Where the keys stand, in the browser's own space. */
    static const BrowserKeypad::Layout keypadLayout;

private:
    TypedListenerList<StpSelListener> listeners;

public:
    MidiCntrState& state;
    bool open = false;
    std::unique_ptr<WynGrid> grid;
    std::unique_ptr<FavoriteCont> favorites;
    bool favoritesCreated = false;
    int filterMode = 0, filterValue = 0;
    static constexpr int group = 114;
    std::unique_ptr<LCD_Comp> lcd;
    std::unique_ptr<BigKnob> knob;
    /** The first five zones of the multi edit buffer; its edits reach the instrument
        themselves, so the browser does not listen to it. */
    std::unique_ptr<ZonesArray> zones;
    PageParking parking { { -3800, -3000, 50, 50 } };
    int currentBank = 0;
    juce::Rectangle<int> gridFrame;
    juce::Point<int> displayPosition { 350, 16 };
    // FACTORY, USER, ALL.
    juce::OwnedArray<WynBut> bankButtons;
    /** "1" to "9", "Clear", "0", "Enter", "+", "-" beside the knob. */
    std::unique_ptr<BrowserKeypad> keypad;
    juce::OwnedArray<WynBut> commandButtons;
    // Indexes into commandButtons.
    static constexpr int editIndex = 0, favoritesIndex = 1;

private:
    /** The page's own face, composed once per layout. */
    CachedFace face { CachedFace::coversEveryPixel };

    void notifySelListeners (int kind, int id, int value);
    void forward (ControlEvent event);
    void pressBank (int index);
    void handleSlot (const FavoriteCont::SlotAction& action);
    /** Lists every multi (unless it does) and chooses one, as a favourite does. */
    void chooseFavourite (int multi, bool listAllFirst);
    void placeControls();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StpSelClass)
};
