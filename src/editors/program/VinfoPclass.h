#pragma once

#include "kit/KeptPictures.h"
#include "vptGrid.h"
#include "kit/KitPaintCache.h"
#include "kit/LscrollClass.h"
#include "kit/OrvCont.h"
#include "kit/PendingControlEvents.h"
#include "kit/WynBut.h"
#include "kit/PageParking.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

/** The virtual parameter table window of one channel's program: the grid of its assignment
    rows, where a press on a row's controller or entry value opens the value chooser over a
    box that is never shown; the value picked is sent by that box, stored in the channel's
    edit buffer and shown. It reports on its pending list 13 (close, the channel's program
    as value) and, from its box, 19 (the value chooser). Message thread only. */
class VinfoPclass : public juce::Component,
                    public juce::ChangeListener,
                    public wynbutListener,
                    public PendingControlEvents,
                    public KeepsPictures
{
public:
    void releasePictures() override { face.forget(); }
    static constexpr int editButtonId = 968, writeButtonId = 969, closeButtonId = 1111;
    static constexpr juce::uint32 panelShade = 0xff000000;
    static constexpr juce::uint32 titleColour = 0xffdddddd;
    static inline const juce::Rectangle<int> gridHome { 84, 56, 774, 540 };
    static inline const juce::Rectangle<int> scrollerHome { 890, 56, 50, 540 };
    static inline const juce::Rectangle<int> parkingPlace { -4000, -3000, 50, 50 };

    explicit VinfoPclass (MidiCntrState& state);
    ~VinfoPclass() override;

    /** Opens for the channel over the rectangle, in front of the pages. */
    void showForChannel (int channel, int x, int y, int width, int height);
    /** Saves the bounds, hides the window and parks it. */
    void hideWindow();
    bool isOpen() const { return open; }
    juce::Rectangle<int> getSavedBounds() const { return parking.getSavedBounds(); }

    using PendingControlEvents::postEvent;
    /** Posts kind 13, id 0, with low word ((0xB0 + channel) << 16) + value. */
    void postEvent (int channel, int value);

    /** The header texts over the grid: text, x in the window, width. */
    struct Header
    {
        const char* text;
        int x, width;
    };
    static std::array<Header, 5> headers();

    void buttonClicked (WynBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    MidiCntrState& state;
    int channel = 0;
    /** The anchor of the value chooser and the sender of each edit; never shown. */
    std::unique_ptr<OrvCont> valueBox;
    std::unique_ptr<LscrollClass> scroller;
    /** EDIT, WRITE and CLOSE; only CLOSE is shown. */
    juce::OwnedArray<WynBut> buttons;
    float scale = 1.0f;
    std::unique_ptr<vptGrid> grid;

private:
    /** The page's own face, composed once per layout; the framed panel covers every pixel. */
    CachedFace face { CachedFace::coversEveryPixel };
    void paintFace (juce::Graphics& g);

    void handleGridEvents();
    void handleBoxEvents();
    /** Sets the box up for a row's controller (column 4) or entry value (column 5) and asks
        for the chooser. */
    void editCell (int row, int column);
    /** Stores the value the box sent for its row and shows it. */
    void storeBoxValue();

    bool open = false;
    PageParking parking { parkingPlace };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VinfoPclass)
};
