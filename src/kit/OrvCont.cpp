/*
 * Keeps one parameter value and shows it as a field, lamp, knob, fader, slider or small button,
 * chosen by style. Setters store the range, address and home rectangle, and updateStyleData()
 * turns value and range into the offsets that paint() reads. Mouse steps, drags and wheel moves
 * pass through commit(), which drops unchanged values, then stores, posts an event and sends
 * address bursts through the link. setValue() and loadFromSetup() change the display alone. Home
 * coordinates stay unscaled; scale is applied when bounds are set and when painting.
 */
#include "OrvCont.h"

#include "KitFont.h"
#include "KitPaintCache.h"
#include "SkinImage.h"
#include "ValueControlSkin.h"
#include "ValueStyleData.h"
#include "link/MidiCntrState.h"
#include "model/ValueMenu.h"

#include "VX9Resources.h"

namespace
{
/** Truncates a scaled length toward zero. */
int px (float x)
{
    return (int) x;
}

// The fader runs its range over 133 pixels, the slider over 109 (its thumb starting 10 in).
constexpr int boxFaderTrackSteps = 133;
constexpr int sliderTrackSteps = 109;
constexpr int sliderLead = 10;
constexpr int sliderReach = 150; // the slider takes the right 150 pixels of the box
// Half of the 13 pixel thumb, rounded down; a drag subtracts it so that the pointer holds the
// thumb near its middle.
constexpr int faderThumbHalf = 6;

/** The second burst of a sendTwice box carries address3 = 1 for these second address bytes. */
bool takesCompanionAddress (const ParameterAddress& a)
{
    // With address bytes 3, 5, 0 the answer is true and the second burst goes to 3, 5, 1. With 3,
    // 9, 0 it is false and the burst is repeated unchanged.
    if (a.address1 != 3 || a.address3 != 0)
        return false;
    for (int second : { 3, 4, 5, 6, 7, 8, 12, 13, 14, 15, 16 })
        if (a.address2 == second)
            return true;
    return false;
}
} // namespace

OrvCont::OrvCont (MidiCntrState* linkState) : state (linkState) {}

// Building -----------------------------------------------------------------------------------------

void OrvCont::setParameter (int id, const juce::String& labelText, int min, int max, int code)
{
    address.paramId = id & 0xFF;
    label = labelText;
    minimum = min;
    maximum = max;
    displayCode = code;
    // Assigned directly, so a new parameter starts at its minimum without an event or a burst. The
    // style data must then be recomputed here, since setValue() is bypassed.
    value = minimum;
    applyRangeRules();
    updateStyleData();
}

// Each field is cut to its width, 16 bits for the group and 8 for the rest, so a part of -1 is
// stored as 255. Nothing is sent until the next send().
void OrvCont::setAddress (int kind, int group, int channel, int part, int a1, int a2, int a3)
{
    address.addressKind = kind & 0xFF;
    address.group = group & 0xFFFF;
    address.channel = channel & 0xFF;
    address.part = part & 0xFF;
    address.address1 = a1 & 0xFF;
    address.address2 = a2 & 0xFF;
    address.address3 = a3 & 0xFF;
}

void OrvCont::setStyle (int newStyle, float x, float y, float width, float height)
{
    // Style and home are stored before the calls below because they read them: the colours depend
    // on the style, the slider's offset on the home width. The range should be set already, as a
    // drag field takes its colour from it. Calling this again also undoes variant 1, pictures
    // included.
    style = newStyle;
    home = { x, y, width, height };
    applyColours (0);
    updateStyleData();
    loadStyleImages();
    updateBounds();
}

