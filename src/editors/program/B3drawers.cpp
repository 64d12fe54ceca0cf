/*
 * Shows nine drawbars on a painted panel and ties each to one controller row of the current
 * channel. refreshForChannel reads the values that the program's table assigns and writes them to
 * the control map and the drawbars. After that, parameterChanged takes rows changed elsewhere,
 * while controlChanged takes a drag, updates the panel through parameterChanged and hands the
 * value to the processor. The row number links all of these, so bindToChannel must run whenever
 * the channel changes.
 */
#include "B3drawers.h"
#include "kit/KitFont.h"
#include "kit/SkinImage.h"
#include "link/PlugLTAudioProcessor.h"

#include "VX9Resources.h"

namespace
{
const char* const footages[] = { "16'", "5 1/3'", "8'", "4'", "2 2/3'", "2'", "1 3/5'", "1 1/3'", "1'" };
enum Handle { brown, white, black };
// Runs parallel to footages: entry i is the handle for footage i, so both lists need numDrawbars
// entries in the same order.
const Handle handles[] = { brown, brown, white, white, black, white, black, black, white };

juce::Image handlePicture (Handle h)
{
    using namespace VX9Resources;
    switch (h)
    {
        case brown: return loadSkinImage (DrawbarBrown_png, DrawbarBrown_pngSize);
        case white: return loadSkinImage (DrawbarWhite_png, DrawbarWhite_pngSize);
        case black: return loadSkinImage (DrawbarBlack_png, DrawbarBlack_pngSize);
    }
    return {};
}
} // namespace

B3drawers::B3drawers (PlugLTAudioProcessor& p) : processor (p)
{
    auto& state = processor.getState();
    for (int i = 0; i < numDrawbars; ++i)
    {
        // The bars stand 60 pixels apart, from 190 to 670. renderFace centres the captions on
        // these values, so it must be called after this loop.
        drawbarX[(size_t) i] = 190 + 60 * i;
        auto* bar = drawbars.add (new WynCont (state.imageHolder));
        addAndMakeVisible (*bar);
        bar->setup (i, {}, drawbarX[(size_t) i], 24, 35, 178, 0, 127, WynCont::drawbar);
        bar->drawbarImage = handleImage (i);
        bar->setComponentID (footages[i]);
        bar->addListener (this);
    }
    bindToChannel();
    const auto face = renderFace();
    for (auto* bar : drawbars)
        bar->setBackgroundFrom (face);
    // Opaque promises that paint covers the whole component. It draws at most 944 by 600, so the
    // panel must not be made larger than that.
    setOpaque (true);
}

juce::String B3drawers::footageText (int index)
{
    return index >= 0 && index < numDrawbars ? footages[index] : "";
}

juce::Image B3drawers::handleImage (int index)
{
    return handlePicture (handles[juce::jlimit (0, numDrawbars - 1, index)]);
}

// The default table holds rows, so the row of controller 0 on channel 0 is subtracted to get the
// controller number. An index outside 0 to 8 is clamped to the nearest drawbar.
int B3drawers::controllerOf (int index)
{
    return ControlMap::defaultControllerRows[(size_t) juce::jlimit (0, numDrawbars - 1, index)] - ControlMap::controllerRow (0, 0);
}

void B3drawers::bindToChannel()
{
    const auto& map = processor.getState().controlMap;
    for (int i = 0; i < numDrawbars; ++i)
    {
        const int row = ControlMap::controllerRow (channel, controllerOf (i));
        drawbars[i]->setEventAddress (row, map.getGroup (row), channel);
    }
}

// With rows (90, 12) and (30, 12), controller 12 gets 90. A controller without a row gets 0.
int B3drawers::registrationValue (const std::vector<std::pair<int, int>>& assignments, int controller)
{
    for (const auto& [value, assigned] : assignments)
        if (assigned == controller)
            return juce::jlimit (0, 127, value);
    return 0;
}

