/*
 * Builds and lays out a page of MIDI controls, channel buttons and channel displays, and keeps
 * them in step with the control table. A user's move arrives in controlChanged, is shown through
 * updateRow and then goes to the processor. A click on a channel button, or a change message from
 * a display, ends in selectChannel, which points the controls at another channel's rows. The
 * member channel says which channel the controls stand for, and each row number is an offset plus
 * 128 times the channel. setPageBounds sets the offsets at which paint draws the panel under the
 * controls.
 */
#include "kontrols.h"
#include "kit/PageId.h"
#include "kit/HeaderLabel.h"
#include "kit/KitFont.h"
#include "kit/PagePicture.h"
#include "kit/SkinImage.h"
#include "link/PlugLTAudioProcessor.h"

#include "VX9Resources.h"

namespace
{
// Entries 0-3 lie far left of the page, out of sight (their knobs from x -930), 66 pixels
// a column as the placed ones.
int controlColumnX (int k)
{
    // Entry 4 is the first in sight, at 68, and entry 8 the last, at 332.
    return k < 4 ? -918 + 66 * k : 68 + 66 * (k - 4);
}
} // namespace

// The table holds the nine fader rows first, the knob rows from index 9 and the switch rows from
// 18. The clamp keeps a wrong k inside its own group: knobOffset (12) reads entry 17, not a
// switch's.
int kontrols::faderOffset (int k) { return ControlMap::defaultControllerRows[(size_t) juce::jlimit (0, 8, k)]; }
int kontrols::knobOffset (int k) { return ControlMap::defaultControllerRows[(size_t) (9 + juce::jlimit (0, 8, k))]; }
int kontrols::switchOffset (int k) { return ControlMap::defaultControllerRows[(size_t) (18 + juce::jlimit (0, 8, k))]; }

template <typename Fn>
void kontrols::forEachControl (Fn&& fn)
{
    forEachRow ([&fn] (WynCont& control, int) { fn (control); });
}

// Dereferences the controls without a check, so it must not run before the constructor's first
// loop has filled all three arrays.
template <typename Fn>
void kontrols::forEachRow (Fn&& fn)
{
    for (int k = 0; k < entries; ++k)
    {
        fn (*faders[(size_t) k], faderOffset (k));
        fn (*knobs[(size_t) k], knobOffset (k));
        fn (*switches[(size_t) k], switchOffset (k));
    }
}

kontrols::kontrols (PlugLTAudioProcessor* p) : processor (*p)
{
    PagePicture::keep (*this);
    auto& resor = processor.getState().imageHolder;
    const auto background = buildBackground();
    for (int k = 0; k < entries; ++k)
    {
        const int x0 = controlColumnX (k);
        auto& knob = knobs[(size_t) k];
        knob = std::make_unique<WynCont> (resor);
        // The bounds count from the panel's own corner; setPageBounds adds the page offsets later.
        knob->setup (knobOffset (k), {}, x0 - 12, 46, 66, 60, 0, 127, WynCont::rotaryKnob);
        auto& fader = faders[(size_t) k];
        fader = std::make_unique<WynCont> (resor);
        fader->setup (faderOffset (k), {}, x0 + 2, 106, 40, 178, 0, 127, WynCont::verticalFader);
        fader->setBackgroundFrom (background);
        auto& toggle = switches[(size_t) k];
        toggle = std::make_unique<WynCont> (resor);
        // Entries 4-8 are labelled 1 to 5.
        toggle->setup (switchOffset (k), k >= 4 ? juce::String (k - 3) : juce::String(), x0, 284, 40, 30, 0, 127,
                       WynCont::latchButton);
    }
    forEachControl ([this] (WynCont& control) {
        control.addListener (this);
        addAndMakeVisible (control);
    });

    for (int j = 0; j < 16; ++j)
    {
        auto& button = channelButtons[(size_t) j];
        button = std::make_unique<WynBut> (juce::String (j + 1), 0, false, 12.0f, 20);
        button->setHomeBounds (560 + 58 * (j % 4), 60 + 40 * (j / 4), 50, 36);
        button->addListener (this);
        addAndMakeVisible (*button);

        auto& display = displays[(size_t) j];
        display = std::make_unique<ChannelCntrClass> (j);
        display->addChangeListener (this);
        addAndMakeVisible (*display);
    }
    // Agrees with the initial value of channel. No table values are loaded here; they come with
    // selectChannel, refreshAll or updateRow.
    addressControls (0);
    channelButtons[0]->setToggleState (true);
}

