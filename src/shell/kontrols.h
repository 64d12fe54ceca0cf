#pragma once

#include "kit/PageParking.h"
#include "kit/ChannelCntrClass.h"
#include "kit/PendingControlEvents.h"
#include "kit/WynBut.h"
#include "kit/WynCont.h"
#include "kit/WynContListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class PlugLTAudioProcessor;

/** The controllers page (111): five columns of a knob, a fader and a switch play MIDI
    controllers on the chosen channel, and 16 displays show every channel's controllers and
    wheels. Every control is the view of its controller row (256 + controller + 128 x
    channel, group 17). Kept once built; parked while hidden. */
class kontrols : public juce::Component,
                 public WynContListener,
                 public wynbutListener,
                 public juce::ChangeListener,
                 public PendingControlEvents
{
public:
    explicit kontrols (PlugLTAudioProcessor* processor);
    ~kontrols() override;

    static constexpr int contentWidth = 950, backgroundHeight = 352;
    static constexpr int entries = 9;

    /** Where the page's rows stand for its height: the controls' offset down the page and the
        tops of the four rows of displays. */
    struct VerticalPlaces
    {
        int yOffset;
        std::array<int, 4> displayRows;
    };
    static VerticalPlaces verticalPlaces (int height);

    /** Centres the 950-pixel-wide content in the width (offset negative when narrower) and
        stands its rows down the height (verticalPlaces). */
    void setPageBounds (int x, int y, int width, int height);
    void showPage();
    void hidePage();
    void restorePage();
    /** Makes channel c (0-15) the chosen one and shows its values on the controls. */
    void selectChannel (int c);
    /** Every channel's table rows shown again from the table. */
    void refreshAll();
    /** A controller row changed: shown on the controls when it is the chosen channel's,
        and on the channel's display when it is a fader row. */
    void updateRow (int row, int value);
    /** The wheels of a channel (0-15) on its display; other channels are ignored. */
    void showPitchWheel (int channel, int value);
    void showModWheel (int channel, int value);

    /** The row offset (256 + controller) of a table entry's fader, knob or switch. */
    static int faderOffset (int k);
    static int knobOffset (int k);
    static int switchOffset (int k);

    /** The page's background, drawn anew for every paint. */
    juce::Image buildBackground() const;

    void paint (juce::Graphics& g) override;
    void controlChanged (WynCont* source, ControlEvent event) override;
    void buttonClicked (WynBut* button, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    PlugLTAudioProcessor& processor;
    int channel = 0;
    std::array<std::unique_ptr<WynCont>, entries> faders, knobs, switches;
    std::array<std::unique_ptr<WynBut>, 16> channelButtons;
    std::array<std::unique_ptr<ChannelCntrClass>, 16> displays;
    int xOffset = 0, yOffset = 20;
    int pageWidth = 0, pageHeight = 0;

private:
    /** Every control with its table row on channel c. */
    void addressControls (int c);
    template <typename Fn> void forEachControl (Fn&& fn);
    /** Every control with its row offset on channel 0. */
    template <typename Fn> void forEachRow (Fn&& fn);

    PageParking parking { { -2000, -2000, 50, 50 } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (kontrols)
};