void OrvCont::loadStyleImages()
{
    using namespace VX9Resources;
    // Cleared first, so a style without pictures, or one that needs the link state when there is
    // none, does not keep those of the previous style. The slot order is fixed per style and
    // paint() relies on it: slot 0 is the middle of a field, the unlit lamp or the knob's strip.
    styleImages = {};
    switch (style)
    {
        case field:
        case dragField:
        case fieldAlt:
            styleImages = { loadSkinImage (BoxFaceMiddle_png, BoxFaceMiddle_pngSize), loadSkinImage (BoxFaceLeft_png, BoxFaceLeft_pngSize),
                            loadSkinImage (BoxFaceRight_png, BoxFaceRight_pngSize), {} };
            break;
        case wideField:
            // A face of its own whose field ends where the box stops showing it.
            if (state != nullptr)
                styleImages = { loadSkinImage (WideFieldFace_png, WideFieldFace_pngSize), state->imageHolder.fieldEnd(),
                                state->imageHolder.fieldPiece(), {} };
            break;
        case faceField:
            if (state != nullptr)
                styleImages = { state->imageHolder.fieldFace(), state->imageHolder.fieldEnd(), state->imageHolder.fieldPiece(), {} };
            break;
        case lamp:
        case lampCentred:
            styleImages = { loadSkinImage (LampOff_png, LampOff_pngSize), loadSkinImage (LampOn_png, LampOn_pngSize), {}, {} };
            break;
        case knob:
            if (state != nullptr)
                styleImages = { state->imageHolder.knobStrip(), state->imageHolder.knobBase(), {}, {} };
            break;
        case fader:
            if (state != nullptr)
                styleImages = { state->imageHolder.faderThumb(), {}, {}, {} };
            break;
        case slider:
            styleImages = { loadSkinImage (SliderThumb_png, SliderThumb_pngSize), {}, {}, {} };
            break;
        case abButton:
        case prePostButton:
            styleImages = { loadSkinImage (BoxButtonFace_png, BoxButtonFace_pngSize), {}, {}, {} };
            break;
        default:
            break;
    }
}

bool OrvCont::showsFace() const
{
    return style == field || style == dragField || style == fieldAlt || style == wideField || style == faceField;
}

juce::uint32 OrvCont::styleValueColour (int s, int r)
{
    switch (s)
    {
        case field:
        case wideField:
        case fieldAlt: return 0xFFFCFCFC;
        case faceField: return 0xFFDADADA;
        // The limit of 4 matches pressDrags(): a range of 0 to 3 steps on a press and is brighter,
        // a range of 0 to 4 can be dragged and is dimmer.
        case dragField: return r < 4 ? 0xFFEEEEEE : 0xFFDADADA;
        case plainText: return 0xFFDDDDDD;
        default: return 0xFFFFFFFF;
    }
}

void OrvCont::applyColours (int variant)
{
    if (variant == 1)
    {
        // Only the faces are replaced: the other styles' first pictures are no faces.
        if (showsFace())
            styleImages[0] = loadSkinImage (VX9Resources::BoxWideFace_png, VX9Resources::BoxWideFace_pngSize);
        valueColour = juce::Colours::white;
        valueJustification = juce::Justification::centred;
        valueBold = true;
    }
    else
    {
        // Resets colours and text settings only. A face put in by variant 1 stays until
        // loadStyleImages() runs again through setStyle().
        valueColour = juce::Colour (styleValueColour (style, range()));
        labelColour = juce::Colour (defaultLabelColour);
        valueBold = false;
        const bool plain = style == plainText;
        valueFontHeight = plain ? 12.0f : 13.0f;
        valueJustification = plain ? juce::Justification::centredLeft : juce::Justification::centred;
    }
    repaint();
}

void OrvCont::setRange (int min, int max)
{
    minimum = min;
    maximum = max;
    applyRangeRules();
    // Only this style's colour depends on the range; the others keep the colour they have,
    // including one set by the page.
    if (style == dragField)
        valueColour = juce::Colour (styleValueColour (style, range()));
    updateStyleData();
    repaint();
}

void OrvCont::applyRangeRules()
{
    // Derived from the maximum alone, and it overwrites an earlier setDragFactor(), so a custom
    // factor must be set after the range.
    dragFactor = (float) ValueStyleData::knobDragDivisor (maximum);
}

