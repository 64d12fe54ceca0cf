/*
 * Turns mouse input into events for listeners and paints the control from the state that comes
 * back. Call setup first: it sets the type code on which the input and paint methods branch, and
 * the range and track length used for positions. A gesture runs from a mouse handler to
 * notifyControlListeners, in some cases through reportWanted, which drops requests that would
 * change nothing. The stored value stays as it was until setValue clamps a new one, recomputes the
 * knob frame or thumb offset and repaints. Painting draws the fixed parts, then the moving ones,
 * straight or through a cached plate.
 */
#include "WynCont.h"

#include "KitFont.h"
#include "SkinImage.h"
#include "ValueControlSkin.h"
#include "ValueStyleData.h"
#include "WynBut.h"
#include "WynResor.h"

#include "VX9Resources.h"

namespace
{
// Fader tracks: the vertical faders run their range over 137 pixels.
constexpr int faderTrackSteps = 137;
// Mouse handling subtracts half of this, 13 / 2 = 6, from the pointer's y, so the pointer holds
// the thumb near its middle and not at its top edge.
constexpr int faderThumbLength = 13;
/** A vertical fader with a label sits this much lower. */
constexpr int faderLabelShift = 14;
} // namespace

WynCont::WynCont (WynResor& sharedImages) : resor (sharedImages) {}

juce::uint32 WynCont::defaultValueColour (int t)
{
    switch (t)
    {
        case valueField: return 0xFFFCFCFC;
        case stepperField: return 0xFFDADADA;
        case stepperButton: return ValueControlSkin::stepperGlyphColour;
        default: return 0xFFFFFFFF;
    }
}

// The order matters: applyColours and loadTypeImages read the type, and the thumb offset needs the
// range and trackSteps. Group and channel are left alone, so an address set earlier keeps those
// two but loses its id to the one given here.
void WynCont::setup (int id, const juce::String& labelText, int x, int y, int width, int height, int min, int max, int t)
{
    controlId = id;
    label = labelText;
    home = { x, y, width, height };
    minimum = min;
    maximum = max;
    type = t;
    // One below the range, so that even the minimum differs from the stored value. With a range of
    // 0 to 127 the value is -1, and a first drag that asks for 0 is still reported.
    value = minimum - 1;
    applyColours (0);
    setBounds (home);
    loadTypeImages();

    knobFrame = 0;
    // The drawbar's length is odd on purpose: mouseDrag halves it in whole numbers, and (2 * grip
    // + 1) / 2 gives back exactly the grip, the distance from the picture's top to where the
    // pointer holds it.
    thumbLength = type == drawbar ? 2 * ValueControlSkin::drawbarGrip + 1 : faderThumbLength;
    trackSteps = type == drawbar ? ValueControlSkin::drawbarTrackSteps : faderTrackSteps;
    // Computed from the minimum and not from value, which lies outside the range at this point;
    // the thumb rests at the minimum's place until setValue is called.
    thumbOffset = ValueStyleData::faderThumbOffset (minimum, maximum, range(), trackSteps);
    repaint();
}

// The paint methods pick pictures by slot. For two-state types slot 0 is off or released and slot
// 1 is on or pressed; the bar fader keeps thumb, track and mark in slots 0, 1 and 2.
void WynCont::loadTypeImages()
{
    using namespace VX9Resources;
    // Cleared first, so that a control set up again as a type without pictures of its own, such as
    // the knob, does not hold on to the old ones.
    images = {};
    switch (type)
    {
        case lampSwitch:
        case lampBelow:
            images = { loadSkinImage (LampOff_png, LampOff_pngSize), loadSkinImage (LampOn_png, LampOn_pngSize), {} };
            break;
        case barFader:
            images = { loadSkinImage (BarFaderThumb_png, BarFaderThumb_pngSize), loadSkinImage (BarFaderTrack_png, BarFaderTrack_pngSize),
                       loadSkinImage (BarFaderMark_png, BarFaderMark_pngSize) };
            break;
        case indicator:
            images = { loadSkinImage (IndicatorOff_png, IndicatorOff_pngSize), loadSkinImage (IndicatorOn_png, IndicatorOn_pngSize), {} };
            break;
        case barIndicator:
            images = { loadSkinImage (BarIndicatorOff_png, BarIndicatorOff_pngSize), loadSkinImage (BarIndicatorOn_png, BarIndicatorOn_pngSize), {} };
            break;
        case valueBox:
            images = { loadSkinImage (ValueBox_png, ValueBox_pngSize), {}, {} };
            break;
        case stepperButton:
            images = { loadSkinImage (StepperFace_png, StepperFace_pngSize), loadSkinImage (StepperFacePressed_png, StepperFacePressed_pngSize), {} };
            break;
        default:
            break;
    }
}

