#pragma once

#include "OctaveKeyClass.h"
#include "PianoKey.h"
#include "i_Image.h"
#include "kit/WheelCnt.h"
#include "kit/WynBut.h"
#include "kit/WynLabel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class MidiCntrState;
class PopupMenuShower;

/** The on-screen keyboard drawer: two octaves of keys, the octave strip, pitch and
    modulation wheels, the touch-mode switch and the channel label with its menu. Its header
    band is a grip: when the user lets go of it, it broadcasts with `releaseCode` 126. */
class KeyBrd : public juce::Component,
               public juce::ChangeListener,
               public wynbutListener,
               public juce::ChangeBroadcaster
{
public:
    explicit KeyBrd (MidiCntrState& state);
    ~KeyBrd() override;

    /** Stores the octave in the link, shows it on the strip and relabels the keys. */
    void setOctave (int octave);
    /** Note-off for notes 0 to 127 on the current channel. */
    void allNotesOff();
    /** "Channel  " and the current channel (1-16). */
    void showCurrentChannel();
    /** The menu of the 16 channels at the channel label; a choice selects the channel. */
    void chooseChannel();
    void chooseChannel (PopupMenuShower& shower);

    /** The x of key i (0-23) and whether it is black. */
    static int keyX (int index);
    static bool isBlackKey (int index);
    /** Whether a press at (x, y) of the drawer takes hold of the grip. */
    bool isGripPoint (int x, int y) const;

    static constexpr juce::uint32 fillColour = 0xFF17191C;
    static constexpr int keyTop = 61;
    static constexpr int gripDrawerReleaseCode = 126;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void moved() override { showCurrentChannel(); }
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (WynBut* button, int buttonId) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseMove (const juce::MouseEvent& e) override;

    MidiCntrState& state;
    std::unique_ptr<i_Image> headerBand, sidePanel;
    std::array<std::unique_ptr<PianoKey>, 24> keys;
    std::array<std::unique_ptr<WynLabel>, 14> noteLabels;
    std::unique_ptr<OctaveKeyClass> octaveStrip;
    std::unique_ptr<WheelCnt> pitchWheel, modWheel;
    std::unique_ptr<WynLabel> channelLabel;
    std::unique_ptr<WynBut> touchButton;
    bool dragging = false;
    int dragStartY = 0;
    int releaseCode = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyBrd)
};