void OrvCont::setX (float x)
{
    home.setX (x);
    updateBounds();
}

void OrvCont::setScale (float newScale)
{
    scale = newScale;
    updateBounds();
}

void OrvCont::setDragFactor (float pixelsPerStep)
{
    dragFactor = pixelsPerStep;
}

void OrvCont::updateBounds()
{
    // Each edge is scaled from the unscaled home and cut separately: x = 10.5 at scale 1.5 gives
    // 15.75 and lands on 15. Since home is never overwritten with the result, repeated scale
    // changes do not add up rounding errors.
    setBounds (px (home.getX() * scale), px (home.getY() * scale), px (home.getWidth() * scale), px (home.getHeight() * scale));
}

void OrvCont::setBackgroundFrom (const juce::Image& pageImage)
{
    background.take (*this, pageImage);
}

// Values -------------------------------------------------------------------------------------------

void OrvCont::setValue (int newValue)
{
    const int clamped = ValueStyleData::clampToRange (newValue, minimum, maximum);
    // An equal value leaves the style data and the picture alone. A value outside the range is
    // compared after clamping, so asking for 130 with a maximum of 127 changes nothing once 127 is
    // reached.
    if (clamped == value)
        return;
    value = clamped;
    updateStyleData();
    repaint();
}

// Must run after any change of value, range, style or home width, because painting uses these
// stored results and does not compute them itself.
void OrvCont::updateStyleData()
{
    knobFrame = ValueStyleData::knobFrame (value, minimum, range());
    thumbOffset = ValueStyleData::faderThumbOffset (value, maximum, range(), boxFaderTrackSteps);
    if (style == slider)
    {
        // The space left of the slider, in home units: a box 220 wide gives 70, which
        // paintSlider() uses for the value text; one 150 wide gives 0 and shows no text. The thumb
        // offset computed above for a fader is replaced here.
        sliderOffset = px (home.getWidth() - (float) sliderReach);
        thumbOffset = ValueStyleData::sliderThumbOffset (value, minimum, range(), sliderTrackSteps, sliderLead);
    }
}

void OrvCont::setValueAndNotify (int newValue, bool post, bool sendIt)
{
    setValue (newValue);
    // The event carries the stored, clamped value rather than the one asked for, and it is posted
    // before the burst goes out.
    if (post)
        postEvent (ControlEvents::makeValueEvent (ControlEventKind::valueBoxEdited, address.paramId, address.group, address.channel, value));
    if (sendIt)
        send();
}

juce::String OrvCont::getValueText() const
{
    return state != nullptr ? state->model.formatValue (value, displayCode) : juce::String();
}

void OrvCont::fillValueList (juce::StringArray& texts, juce::Array<int>& values) const
{
    const int code = displayCode > 1999 ? displayCode + 1 : displayCode;
    for (const auto& item : ValueMenu::buildItems (minimum, code, maximum, state != nullptr ? &state->model : nullptr))
        if (item.text.isNotEmpty())
        {
            // Both lists grow together, so an index in one belongs to the same index in the other.
            // As empty texts are skipped, that index is not simply the value minus the minimum.
            texts.add (item.text);
            values.add (item.value);
        }
}

void OrvCont::loadFromSetup (int zone)
{
    // Goes through setValue(), so reading the buffer neither posts an event nor sends the value
    // back. Zone, parameter and group form the same key that storeToSetup() writes to.
    if (state != nullptr && state->model.multiEdit != nullptr)
        setValue (state->model.multiEdit->getParameter (zone, address.paramId, address.group));
}

void OrvCont::storeToSetup (int zone)
{
    if (state != nullptr && state->model.multiEdit != nullptr)
        state->model.multiEdit->setParameter (zone, address.paramId, address.group, value);
}