// Replaces the id given to setup, so it belongs after setup when the two ids differ.
void WynCont::setEventAddress (int id, int g, int c)
{
    controlId = id;
    group = g;
    channel = c;
}

void WynCont::applyColours (int variant)
{
    textColour = juce::Colour (variant == 80 ? dimmedTextColour : defaultTextColour);
    // The dimmed variant leaves the value colour as it is, so a colour that a page has set
    // survives dimming; any other variant overwrites it with the type's default.
    if (variant != 80)
        valueColour = juce::Colour (defaultValueColour (type));
    repaint();
}

// The offset counts from home, not from the present place, so calls do not add up: moving by (5,
// 0) twice leaves the control 5 pixels to the right of home.
void WynCont::moveScaled (int dx, int dy)
{
    setBounds (home.translated (dx, dy));
}

void WynCont::setBackgroundFrom (const juce::Image& pageImage)
{
    background.take (*this, pageImage);
}

void WynCont::addListener (WynContListener* listener)
{
    listeners.add (listener);
}

// Since nothing is reported from here, a listener can call this from inside controlChanged without
// setting off another event.
void WynCont::setValue (int newValue, const juce::String& text)
{
    value = ValueStyleData::clampToRange (newValue, minimum, maximum);
    valueText = text;
    updateStyleData();
    repaint();
}

// Only these types keep a derived position. The others read value directly while painting, so they
// have nothing to update here.
void WynCont::updateStyleData()
{
    if (type == rotaryKnob)
        knobFrame = ValueStyleData::knobFrame (value, minimum, range());
    else if (type == verticalFader || type == barFader || type == drawbar)
        thumbOffset = ValueStyleData::faderThumbOffset (value, maximum, range(), trackSteps);
}

// The reported value is passed separately because it is usually not the stored one: it is what the
// user asks for, or 0 for the pointer events. Callers that touch members afterwards must check for
// themselves that the control still exists.
void WynCont::notifyControlListeners (int kind, int reported)
{
    const auto event = ControlEvents::makeValueEvent (kind, controlId, group, channel, reported);
    // A listener may delete the page that owns this control.
    juce::Component::SafePointer<WynCont> self (this);
    // The listener list is a member and dies with the control, so the condition lets the walk stop
    // as soon as a listener has deleted it. The event is captured by value and does not depend on
    // the control.
    listeners.callWhile ([&self] { return self != nullptr; },
                         [this, event] (WynContListener& l) { l.controlChanged (this, event); });
}

// Clamping comes before the comparison, so pushing against an end stays silent: at a maximum of
// 127, a wheel step asks for 128, which clamps to 127 and is not reported.
void WynCont::reportWanted (int kind, int wanted)
{
    const int clamped = ValueStyleData::clampToRange (wanted, minimum, maximum);
    if (clamped != value)
        notifyControlListeners (kind, clamped);
}

// Wraps from the top to the bottom: with a range of 0 to 3, 2 gives 3 and 3 gives 0. Straight
// after setup, the value of minimum - 1 steps to the minimum.
int WynCont::steppedValue() const
{
    return value + 1 > maximum ? minimum : value + 1;
}

// Input --------------------------------------------------------------------------------------

