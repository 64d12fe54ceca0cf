#pragma once

#include "MixButt.h"
#include "Mixer_Channel.h"
#include "kit/PageParking.h"
#include "kit/PendingControlEvents.h"
#include "kit/WynContListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class PlugLTAudioProcessor;

/** The mixer page (113): the 16 channels side by side under their row of channel buttons.
    Every strip control is the view of one zone row (16 x channel + slot, group 15): a
    change on the page is shown and sent, a change from elsewhere comes back by updateRow.
    It reports its requests to the hub on its pending list. Built hidden and kept; parked
    off-screen while hidden. Until the strips first show (in program mode only the channel
    row does) the page composes no background: the strips' pictures are made then. */
class ChMixerComp : public juce::Component,
                    public WynContListener,
                    public juce::ChangeListener,
                    public PendingControlEvents,
                    public KeepsPictures
{
public:
    /** The strips let their slices go after it (children after parents): they are made
        again when a strip next paints. */
    void releasePictures() override { stripBackgroundsMade = false; }
    explicit ChMixerComp (PlugLTAudioProcessor* processor);
    ~ChMixerComp() override;

    static constexpr int backgroundWidth = 984, backgroundHeight = 678;

    /** Places the page; the channel row and strips are centred in the width. */
    void setPageBounds (int x, int y, int width, int height);
    void showPage();
    void hidePage();
    void restorePage();

    /** Applies a dragged (1) or stepped (7) value to its zone row: shown, then sent. */
    void handleStripEvent (ControlEvent event, bool send);
    /** Shows a row's new value on the strip of the row's channel. */
    void updateRow (int row, int value);
    /** The value text of the row on the control of its slot. */
    void showRowValue (int row, int value);
    /** Slots 0-10, 12 and 13 of the channel shown again from the table. */
    void refreshChannelValues (int channel);
    /** The program of every channel (slot 11 of channels 0 to 15) shown again. */
    void refreshProgramNames();
    /** The channel button's number and the bank's name for it, the strip's category and
        its other values. */
    void showChannelProgram (int row, int value);

    /** What a channel button shows as the name of a program the bank does not hold. */
    static constexpr const char* unknownProgramName = "--------";

    /** "0007": at least four digits. */
    static juce::String programNumberText (int value);

    Vu_Meter* getMeter (int channel) const;
    /** What the channel's button shows: the program number and name. */
    juce::String getProgramText (int channel) const;

    void controlChanged (WynCont* source, ControlEvent event) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    /** Composes the page background and hands each strip its slice, once; the page image
        itself is not kept. */
    void prepareStripBackgrounds();
    bool hasStripBackgrounds() const { return stripBackgroundsMade; }
    /** Paints the strips once out of sight and lets their pictures go again: what stays is
        what every strip shares (the skin's pieces, the glyphs), so that the first show of
        the strips costs what a later one does. */
    void paintStripsAhead();

    PlugLTAudioProcessor& processor;
    bool shown = false;
    int xOffset = 0;
    juce::Rectangle<int> pageBounds;
    std::unique_ptr<MixButt> channelRow;
    std::array<std::unique_ptr<Mixer_Channel>, 16> strips;

private:
    juce::Image composeBackground() const;
    void buildStrips();

    bool stripBackgroundsMade = false;
    void releaseStripPictures();

    PageParking parking { { -4000, 50, 50, 50 } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChMixerComp)
};
