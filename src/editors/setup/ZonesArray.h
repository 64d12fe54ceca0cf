#pragma once

#include "courtain.h"

#include "kit/OrvCont.h"
#include "kit/ZoneKeyClass.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class MidiCntrState;
class ObjMultiClass;

/** The zone overview: the first five zones of one multi as rows of program, lowest key,
    key strip and highest key, a muted zone's row under a curtain.

    In edit mode (the multi browser) the values can be dragged and every edit goes to the
    instrument at once; the multi it shows is not written. In select mode (the copy-to-zone
    dialog) a press on a row's keys, strip, curtain, number or the gaps between, or a wheel
    notch on them, only picks it, and nothing is sent; its program box picks nothing. The
    owner reads `getSelectedRow` after the change message. Message thread only. */
class ZonesArray : public juce::Component,
                   public juce::ChangeListener,
                   public juce::ChangeBroadcaster
{
public:
    static constexpr int rowCount = 5;
    static constexpr int zoneObject = 43;
    static constexpr int zoneSendKind = 5;
    static constexpr int activeStatus = 2;
    static constexpr int stripWidth = 341;

    static constexpr juce::uint32 backgroundColour = 0xFF161616;
    static constexpr juce::uint32 numberColour = 0xFFDDDDDD;
    static constexpr juce::uint32 highlightColour = 0x593C5A6A;
    static constexpr juce::uint32 highlightOutlineColour = 0x88FFFFFF;

    /** `state` sends the edits and names the values; it must outlive the overview. */
    ZonesArray (MidiCntrState* state, bool selectMode);
    ~ZonesArray() override;

    void setDefaultBounds();
    /** Hides and shows again each row's program box, low box, high box and key strip. */
    void showAllRows();
    /** Shows the first five zones of `multi` (a null multi shows none), without sending. */
    void loadSetup (ObjMultiClass* multi);

    int getSelectedRow() const { return selectedRow; }
    /** No row picked, the highlight gone; nothing is broadcast. */
    void clearSelection();
    int getZoneCount() const { return zoneCount; }
    bool isSelectMode() const { return selectMode; }

    OrvCont& getProgramBox (int row) const { return *programBoxes[(size_t) row]; }
    OrvCont& getLowBox (int row) const { return *lowBoxes[(size_t) row]; }
    OrvCont& getHighBox (int row) const { return *highBoxes[(size_t) row]; }
    OrvCont& getStatusBox (int row) const { return *statusBoxes[(size_t) row]; }
    ZoneKeyClass& getKeyStrip (int row) const { return *keyStrips[(size_t) row]; }
    courtain& getCourtain (int row) const { return *courtains[(size_t) row]; }

    // The places of the rows, in the overview's own space ---------------------------------
    static int rowTop (int row) { return 9 + 28 * row; }
    static juce::Rectangle<int> curtainBounds (int row) { return { 25, 8 + 28 * row, 564, 26 }; }
    static juce::Rectangle<int> parkedCurtainBounds() { return { -10, -10, 5, 5 }; }
    static juce::Rectangle<int> numberBounds (int row) { return { 0, 8 + 28 * row, 18, 28 }; }
    static juce::Rectangle<int> highlightBounds (int row) { return { -2, 8 + 28 * row, 600, 24 }; }
    static juce::Rectangle<int> defaultOverviewBounds() { return { 290, 174, 670, 460 }; }

    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    /** The shown row under `y` (the overview's own space), or -1. */
    int rowAt (int y) const;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

private:
    void pickRow (int row, bool repaintHighlight);
    void showRowControls (int row, bool shouldShow);
    void placeCurtain (int row);

    MidiCntrState* state;
    int selectedRow = -1;
    int zoneCount = 1;
    bool selectMode;
    std::array<std::unique_ptr<OrvCont>, rowCount> programBoxes;
    std::array<std::unique_ptr<courtain>, rowCount> courtains;
    std::array<std::unique_ptr<OrvCont>, rowCount> lowBoxes;
    std::array<std::unique_ptr<OrvCont>, rowCount> highBoxes;
    std::array<std::unique_ptr<OrvCont>, rowCount> statusBoxes;
    std::array<std::unique_ptr<ZoneKeyClass>, rowCount> keyStrips;
    juce::Rectangle<int> defaultBounds = defaultOverviewBounds();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZonesArray)
};