void WynCont::mouseDown (const juce::MouseEvent& e)
{
    downPosition = e.getPosition();
    switch (type)
    {
        case valueField:
            // A press in the top rows, where the label stands, does not arm the field, and mouseUp
            // then reports nothing.
            pressed = e.y > 10;
            break;
        case stepperField:
            pressed = e.y > 10;
            repaint();
            break;
        case lampSwitch:
        case latchButton:
        case lampBelow:
        {
            // The latch swaps between the ends of its range, and any value other than the minimum
            // goes back to the minimum: with 0 to 127, both 127 and 64 give 0. The lamps ignore
            // the range and swap between 0 and 1.
            const int toggled = type == latchButton ? (value == minimum ? maximum : minimum) : (value == 0 ? 1 : 0);
            juce::Component::SafePointer<WynCont> self (this);
            notifyControlListeners (ControlEventKind::toggled, toggled);
            // The control may have been deleted during the report; setting pressed or repainting
            // would then touch freed memory.
            if (self == nullptr)
                return;
            pressed = true;
            repaint();
            break;
        }
        case stepperButton:
            pressed = true;
            repaint();
            break;
        case rotaryKnob:
            dragging = true;
            // The knob's drag is worked out from this value and the whole distance since the
            // press, so it does not build on what the page sets in the meantime.
            startValue = value;
            break;
        case verticalFader:
        case barFader:
        case drawbar:
            // Pressing alone reports nothing. The first drag event takes the value from the
            // pointer's position, and until release the flag also changes how the vertical fader's
            // thumb is drawn.
            dragging = true;
            startValue = value;
            repaint();
            break;
        default:
            break;
    }
}

void WynCont::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging)
        return;
    int wanted = value;
    switch (type)
    {
        case rotaryKnob:
            wanted = ValueStyleData::knobDragValue (startValue, e.x - downPosition.x, e.y - downPosition.y,
                                                    ValueStyleData::knobDragDivisor (maximum));
            break;
        case verticalFader:
        {
            // The same shift that painting adds to the track and thumb. With a label and a
            // 13-pixel thumb, a pointer at y 100 means a thumb top at 100 - 14 - 6 = 80.
            const int shift = label.isNotEmpty() ? faderLabelShift : 0;
            wanted = ValueStyleData::faderValueAt (e.y - shift - thumbLength / 2, maximum, range(), trackSteps);
            break;
        }
        // These two types draw no label, so their track starts at the top and needs no shift.
        case barFader:
        case drawbar:
            // Up raises the value, as on the faders.
            wanted = ValueStyleData::faderValueAt (e.y - thumbLength / 2, maximum, range(), trackSteps);
            break;
        default:
            return;
    }
    // Nothing may touch the control after this call, because a listener may have deleted it; keep
    // it last or add a check.
    reportWanted (ControlEventKind::valueDragged, wanted);
}

void WynCont::mouseUp (const juce::MouseEvent& e)
{
    juce::Component::SafePointer<WynCont> self (this);
    if (pressed)
    {
        switch (type)
        {
            case valueField:
                // The release is tested again, slightly lower than the press: pressing at y 20 and
                // letting go at y 12 cancels the click.
                if (e.y > 13)
                    notifyControlListeners (ControlEventKind::clickedWithoutDrag, value);
                break;
            case stepperField:
                // Cleared before the report, so a listener that causes a paint sees the control
                // released, and only the guarded repaint is left to do afterwards.
                pressed = false;
                if (e.y > 13)
                    notifyControlListeners (ControlEventKind::steppedOrRowChosen, steppedValue());
                if (self != nullptr)
                    repaint();
                break;
            case stepperButton:
                pressed = false;
                // The release position is not tested here: a press on the button followed by a
                // release counts as a step wherever the pointer ends up.
                notifyControlListeners (ControlEventKind::steppedOrRowChosen, steppedValue());
                if (self != nullptr)
                    repaint();
                break;
            case lampSwitch:
            case latchButton:
            case lampBelow:
                pressed = false;
                repaint();
                break;
            default:
                break;
        }
    }
    if (self == nullptr)
        return;
    // The flag is still set here, but repaint only marks the area. Painting happens later, when
    // dragging is already false, and so shows the thumb released.
    if (dragging)
        repaint();
    dragging = false;
    pressed = false;
}

// Only the wheel's direction counts: each event asks for one step however large the movement, and
// a purely sideways one asks for nothing.
void WynCont::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (wheel.deltaY > 0.0f)
        reportWanted (ControlEventKind::steppedOrRowChosen, value + 1);
    else if (wheel.deltaY < 0.0f)
        reportWanted (ControlEventKind::steppedOrRowChosen, value - 1);
}

void WynCont::mouseEnter (const juce::MouseEvent&)
{
    // Pages switch these reports on through the flag. The 0 sent along is a filler, not the
    // control's value.
    if (hoverReporting)
        notifyControlListeners (ControlEventKind::pointerEntered, 0);
}

void WynCont::mouseExit (const juce::MouseEvent&)
{
    if (hoverReporting)
        notifyControlListeners (ControlEventKind::pointerLeft, 0);
}