void OrvCont::commit (int wanted)
{
    // Clamped before the comparison, so a drag or wheel move past the end of the range does not
    // post and send the end value again and again.
    const int clamped = ValueStyleData::clampToRange (wanted, minimum, maximum);
    if (clamped == value)
        return;
    setValueAndNotify (clamped, true, true);
}

void OrvCont::step()
{
    // Wraps past the top: with a range of 0 to 2, presses give 1, 2, 0. A range of 0 to 1
    // therefore works as a switch.
    commit (value + 1 > maximum ? minimum : value + 1);
    repaint();
}

void OrvCont::send()
{
    if (state == nullptr || address.addressKind == 0)
        return;
    // One burst for each of the parts 0 to 15, in place of the box's own part. The early return
    // means that sendTwice has no effect in this mode.
    if (sendToAllParts)
    {
        for (int part = 0; part < 16; ++part)
            sendBurst (part, address.address3);
        return;
    }
    sendBurst (address.part, address.address3);
    if (sendTwice)
        sendBurst (address.part, takesCompanionAddress (address) ? 1 : address.address3);
}

void OrvCont::sendBurst (int part, int address3)
{
    // Uses the link state without a test; send() has already returned if it is null. The value
    // sent is the stored one, so setValue() must come first.
    state->sendAddressedParameter (modelCode & 0xFF, address.addressKind, address.channel, part, address.address1, address.address2,
                                   address3, value);
}

// Input ----------------------------------------------------------------------------------------------

bool OrvCont::pressOpensChooser() const
{
    const bool chooserStyle = style == field || style == fieldAlt || style == plainText || style == wideField;
    // A range of 4 means five values. With fewer, a press on these styles steps through them
    // instead of asking for a list.
    return chooserStyle && range() >= 4;
}

bool OrvCont::pressDrags() const
{
    // Knob, fader and slider drag at any range, while a drag field needs at least five values and
    // otherwise steps.
    return style == knob || style == fader || style == slider || (style == dragField && range() >= 4);
}

bool OrvCont::pressSteps() const
{
    // Whatever is left over, so exactly one of the three press answers is true for a box. Lamps,
    // the two button styles and the face field end up here.
    return ! pressOpensChooser() && ! pressDrags();
}

void OrvCont::mouseDown (const juce::MouseEvent& e)
{
    // Returns before a drag is begun, so mouseDrag() and mouseUp() have nothing to do for such a
    // box.
    if (clickOnly)
    {
        sendChangeMessage();
        return;
    }
    downPosition = e.getPosition();
    if (pressDrags())
    {
        dragging = true;
        // Knob and drag field work out each new value from this one and the whole distance moved
        // since the press, not from the last drag event.
        startValue = value;
        // A fader's shadow moves while it is held, so the press itself must show. A knob looks the
        // same either way.
        if (style != knob)
            repaint();
    }
    else if (pressOpensChooser())
    {
        requestValueChooser();
    }
    else
    {
        step();
    }
}

void OrvCont::mouseDrag (const juce::MouseEvent& e)
{
    if (clickOnly || ! dragging)
        return;
    switch (style)
    {
        case knob:
        case dragField:
            commit (ValueStyleData::knobDragValue (startValue, e.x - downPosition.x, e.y - downPosition.y, dragFactor));
            break;
        case fader:
            // Follows the pointer's position, not the distance moved. The track starts 20 units
            // down: at scale 1 a pointer at y = 100 is 80 into it, and 74 after taking off half
            // the thumb, out of 133 steps.
            commit (ValueStyleData::faderValueAt (px ((float) e.y - 20.0f * scale) - faderThumbHalf, maximum, range(), boxFaderTrackSteps));
            break;
        case slider:
            // Also an absolute position: with a slider offset of 70, a pointer at x = 145 gives 55
            // of the 109 steps.
            commit (ValueStyleData::sliderValueAt (e.x - 20 - sliderOffset, minimum, range(), sliderTrackSteps));
            break;
        default:
            break;
    }
}