kontrols::~kontrols() = default;

void kontrols::addressControls (int c)
{
    for (int k = 0; k < entries; ++k)
    {
        // Fader 5 on channel 3 gets the row faderOffset (5) + 384. controlChanged takes the row
        // and the channel back out of the event.
        faders[(size_t) k]->setEventAddress (faderOffset (k) + 128 * c, 17, c);
        knobs[(size_t) k]->setEventAddress (knobOffset (k) + 128 * c, 17, c);
        switches[(size_t) k]->setEventAddress (switchOffset (k) + 128 * c, 17, c);
    }
}

kontrols::VerticalPlaces kontrols::verticalPlaces (int height)
{
    // The panel and the four rows of 80-pixel displays take 672 pixels; a page of 746 or
    // more leaves the gaps above the panel, under it and between the rows at 20, 10, 16, 16
    // and 12. A shorter page narrows every gap alike, so that the last row stays on it.
    static constexpr int displayHeight = 80, gaps[5] = { 20, 10, 16, 16, 12 };
    static constexpr int allGaps = gaps[0] + gaps[1] + gaps[2] + gaps[3] + gaps[4];
    // At height 709 spare is 37, half of the 74 in allGaps, so each gap halves: the panel stands
    // at 10 and the displays at 367, 455, 543 and 629, the last row ending at 709. Below 672 spare
    // stays 0 and the last row runs past the bottom. The divisions round down, so the gaps cannot
    // add up to more than spare.
    const int spare = juce::jlimit (0, allGaps, height - backgroundHeight - 4 * displayHeight);
    VerticalPlaces places {};
    places.yOffset = gaps[0] * spare / allGaps;
    int y = places.yOffset + backgroundHeight;
    for (int r = 0; r < 4; ++r)
    {
        y += gaps[r + 1] * spare / allGaps;
        places.displayRows[(size_t) r] = y;
        y += displayHeight;
    }
    return places;
}

void kontrols::setPageBounds (int x, int y, int width, int height)
{
    const auto places = verticalPlaces (height);
    xOffset = (width - contentWidth) / 2;
    yOffset = places.yOffset;
    pageWidth = width;
    pageHeight = height;
    forEachControl ([this] (WynCont& control) { control.moveScaled (xOffset, yOffset); });
    for (int j = 0; j < 16; ++j)
        channelButtons[(size_t) j]->setBounds (xOffset + 560 + 58 * (j % 4), yOffset + 60 + 40 * (j / 4), 50, 36);
    setBounds (x, y, width, height);
    for (int r = 0; r < 4; ++r)
        for (int col = 0; col < 4; ++col)
            displays[(size_t) (4 * r + col)]->setScaledPosition (1.0f, xOffset + 239 * col, places.displayRows[(size_t) r]);
}

void kontrols::showPage()
{
    makePageCurrent (processor.getState(), 111);
    setVisible (true);
}

void kontrols::hidePage()
{
    parking.park (*this);
}

void kontrols::restorePage()
{
    parking.restore (*this);
    showPage();
}

void kontrols::selectChannel (int c)
{
    c = juce::jlimit (0, 15, c);
    // The old button goes off while channel still names it; choosing the same channel again leaves
    // it on.
    channelButtons[(size_t) channel]->setToggleState (false);
    channel = c;
    channelButtons[(size_t) channel]->setToggleState (true);
    addressControls (c);
    const auto& map = processor.getState().controlMap;
    forEachRow ([&map, c] (WynCont& control, int offset) {
        const int value = map.getValue (offset + 128 * c);
        control.setValue (value, juce::String (value));
    });
}