// Painting ---------------------------------------------------------------------------------------

int WynCont::drawbarOffset() const
{
    return ValueControlSkin::drawbarOffset (value, maximum);
}

WynCont::FieldSources WynCont::fieldSources()
{
    return { { 0, 0, 200, 18 }, { 0, 0, 14, 18 }, { 0, 0, 100, 18 } };
}

// An empty text returns before the font and colour are touched, so callers can pass a missing
// label or value without a test. The last argument to drawText turns off the ellipsis for text
// that is too long.
void WynCont::drawText (juce::Graphics& g, const juce::String& text, float height, juce::Colour colour,
                        juce::Rectangle<int> area, juce::Justification justification)
{
    if (text.isEmpty())
        return;
    g.setFont (kitFont (height));
    g.setColour (colour);
    g.drawText (text, area, justification, false);
}

// Has to run before paintMovingParts, because the background it starts with would cover anything
// drawn earlier.
void WynCont::paintFixedParts (juce::Graphics& g)
{
    background.draw (g);
    const int w = home.getWidth(), h = home.getHeight();
    switch (type)
    {
        case rotaryKnob:
            drawText (g, label, 12.0f, textColour, { 0, 0, w, 14 }, juce::Justification::centred);
            break;
        case verticalFader:
        {
            const bool labelled = label.isNotEmpty();
            // Must match the shift in mouseDrag and paintFader, or the thumb would leave its track
            // or the pointer would miss the thumb.
            const float t = labelled ? (float) faderLabelShift : 0.0f;
            g.setColour (juce::Colour (tickColour));
            // Long ticks stand 66 pixels apart, with three short ones, 16 apart, between each
            // pair.
            for (float y : { 24.0f, 90.0f, 156.0f })
                g.fillRect (36.0f, t + y, 10.0f, 2.0f);
            for (float y : { 40.0f, 56.0f, 72.0f, 106.0f, 122.0f, 138.0f })
                g.fillRect (36.0f, t + y, 6.5f, 1.0f);
            const juce::Rectangle<float> track (14.0f, 4.0f + t, 8.0f, 140.0f);
            g.setColour (juce::Colours::black); // the graphics context's own default colour
            g.fillRoundedRectangle (track, 7.0f);
            g.setColour (juce::Colour (trackOutlineColour));
            g.drawRoundedRectangle (track, 7.0f, 1.0f);
            break;
        }
        case valueBox:
            g.drawImageAt (images[0], (w - ValueControlSkin::valueBoxWidth) / 2, h - ValueControlSkin::valueBoxHeight);
            drawText (g, label, 12.0f, textColour, { 0, 0, w, 12 }, juce::Justification::centred);
            break;
        default:
            break;
    }
}

void WynCont::paint (juce::Graphics& g)
{
    // Over a snapshot of its page the control is one opaque plate, composed again only when
    // what it shows changes: a page of them repaints as a few copies.
    if (background.isTaken())
    {
        FaceKey key;
        key.add (type).add (label).add (valueText).add (home).add (value).add (knobFrame).add (thumbOffset);
        key.add ((juce::int64) textColour.getARGB()).add ((juce::int64) valueColour.getARGB());
        // Each flag has its own bit, so no two combinations give the same number: dragging with
        // the second strip is 1 + 4 = 5.
        key.add ((dragging ? 1 : 0) + (pressed ? 2 : 0) + (useSecondStrip ? 4 : 0));
        // Pictures are told apart by identity, not content. Drawing into the same drawbarImage
        // leaves this part of the key unchanged, while giving the control a different picture
        // changes it.
        for (const auto* image : { &images[0], &images[1], &images[2], &drawbarImage })
            key.add ((juce::int64) (juce::pointer_sized_int) image->getPixelData());
        // Over an opaque snapshot the plate is composed straight as RGB, with nothing to convert.
        plate.setCover (background.isOpaque() ? CachedFace::coversEveryPixel : CachedFace::mayShowThrough);
        plate.draw (g, getWidth(), getHeight(), key.value, [this] (juce::Graphics& pg) {
            paintFixedParts (pg);
            paintMovingParts (pg);
        });
        return;
    }
    // Without a snapshot, the same two steps draw directly and whatever lies behind the control
    // stays visible around them.
    paintFixedParts (g);
    paintMovingParts (g);
}