void OrvCont::mouseUp (const juce::MouseEvent&)
{
    if (clickOnly)
        return;
    // The repaint is only queued, so by the time it runs dragging is false and the shadow is back
    // at its resting place.
    if (dragging)
        repaint();
    dragging = false;
}

void OrvCont::mouseDoubleClick (const juce::MouseEvent&)
{
    // Asks for the chooser in every style and even when clickOnly is set. The presses that make up
    // the double click have already gone through mouseDown().
    requestValueChooser();
}

void OrvCont::requestValueChooser()
{
    postEvent (ControlEvents::makeChooserRequest (address.paramId, address.channel));
}

void OrvCont::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (wheelOnlyBroadcasts)
    {
        sendChangeMessage();
        return;
    }
    // One step per wheel event, whatever the size of the movement. Unlike step() this does not
    // wrap, as commit() clamps at both ends, and a purely sideways movement does nothing.
    if (wheel.deltaY > 0.0f)
        commit (value + 1);
    else if (wheel.deltaY < 0.0f)
        commit (value - 1);
}

// Painting -------------------------------------------------------------------------------------------

WynResor::KnobPlacement OrvCont::knobPlacement (float width, float s, int frame)
{
    // The centre column, already scaled: base and frame are placed from it directly.
    const int c = px ((width / 2.0f - 23.0f) * s);
    // At width 80 and scale 1 the column is at 40 - 23 = 17, so the frame is drawn at x = 17 and
    // the base at 27.
    WynResor::KnobPlacement p;
    p.baseSource = { 0, 0, 47, 47 };
    p.baseDestination = { c + px (10.0f * s), px (30.0f * s), px (47.0f * s), px (47.0f * s) };
    // Frames lie side by side every 47 pixels but only 46 are taken: frame 3 starts at 141.
    p.frameSource = { frame * 47, 0, 46, 46 };
    p.frameDestination = { c, px (16.0f * s), px (46.0f * s), px (46.0f * s) };
    return p;
}

OrvCont::FaderPlacement OrvCont::faderPlacement (float width, float s, int offset, bool isDragging)
{
    // A box 60 wide at scale 1 puts the thumb at x = 12. An offset of 50 gives y = 68, with the
    // shadow 3 lower and 1 to the right, or 2 while dragging.
    const int c = px ((width - 36.0f) / 2.0f * s);
    const float thumbY = (float) px ((float) (offset + 18) * s);
    FaderPlacement p;
    p.track = { (float) c + 16.0f * s, 20.0f * s, 8.0f * s, 140.0f * s };
    p.shadow = { (float) c + (isDragging ? 2.0f : 1.0f), thumbY + 3.0f * s, 36.0f * s, 13.0f * s };
    p.thumb = { c, (int) thumbY, px (36.0f * s), px (13.0f * s) };
    return p;
}

void OrvCont::drawImage (juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> d, juce::Rectangle<int> src)
{
    kitScaledPieces().drawScaled (g, image, src, d);
}

void OrvCont::drawLabel (juce::Graphics& g, float x, float y)
{
    drawLabel (g, x, y, labelJustification);
}

void OrvCont::drawLabel (juce::Graphics& g, float x, float y, juce::Justification justification)
{
    if (hideLabel || label.isEmpty())
        return;
    g.setFont (kitFont (labelFontHeight * scale));
    g.setColour (labelColour);
    // The position comes in already scaled, whereas width and height are scaled here. Text too
    // long for the box is cut without an ellipsis.
    g.drawText (label, px (x), px (y), px (home.getWidth() * scale), px (14.0f * scale), justification, false);
}

void OrvCont::drawValue (juce::Graphics& g, float y)
{
    drawValueIn (g, { 0, px (y), px (home.getWidth() * scale), px (14.0f * scale) });
}

void OrvCont::drawValueIn (juce::Graphics& g, juce::Rectangle<int> area)
{
    g.setFont (kitFont (valueFontHeight * scale, valueBold ? juce::Font::bold : juce::Font::plain));
    g.setColour (valueColour);
    g.drawText (getValueText(), area, valueJustification, false);
}