void kontrols::updateRow (int row, int value)
{
    const auto& state = processor.getState();
    const int c = state.controlMap.getChannel (row);
    // Must come before the displays are indexed with c.
    if (! ControlMap::isRow (row) || c < 0 || c > 15)
        return;
    auto& display = *displays[(size_t) c];
    if (c == channel)
    {
        const auto text = state.getValueText (row, value);
        // A table row that none of the controls stands for matches nothing here and leaves them as
        // they are.
        forEachRow ([&] (WynCont& control, int offset) {
            if (offset + 128 * c == row)
                control.setValue (value, text);
        });
    }
    for (int k = 0; k < entries; ++k)
        if (faderOffset (k) + 128 * c == row)
            display.setControllerValue (k, (juce::uint8) value);
}

void kontrols::refreshAll()
{
    // Going through updateRow refreshes the displays of all 16 channels, while the controls take
    // the chosen channel's values alone.
    const auto& map = processor.getState().controlMap;
    for (int c = 0; c < 16; ++c)
        for (int offset : ControlMap::defaultControllerRows)
            updateRow (offset + 128 * c, map.getValue (offset + 128 * c));
}

void kontrols::showPitchWheel (int c, int value)
{
    if (c >= 0 && c < 16)
        displays[(size_t) c]->setControllerValue (ChannelCntrClass::pitchWheel, (juce::uint8) value);
}

void kontrols::showModWheel (int c, int value)
{
    if (c >= 0 && c < 16)
        displays[(size_t) c]->setControllerValue (ChannelCntrClass::modulationWheel, (juce::uint8) value);
}

void kontrols::controlChanged (WynCont*, ControlEvent event)
{
    const int kind = ControlEvents::kindOf (event);
    // A switch's click (toggled) sends like a drag or a wheel step.
    if (kind != valueDragged && kind != steppedOrRowChosen && kind != toggled)
        return;
    const int row = ControlEvents::idOf (event);
    const int value = ControlEvents::signedValueOf (event);
    // An event that carries another channel than the chosen one is still sent on its own row, but
    // not shown here.
    if (ControlEvents::channelOf (event) == channel)
        updateRow (row, value);
    processor.sendControlValue (row, value);
}

void kontrols::buttonClicked (WynBut* button, int)
{
    // The button is found by its pointer, as the id is ignored; an unknown source changes nothing.
    for (int j = 0; j < 16; ++j)
        if (channelButtons[(size_t) j].get() == button)
        {
            selectChannel (j);
            return;
        }
}

void kontrols::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int j = 0; j < 16; ++j)
        if (displays[(size_t) j].get() == source)
        {
            selectChannel (j);
            return;
        }
}

juce::Image kontrols::buildBackground() const
{
    juce::Image image (juce::Image::ARGB, contentWidth, backgroundHeight, true);
    juce::Graphics g (image);
    processor.getState().frameLook.drawFramedPanel (g, contentWidth, backgroundHeight, juce::Colour (0xFF000000));

    g.setColour (juce::Colour (0xFFC0C0C0));
    g.setFont (kitFont (12.0f).boldened());
    g.drawText ("Channels:", 560, 40, 90, 14, juce::Justification::centredLeft, false);

    g.setColour (juce::Colour (HeaderLabelLook::outlineColour));
    g.drawRoundedRectangle (42.0f, 20.0f, 360.0f, 310.0f, HeaderLabelLook::outlineCorner, HeaderLabelLook::outlineThickness);
    g.setColour (juce::Colour (HeaderLabelLook::barColour));
    // The bar runs from 54 to 390, which leaves 12 pixels for a cap at each end of the outline's
    // 42 to 402.
    g.fillRect (54, 20, 336, 14);
    g.drawImageAt (loadSkinImage (VX9Resources::HeaderCapLeft_png, VX9Resources::HeaderCapLeft_pngSize), 42, 20);
    g.drawImageAt (loadSkinImage (VX9Resources::HeaderCapRight_png, VX9Resources::HeaderCapRight_pngSize), 390, 20);
    g.setColour (juce::Colours::black);
    g.setFont (kitFont (12.0f));
    g.drawText ("CONTROL", 42, 20, 360, 14, juce::Justification::centred, true);
    return image;
}

void kontrols::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF191919));
    // These are the offsets the controls were moved by, so the frame and the controls stay
    // aligned.
    g.drawImageAt (buildBackground(), xOffset, yOffset);
}