void WynCont::paintMovingParts (juce::Graphics& g)
{
    const int w = home.getWidth(), h = home.getHeight();
    switch (type)
    {
        case valueField:
        case stepperField:
            paintField (g);
            break;
        case lampSwitch:
            paintLamp (g, { (w - 19) / 2, (h - 12) / 2, 19, 12 });
            drawText (g, label, 12.0f, textColour, { 36, 0, w, h }, juce::Justification::centredLeft);
            break;
        case lampBelow:
            paintLamp (g, { (w - 19) / 2, 0, juce::jmin (19, w), 12 });
            drawText (g, label, 12.0f, textColour, { 0, 10, w, 16 }, juce::Justification::centred);
            break;
        case rotaryKnob:
            paintKnob (g);
            break;
        case verticalFader:
            paintFader (g);
            break;
        case barFader:
            paintBarFader (g);
            break;
        case latchButton:
            paintLatch (g);
            break;
        case indicator:
        case barIndicator:
            // Any value other than 0 selects the second picture, as in paintLamp.
            g.drawImageAt (images[value == 0 ? 0 : 1], 0, 0);
            break;
        case valueBox:
            paintValueBox (g);
            break;
        case stepperButton:
        {
            const auto src = stepperSource();
            g.drawImage (images[pressed ? 1 : 0], 0, 0, src.getWidth(), src.getHeight(), src.getX(), src.getY(), src.getWidth(), src.getHeight());
            break;
        }
        case drawbar:
            paintDrawbar (g);
            break;
        default:
            break;
    }
}

void WynCont::paintField (juce::Graphics& g)
{
    const int w = home.getWidth();
    const auto src = fieldSources();
    // The open piece first, under both ends, so that the rounded ends stay whole.
    kitScaledPieces().drawScaled (g, resor.fieldPiece(), src.piece, { 0, 16, w, 18 });
    // The face is drawn 200 wide whatever the width. On a 120-pixel field the control's edge cuts
    // it off and the end goes over it from x 106; on a 260-pixel field the stretched piece fills
    // the gap from 200 to 246. Face and end squeeze 18 source rows into 16.
    g.drawImage (resor.fieldFace(), 0, 16, 200, 16, src.face.getX(), src.face.getY(), src.face.getWidth(), src.face.getHeight());
    g.drawImage (resor.fieldEnd(), w - 14, 16, 14, 16, src.end.getX(), src.end.getY(), src.end.getWidth(), src.end.getHeight());
    drawText (g, label, 12.0f, textColour, { 0, 0, w, 12 }, juce::Justification::centred);
    drawText (g, valueText, 12.0f, valueColour, { 0, 16, w, 16 }, juce::Justification::centred);
}

void WynCont::paintLamp (juce::Graphics& g, juce::Rectangle<int> area)
{
    const auto& lamp = images[value == 0 ? 0 : 1];
    // Restores the opacity afterwards, which would otherwise carry over to images drawn later.
    juce::Graphics::ScopedSaveState save (g);
    g.setOpacity (value == 0 ? ValueControlSkin::lampOffOpacity : ValueControlSkin::lampOnOpacity);
    g.drawImage (lamp, area.getX(), area.getY(), area.getWidth(), area.getHeight(), 0, 0, lamp.getWidth(), lamp.getHeight());
}

void WynCont::paintKnob (juce::Graphics& g)
{
    const bool labelled = label.isNotEmpty();
    // The x places the knob from 23 pixels left of the middle. Without a label the knob moves up
    // 16 pixels and its text 18.
    resor.drawKnob (g, home.getWidth() / 2 - 23, labelled ? 30 : 14, knobFrame, useSecondStrip, 1.0f);
    drawText (g, valueText, 11.0f, valueColour, { 0, labelled ? 64 : 46, home.getWidth(), 14 }, juce::Justification::centred);
}

void WynCont::paintCaptions (juce::Graphics& g, int rowHeight, int valueTop)
{
    const int w = home.getWidth();
    drawText (g, label, 12.0f, textColour, { 0, 0, w, rowHeight }, juce::Justification::centred);
    drawText (g, valueText, 11.0f, valueColour, { 0, valueTop, w, rowHeight }, juce::Justification::centred);
}