// A channel outside the program list returns early and leaves the old channel bound. Otherwise the
// drawbars are bound to the new rows before they take their values.
void B3drawers::refreshForChannel (int ch)
{
    auto& state = processor.getState();
    if (ch < 0 || ch >= state.model.programEdit.size())
        return;
    channel = ch;
    bindToChannel();

    const auto& program = *state.model.programEdit[ch];
    assignedControllers.clear();
    assignedValues.clear();
    std::vector<std::pair<int, int>> assignments;
    for (int r = 0, n = program.getVptRowCount(); r < n; ++r)
    {
        // Rows whose controller lies outside 1 to 127 are skipped. The two member lists are filled
        // together, so the same index in both refers to the same row.
        const int controller = program.getVptRowByte3 (r);
        if (controller < 1 || controller > 127)
            continue;
        // The entry value is signed: a negative one means none.
        const int value = juce::jlimit (0, 127, program.getVptRowByte2 (r));
        assignedControllers.push_back (controller);
        assignedValues.push_back (value);
        assignments.emplace_back (value, controller);
    }
    for (int i = 0; i < numDrawbars; ++i)
    {
        const int value = registrationValue (assignments, controllerOf (i));
        // The map gets the value as well, so that it agrees with the drawbar; a drawbar without an
        // assignment writes 0 there.
        state.controlMap.setValue (ControlMap::controllerRow (ch, controllerOf (i)), value);
        drawbars[i]->setValue (value, juce::String (value));
    }
}

void B3drawers::parameterChanged (int row, int value)
{
    auto& state = processor.getState();
    if (state.controlMap.getChannel (row) != channel)
        return;
    // There is no break after a match, so drawbars sharing a controller move together.
    for (int i = 0; i < numDrawbars; ++i)
        if (ControlMap::controllerRow (channel, controllerOf (i)) == row)
            drawbars[i]->setValue (value, state.getValueText (row, value));
}

void B3drawers::controlChanged (WynCont*, ControlEvent event)
{
    if (ControlEvents::kindOf (event) != valueDragged)
        return;
    const int row = ControlEvents::idOf (event), value = ControlEvents::valueOf (event);
    // The panel is updated before sending, so another drawbar on the same row follows the drag. An
    // event of another channel moves nothing here but is still sent.
    if (ControlEvents::channelOf (event) == channel)
        parameterChanged (row, value);
    processor.sendControlValue (row, value);
}

juce::Image B3drawers::renderFace()
{
    juce::Image face (juce::Image::RGB, faceWidth, faceHeight, true);
    juce::Graphics g (face);
    g.fillAll (juce::Colour (0xFF191919));
    auto& look = processor.getState().frameLook;
    look.drawFramedPanel (g, faceWidth, 352, juce::Colour (0xFF000000));
    g.setFont (kitFont (13.0f * scale));
    g.setColour (juce::Colour (0xFF68C6E1));
    // 35 / 2 is 17 in integer arithmetic, which centres the first caption at 190 + 17 = 207.
    for (int i = 0; i < numDrawbars; ++i)
        g.drawText (footages[i], drawbarX[(size_t) i] + 35 / 2 - 100, 6, 200, 12, juce::Justification::centred, false);
    const auto& edge = look.getPanelTopEdge();
    if (edge.isValid())
        g.drawImage (edge, 0, 17, faceWidth, 7, 0, 0, 50, 7);
    g.setColour (juce::Colour (0x77000000));
    g.fillRect (0, 24, 944, 10);
    return face;
}

// The key is the scale in thousandths, 1.25 giving 1250, and the face is composed again when it
// changes. Anything else that renderFace comes to depend on must go into the key too.
void B3drawers::paint (juce::Graphics& g)
{
    // The face changes with nothing but the scale: composed once, then blitted.
    face.draw (g, juce::jmin (getWidth(), faceWidth), juce::jmin (getHeight(), faceHeight), FaceKey().add ((juce::int64) (scale * 1000.0f)).value,
               [this] (juce::Graphics& fg) { fg.drawImageAt (renderFace(), 0, 0); });
}
