#pragma once

#include "kit/KeptPictures.h"
#include "BrowserKeypad.h"
#include "FavoriteCont.h"
#include "kit/PrGridListener.h"
#include "iPrgSelListener.h"
#include "kit/BigKnob.h"
#include "kit/KitPaintCache.h"
#include "kit/LCD_Comp.h"
#include "kit/TypedListenerList.h"
#include "kit/WynBut.h"
#include "kit/WynGrid_Prg.h"
#include "kit/PageParking.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

/** The program browser (122): the program bank as a list filtered by bank or category, the
    chosen program on an LCD-style display, a keypad, a knob and step keys, and the commands
    EDIT, INFO, PARAMETERS, FAVORITES and CLOSE. Every choice and command goes to its
    iPrgSelListeners as a ControlEvent; it sends nothing. Message thread only. */
class iPrgSelClass : public juce::Component,
                     public PrGridListener,
                     public wynbutListener,
                     public juce::ChangeListener,
                     public KeepsPictures
{
public:
    void releasePictures() override { face.forget(); }
    explicit iPrgSelClass (MidiCntrState& state);
    ~iPrgSelClass() override;

    /** Adds the listener when it is not yet in the list, under the browser's lock. */
    void addListener (iPrgSelListener* listener) { listeners.add (listener); }
    bool hasListener (iPrgSelListener* listener) const { return listeners.contains (listener); }

    /** Keeps the mode and value and has the grid list the program bank by them. */
    void setFilter (int mode, int value);
    /** Shows the browser in the rectangle for the channel and makes 122 current. */
    void showAt (int channel, int x, int y, int width, int height);
    /** Saves the bounds, hides the browser and parks it at (-3600, -3000, 50, 50). */
    void hideSelector();
    /** Shows it again at the saved bounds and makes 122 current. */
    void showSelector();
    /** Before the browser first shows: takes the size it opens at, composes its face and
        paints it once out of sight, so that its first paint draws from what was made here,
        into memory that is already there. It stays hidden. */
    void composeAhead (int width, int height);
    bool isShown() const { return open; }

    /** For the browser's channel only: the program's number, name and category, "Ch. "
        with the channel (1-16) and the engine text on the display. */
    void showChannelProgram (int channel, int program);
    /** A program row of the browser's channel shows its program. */
    void controlValueChanged (int row, int value);
    /** After a write: lists the user programs and chooses the program, which stays selected. */
    void selectProgram (int program);
    /** Creates the favourites popup on first use and opens it over the whole browser. */
    void openFavorites();

    void programGridEvent (WynGrid_Prg* source, int code, int programNumber) override;
    void buttonClicked (WynBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;

    /** Where the controls stand, in the browser's own space. */
    static constexpr int categoryCount = 11;
    static juce::Rectangle<int> categoryButtonBounds (int category);
    static const BrowserKeypad::Layout keypadLayout;
    static constexpr juce::uint32 organCaptionColour = 0xFF00ABDF;

private:
    TypedListenerList<iPrgSelListener> listeners;

public:
    MidiCntrState& state;
    static constexpr int group = 11;
    // Indexes into commandButtons.
    static constexpr int editIndex = 0, infoIndex = 1, closeIndex = 2, favoritesIndex = 3, parametersIndex = 4;
    int currentCategory = 0, currentBank = 0;
    std::unique_ptr<WynGrid_Prg> grid;
    bool open = false;
    CachedFace face { CachedFace::coversEveryPixel };
    PageParking parking { { -3600, -3000, 50, 50 } };
    int channel = 0;
    // FACTORY, USER, ALL.
    juce::OwnedArray<WynBut> bankButtons;
    std::unique_ptr<LCD_Comp> lcd;
    /** "1" to "9", "Clear", "0", "Enter", "+", "-" over the display and the grid. */
    std::unique_ptr<BrowserKeypad> keypad;
    juce::OwnedArray<WynBut> commandButtons;
    // Categories 0 to 10.
    juce::OwnedArray<WynBut> categoryButtons;
    int filterMode = 0, filterValue = 0;
    std::unique_ptr<FavoriteCont> favorites;
    bool favoritesCreated = false;
    std::unique_ptr<BigKnob> knob;
    juce::Rectangle<int> gridFrame;
    juce::Point<int> displayPosition { 376, 22 };

private:
    void notifySelListeners (int eventGroup, int kind, int id, int eventChannel, int value);
    void pressBank (int index);
    void pressCategory (int index);
    void handleCommand (WynBut* source);
    void handleSlot (const FavoriteCont::SlotAction& action);
    /** Lists every program (unless it does) and chooses one, as a favourite does. */
    void chooseFavourite (int program, bool listAllFirst);
    void placeControls();
    juce::uint64 faceKey();
    void renderFace (juce::Graphics& g);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (iPrgSelClass)
};