void WynCont::paintFader (juce::Graphics& g)
{
    const bool labelled = label.isNotEmpty();
    const float t = labelled ? (float) faderLabelShift : 0.0f;
    // thumbOffset never includes the label's shift, so it is added here, just as mouseDrag takes
    // it off before asking for a value.
    resor.drawBadge (g, 0, thumbOffset + (int) t, dragging, 1.0f);
    paintCaptions (g, 12, labelled ? 170 : 158);
}

void WynCont::paintBarFader (juce::Graphics& g)
{
    using namespace ValueControlSkin;
    const int w = home.getWidth();
    // The bar runs the whole travel of the thumb; the mark points at the thumb's middle.
    const int travel = faderTrackSteps + barThumbHeight + 1;
    const int barX = (w - barTrackWidth) / 2, thumbX = (w - barThumbWidth) / 2;
    g.drawImage (images[1], barX, 0, barTrackWidth, travel, 0, 0, barTrackWidth, barTrackHeight);
    g.drawImageAt (images[0], thumbX, thumbOffset);
    g.drawImageAt (images[2], thumbX - barMarkWidth - 1, thumbOffset + (barThumbHeight - barMarkHeight) / 2);
    drawText (g, valueText, 11.0f, valueColour, { 0, travel + 2, w, 12 }, juce::Justification::centred);
}

void WynCont::paintLatch (juce::Graphics& g)
{
    const int w = home.getWidth(), h = home.getHeight();
    drawText (g, label, 12.0f, juce::Colours::white, { 0, 0, w, 14 }, juce::Justification::centred);
    // The box stands under the caption's 14 pixels: up to 19 high, lower on a short button.
    const int boxHeight = juce::jmin (19, h - 15);
    // The bottom stays one pixel above the control's edge. A height of 40 gives a 19-pixel box
    // from y 20; a height of 30 gives a 15-pixel box from y 14, right under the caption.
    const juce::Rectangle<float> box (2.0f, (float) (h - 1 - boxHeight), (float) (w - 4), (float) boxHeight);
    g.setColour (juce::Colour (WynBut::boxColour));
    g.fillRoundedRectangle (box, 2.0f);
    // Box and outline borrow WynBut's colours, so a latch matches a toggled push button. It lights
    // only above 0, unlike the lamps, which light for any value but 0.
    const auto lit = useSecondOnColour ? secondOnColour : WynBut::toggledBorderColour;
    g.setColour (juce::Colour (value > 0 ? lit : WynBut::borderColour));
    g.drawRoundedRectangle (box, 2.0f, 2.0f);
}

void WynCont::paintValueBox (juce::Graphics& g)
{
    using namespace ValueControlSkin;
    const int h = home.getHeight();
    drawText (g, valueText, 9.0f, valueColour, { 0, h - valueBoxHeight, valueBoxWidth, valueBoxHeight }, juce::Justification::centred);
}

// The order makes the depth: shadows first, the picture over them, then the text, and last the
// shading at the top edge, which has to lie over the shaft.
void WynCont::paintDrawbar (juce::Graphics& g)
{
    using namespace ValueControlSkin;
    const int width = home.getWidth();
    const int p = drawbarOffset();
    const int c = (width - drawbarWidth) / 2;
    // The shadows the handle and the shaft cast to the right.
    g.setColour (juce::Colour (0x44000000));
    g.fillRect (c + drawbarShadowShift, p + drawbarShaftLength, drawbarWidth, drawbarHandleLength + 4);
    g.fillRect (c + drawbarShaftX + drawbarShadowShift, p, drawbarShaftWidth, drawbarShaftLength - 1);
    // An image takes the opacity of the colour set last: the picture is drawn whole.
    g.setOpacity (1.0f);
    // The page supplies this picture; until it does, the shadows, text and edge shading are drawn
    // without it.
    if (drawbarImage.isValid())
        g.drawImageAt (drawbarImage, c, p);
    drawText (g, valueText, 11.0f, valueColour, { 0, 150, width, 12 }, juce::Justification::centred);
    // Where the shaft leaves the panel's edge.
    g.setColour (juce::Colour (0x44000000));
    // Three bands of falling opacity, 7, 2 and 1 rows high, fade the shade out over the top 10
    // rows.
    g.fillRect (c, 0, drawbarWidth, 7);
    g.setColour (juce::Colour (0x33000000));
    g.fillRect (c, 7, drawbarWidth, 2);
    g.setColour (juce::Colour (0x22000000));
    g.fillRect (c, 9, drawbarWidth, 1);
}
