/*
 * Builds one mixer strip from a table of controls and holds its background only while it is
 * needed. Painting without a slice calls needBackground, which has to answer through
 * takeBackground; releasePictures drops the slice, and the next paint starts the round again.
 */
#include "Mixer_Channel.h"
#include "kit/PagePicture.h"
#include "link/PlugLTAudioProcessor.h"

namespace
{
// The slot is both the index into controls and the id given to the control. Slots without a row
// (1, 2, 5 and 8) stay null, so loops over controls must test for that.
struct StripControl
{
    int slot, type;
    const char* label;
    int x, y, w, h, minimum, maximum;
};

// AUX 2's level reaches 120, AUX 1's only 100, as the instrument takes them.
constexpr StripControl stripControls[] = {
    { 0, WynCont::valueBox, "Insert", 2, 6, 54, 26, 1, 2048 },
    { 3, WynCont::valueBox, "Aux 1", 2, 48, 54, 26, 1, 2048 },
    { 4, WynCont::rotaryKnob, "", 2, 84, 54, 60, 0, 100 },
    { 6, WynCont::valueBox, "Aux 2", 2, 156, 54, 26, 1, 2048 },
    { 7, WynCont::rotaryKnob, "", 2, 192, 54, 60, 0, 120 },
    { 9, WynCont::rotaryKnob, "Pan", 2, 264, 54, 76, -64, 64 },
    { 10, WynCont::verticalFader, "", 12, 370, 40, 180, -96, 24 },
};
} // namespace

Mixer_Channel::Mixer_Channel (PlugLTAudioProcessor& p, int c, std::function<void()> wanted)
    : processor (p), channel ((juce::uint8) c), needBackground (std::move (wanted))
{
    // Tells JUCE not to paint what lies behind the strip, which holds only if the slice covers its
    // whole area.
    setOpaque (true);
    PagePicture::keep (*this);
    setSize (width, height);

    meter = std::make_unique<Vu_Meter>();
    addChildComponent (*meter);
    meter->setDefaultBounds();

    auto& resor = processor.getState().imageHolder;
    for (const auto& spec : stripControls)
    {
        auto& control = controls[(size_t) spec.slot];
        control = std::make_unique<WynCont> (resor);
        control->setup (spec.slot, spec.label, spec.x, spec.y, spec.w, spec.h, spec.minimum, spec.maximum, spec.type);
        control->textColour = juce::Colour (textColour);
        control->useSecondStrip = spec.slot == 9; // pan turns from the centre
        addChildComponent (*control);
    }

    categorySlot = std::make_unique<NameSlot> (NameSlot::categorySlot, 0);
    categorySlot->setBounds (0, 547, width, 16);
    addAndMakeVisible (*categorySlot);
}

WynCont* Mixer_Channel::getControl (int slot) const
{
    return slot >= 0 && slot < numSlots ? controls[(size_t) slot].get() : nullptr;
}

// Channel 3, for example, takes its slice from x = 61 * 3 = 183. The controls are served after the
// slice is set, since they cut from it.
void Mixer_Channel::takeBackground (const juce::Image& pageBackground)
{
    // A window onto the page's background, which is opaque, made new each time and never
    // drawn into again: no copy of the slice.
    background = pageBackground.getClippedImage ({ 61 * channel, 62, width, height });
    for (auto& control : controls)
        if (control != nullptr)
            control->setBackgroundFrom (background);
}

void Mixer_Channel::releasePictures()
{
    // A clipped image keeps the whole page image alive, so the strip has to let go of its slice
    // for that memory to be freed.
    background = {};
    for (auto& control : controls)
        if (control != nullptr)
            control->releaseBackground();
}

void Mixer_Channel::paint (juce::Graphics& g)
{
    if (! background.isValid() && needBackground != nullptr)
        needBackground();
    g.drawImageAt (background, 0, 0);
}