void OrvCont::paint (juce::Graphics& g)
{
    background.draw (g);

    const float s = scale, w = home.getWidth(), h = home.getHeight();
    // Room for the label row above the faces and the slider. Knob and fader use fixed heights
    // instead, so hiding their label does not move them.
    const float top = hideLabel ? 0.0f : 16.0f * s;
    switch (style)
    {
        case field:
        case dragField:
        case fieldAlt:
        case wideField:
        case faceField:
            paintFace (g, top);
            drawLabel (g, 0.0f, 0.0f);
            break;
        case plainText:
            drawValue (g, 4.0f * s + (float) px (4.0f * s));
            break;
        case lamp:
            paintLamp (g, 0.0f, (h - 16.0f) / 2.0f * s);
            drawLabel (g, 30.0f * s, (h - 14.0f) / 2.0f * s, juce::Justification::centredLeft);
            break;
        case lampCentred:
            paintLamp (g, (w - 24.0f) / 2.0f * s, hideLabel ? (h - 4.0f) * s : 16.0f * s);
            drawLabel (g, 0.0f, 0.0f);
            break;
        case knob:
        {
            // The frame overlaps the base, so the base has to be drawn first. The frame number was
            // prepared by updateStyleData().
            const auto p = knobPlacement (w, s, knobFrame);
            drawImage (g, styleImages[1], p.baseDestination, p.baseSource);
            drawImage (g, styleImages[0], p.frameDestination, p.frameSource);
            drawValue (g, 65.0f * s);
            drawLabel (g, 0.0f, 0.0f);
            break;
        }
        case fader:
        {
            const auto p = faderPlacement (w, s, thumbOffset, dragging);
            g.setColour (juce::Colours::black); // the graphics context's own default colour
            g.fillRoundedRectangle (p.track, 7.0f * s);
            g.setColour (juce::Colour (faderTrackOutlineColour));
            g.drawRoundedRectangle (p.track, 7.0f * s, s);
            const float tickX = (float) p.thumb.getX() + 36.0f;
            g.setColour (juce::Colour (faderTickColour));
            for (float y : { 24.0f, 90.0f, 156.0f })
                g.fillRect (tickX, y, 10.0f, 2.0f);
            for (float y : { 40.0f, 56.0f, 72.0f, 106.0f, 122.0f, 138.0f })
                g.fillRect (tickX, y, 6.5f, 1.0f);
            g.setColour (juce::Colour (faderShadowColour));
            // Drawn before the thumb, which covers all but the edge that sticks out below and to
            // the right.
            g.fillRoundedRectangle (p.shadow, 4.0f * s);
            drawImage (g, styleImages[0], p.thumb, styleImages[0].getBounds());
            drawValue (g, 170.0f * s);
            drawLabel (g, 0.0f, 0.0f);
            break;
        }
        case slider:
            paintSlider (g, top);
            drawLabel (g, 0.0f, 0.0f);
            break;
        case abButton:
        case prePostButton:
        {
            const juce::Rectangle<int> face (0, 0, px (34.0f * s), px (11.0f * s));
            drawImage (g, styleImages[0], face, styleImages[0].getBounds());
            const char* texts[2][2] = { { "A", "B" }, { "PRE", "POST" } };
            g.setFont (kitFont (10.0f * s));
            g.setColour (juce::Colour (buttonTextColour));
            // Value 0 shows the first text, A or PRE; any other value shows the second.
            g.drawText (texts[style == abButton ? 0 : 1][value == 0 ? 0 : 1], face, juce::Justification::centred, false);
            break;
        }
        default:
            break;
    }
}

