#include "ChMixerComp.h"
#include "kit/PageId.h"
#include "kit/PagePicture.h"
#include "kit/KitFont.h"
#include "link/PlugLTAudioProcessor.h"
#include "model/ObjBank.h"
#include "model/ObjProgramBankClass.h"

ChMixerComp::ChMixerComp (PlugLTAudioProcessor* p) : processor (*p)
{
    buildStrips();
    setSize (944, backgroundHeight);
}

ChMixerComp::~ChMixerComp() = default;

void ChMixerComp::prepareStripBackgrounds()
{
    if (stripBackgroundsMade)
        return;
    stripBackgroundsMade = true;
    const auto page = composeBackground();
    for (auto& strip : strips)
        strip->takeBackground (page);
}

void ChMixerComp::releaseStripPictures()
{
    stripBackgroundsMade = false;
    for (auto& strip : strips)
        releasePicturesWithin (*strip);
}

void ChMixerComp::paintStripsAhead()
{
    for (auto& strip : strips)
        PagePicture::paintAhead (*strip);
    releaseStripPictures();
}

juce::Image ChMixerComp::composeBackground() const
{
    // Opaque and only cut into the strips' slices: composed as RGB, with the panel painted
    // straight into it rather than kept as a picture of its own.
    juce::Image background (juce::Image::RGB, backgroundWidth, backgroundHeight, true);
    {
        juce::Graphics g (background);
        processor.getState().frameLook.paintFramedPanel (g, backgroundWidth, backgroundHeight, juce::Colour (0x44000000));
        // Each strip's outline drawn where it stands: a transparent picture of it laid 16 times
        // over the panel would blend every pixel of the strip.
        g.setFont (kitFont (12.0f));
        for (int k = 0; k < 16; ++k)
        {
            juce::Graphics::ScopedSaveState save (g);
            g.setOrigin ({ 61 * k, 62 });
            g.reduceClipRegion (0, 0, Mixer_Channel::width, Mixer_Channel::height);
            g.setColour (juce::Colour (0xFF5B5B5B));
            g.drawRoundedRectangle (0.0f, 0.0f, 58.0f, 564.0f, 4.0f, 1.0f);
            for (auto r : { juce::Rectangle<int> (0, 0, 58, 42), { 0, 41, 58, 108 }, { 0, 148, 58, 108 }, { 0, 255, 58, 94 } })
                g.drawRect (r, 1);
            g.setColour (juce::Colour (Mixer_Channel::textColour));
            g.drawText ("Level", 0, 354, 58, 16, juce::Justification::centred, false);
        }
        g.setGradientFill (juce::ColourGradient (juce::Colour (0x1AC3C3C3), 40.0f, 232.0f, juce::Colour (0x68030403), 1168.0f, 616.0f, false));
        g.fillRect (0, 0, backgroundWidth, 626);
    }
    return background;
}

void ChMixerComp::buildStrips()
{
    channelRow = std::make_unique<MixButt>();
    addAndMakeVisible (*channelRow);
    for (int c = 0; c < 16; ++c)
    {
        auto& strip = strips[(size_t) c];
        strip = std::make_unique<Mixer_Channel> (processor, c, [this] { prepareStripBackgrounds(); });
        strip->setTopLeftPosition (61 * c, 62);
        addAndMakeVisible (*strip);
        channelRow->slots[(size_t) c]->addChangeListener (this);
        for (int slot = 0; slot < Mixer_Channel::numSlots; ++slot)
            if (auto* control = strip->getControl (slot))
            {
                control->addListener (this);
                control->setEventAddress (slot, 15, c);
                control->setVisible (true);
            }
    }
}

void ChMixerComp::setPageBounds (int x, int y, int width, int height)
{
    pageBounds = { x, y, width, height };
    setBounds (pageBounds);
    xOffset = juce::jmax (0, (width - 974) / 2);
    // The row spans the strips, centred with them; as wide as the page it would run out of it.
    channelRow->setBounds (xOffset, 0, width - 2 * xOffset, MixButt::height);
    for (int i = 0; i < 16; ++i)
        strips[(size_t) i]->setBounds (xOffset + 61 * i, 62, Mixer_Channel::width, Mixer_Channel::height);
    // The strips' pictures are made when a strip first paints: laid out at the page's height
    // under the program browser, which covers all but the channel row, they never are.
    if (height <= MixButt::height && stripBackgroundsMade)
        releaseStripPictures(); // only the row shows: the strips keep nothing
}