void OrvCont::paintFace (juce::Graphics& g, float top)
{
    const float s = scale, w = home.getWidth();
    const int y = px (top);
    if (style == wideField)
    {
        drawImage (g, styleImages[0], { 0, y, px (180.0f * s), px (24.0f * s) }, wideFieldSource());
        drawValue (g, top + 5.0f * s);
        return;
    }
    if (style == faceField)
    {
        // The piece spans the whole box under the face and its end, for boxes wider than the face.
        drawImage (g, styleImages[2], { 0, y, px (w * s), px (17.0f * s) }, styleImages[2].getBounds());
        drawImage (g, styleImages[0], { 0, y, px (200.0f * s), px (22.0f * s) }, styleImages[0].getBounds());
        // Drawn last, over the face: in a box 180 wide it starts at 166 and closes the face there,
        // while the rest of its 200 units falls outside the box.
        drawImage (g, styleImages[1], { px ((w - 14.0f) * s), y, px (14.0f * s), px (22.0f * s) }, styleImages[1].getBounds());
        drawValue (g, top + 4.0f * s);
        return;
    }
    // The middle is stretched over the full width and the ends then cover 10 units on each side,
    // at 0 and 90 for a width of 100. Drawing it later would hide them.
    drawImage (g, styleImages[0], { 0, y, px (w * s), px (24.0f * s) }, styleImages[0].getBounds());
    drawImage (g, styleImages[1], { 0, y, px (10.0f * s), px (24.0f * s) }, styleImages[1].getBounds());
    drawImage (g, styleImages[2], { px ((w - 10.0f) * s), y, px (10.0f * s), px (24.0f * s) }, styleImages[2].getBounds());
    drawValue (g, top + 4.0f * s);
}

void OrvCont::paintLamp (juce::Graphics& g, float x, float y)
{
    const auto& image = styleImages[value == 0 ? 0 : 1];
    // Keeps the lamp's opacity from reaching whatever is drawn after this method.
    juce::Graphics::ScopedSaveState save (g);
    g.setOpacity (value == 0 ? ValueControlSkin::lampOffOpacity : ValueControlSkin::lampOnOpacity);
    drawImage (g, image, { px (x), px (y), px (24.0f * scale), px (16.0f * scale) }, image.getBounds());
}

void OrvCont::paintSlider (juce::Graphics& g, float top)
{
    using namespace ValueControlSkin;
    const float s = scale;
    // A groove under the thumb's travel, lit from its left stop to the thumb's middle.
    const float left = (float) (sliderOffset + sliderLead) * s, right = (float) (sliderOffset + sliderLead + sliderTrackSteps + sliderThumbWidth) * s;
    const float midY = top + (float) sliderThumbHeight / 2.0f * s;
    const juce::Rectangle<float> groove (left + 4.0f * s, midY - 2.0f * s, right - left - 8.0f * s, 4.0f * s);
    g.setColour (juce::Colour (sliderGrooveColour));
    g.fillRoundedRectangle (groove, 2.0f * s);
    g.setColour (juce::Colour (sliderGrooveEdgeColour));
    g.drawRoundedRectangle (groove, 2.0f * s, 1.0f);
    const float thumbX = (float) (sliderOffset + thumbOffset) * s;
    // Length from the groove's left edge to the thumb's middle. It is limited below to the
    // groove's width, so the light cannot run out on the right, and a length of zero or less draws
    // none.
    const float lit = thumbX + (float) sliderThumbWidth / 2.0f * s - groove.getX();
    if (lit > 0.0f)
    {
        g.setColour (juce::Colour (sliderLitColour));
        g.fillRoundedRectangle (groove.withWidth (juce::jmin (lit, groove.getWidth())).reduced (0.0f, 1.0f * s), 1.5f * s);
    }
    drawImage (g, styleImages[0], { px (thumbX), px (top), px ((float) sliderThumbWidth * s), px ((float) sliderThumbHeight * s) },
               styleImages[0].getBounds());
    // The text gets just the space left of the slider, so a box with no such space shows the
    // slider alone.
    if (sliderOffset > 0)
        drawValueIn (g, { 0, px (top + 3.0f * s), px ((float) sliderOffset * s), px (14.0f * s) });
}