void ChMixerComp::showPage()
{
    shown = true;
    setVisible (true);
    makePageCurrent (processor.getState(), 113);
}

void ChMixerComp::hidePage()
{
    parking.park (*this);
    shown = false;
}

void ChMixerComp::restorePage()
{
    parking.restore (*this);
    showPage();
}

void ChMixerComp::controlChanged (WynCont* source, ControlEvent event)
{
    for (int c = 0; c < 16; ++c)
        for (int i = 0; i < Mixer_Channel::numSlots; ++i)
            if (strips[(size_t) c]->getControl (i) == source)
            {
                handleStripEvent (event, true);
                const int kind = ControlEvents::kindOf (event);
                // A chain picked on a strip also makes its channel the current one.
                if ((i == 0 || i == 3 || i == 6) && (kind == valueDragged || kind == steppedOrRowChosen))
                    postEvent (ControlEvents::make (12, 0, i, c, 0));
                return;
            }
}

void ChMixerComp::handleStripEvent (ControlEvent event, bool send)
{
    const int kind = ControlEvents::kindOf (event);
    if ((kind != valueDragged && kind != steppedOrRowChosen) || ! send)
        return;
    const int row = 16 * ControlEvents::channelOf (event) + ControlEvents::idOf (event);
    const int value = ControlEvents::signedValueOf (event);
    updateRow (row, value);
    processor.sendControlValue (row, value);
}

void ChMixerComp::updateRow (int row, int value)
{
    const auto& map = processor.getState().controlMap;
    const int channel = map.getChannel (row);
    if (! ControlMap::isRow (row) || channel < 0 || channel > 15)
        return;
    const int slot = map.getSlot (row);
    if (slot == 11)
        showChannelProgram (row, value);
    else if (strips[(size_t) channel]->getControl (slot) != nullptr)
        showRowValue (row, value);
}

void ChMixerComp::showRowValue (int row, int value)
{
    const auto& state = processor.getState();
    const int channel = state.controlMap.getChannel (row);
    if (channel < 0 || channel > 15)
        return;
    auto* control = strips[(size_t) channel]->getControl (state.controlMap.getSlot (row));
    if (control == nullptr)
        return;
    auto text = state.getValueText (row, value);
    // A chain's name does not fit the strip's 54-pixel box: the box shows its number.
    if (control->getType() == WynCont::valueBox)
        text = text.upToFirstOccurrenceOf (" ", false, false);
    control->setValue (value, text);
}

juce::String ChMixerComp::programNumberText (int value)
{
    return juce::String (value).paddedLeft ('0', 4);
}

void ChMixerComp::showChannelProgram (int row, int value)
{
    auto& state = processor.getState();
    const int channel = state.controlMap.getChannel (row);
    if (channel < 0 || channel > 15)
        return;
    // The bank names the number the slot shows; a number the bank lacks shows as such,
    // not under the name of the program the channel held before.
    const auto* bank = state.model.programBank.get();
    const bool known = bank != nullptr && bank->exists (value);
    channelRow->slots[(size_t) channel]->setNumberAndName (programNumberText (value), known ? bank->getName (value) : unknownProgramName);
    strips[(size_t) channel]->categorySlot->setCaption (programCategoryName (known ? bank->getCategory (value) : 0));
    refreshChannelValues (channel);
}

void ChMixerComp::refreshChannelValues (int channel)
{
    if (channel < 0 || channel > 15)
        return;
    const auto& map = processor.getState().controlMap;
    for (int slot : { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13 })
        updateRow (16 * channel + slot, map.getValue (16 * channel + slot));
}

void ChMixerComp::refreshProgramNames()
{
    const auto& map = processor.getState().controlMap;
    for (int c = 0; c < 16; ++c)
        updateRow (16 * c + 11, map.getValue (16 * c + 11));
}

void ChMixerComp::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (auto& slot : channelRow->slots)
        if (slot.get() == source)
        {
            for (auto event : slot->takePendingEvents())
                postEvent (event);
            return;
        }
}

Vu_Meter* ChMixerComp::getMeter (int channel) const
{
    return channel >= 0 && channel < 16 ? strips[(size_t) channel]->meter.get() : nullptr;
}

juce::String ChMixerComp::getProgramText (int channel) const
{
    if (channel < 0 || channel > 15)
        return {};
    const auto& slot = *channelRow->slots[(size_t) channel];
    return (slot.numberText + " " + slot.name.trimEnd()).trim();
}
