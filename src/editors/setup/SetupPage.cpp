/*
 * Builds a page's value boxes from table rows, composes one image of panel and captions to lie
 * under them, and sorts what the boxes broadcast. updateBackground asks the derived page for its
 * key and its panel, keeps the image that paint then draws, and hands it to the visible boxes. A
 * box is known by its position in the list: the caption flags run parallel to the boxes, and the
 * derived page's hooks receive that index.
 */
#include "SetupPage.h"

#include "kit/KitFont.h"
#include "link/MidiCntrState.h"

SetupPage::SetupPage (MidiCntrState* s, float originX, float originY, int width) : state (s), origin (originX, originY)
{
    // An opaque component must cover its whole area, which both branches of paint do.
    setOpaque (true);
    setSize (width, pageHeight);
}

SetupPage::~SetupPage()
{
    for (auto* box : boxes)
        box->removeChangeListener (this);
}

OrvCont& SetupPage::addBox (const SetupBoxSpec& spec, int part, const juce::String& componentId)
{
    auto* box = boxes.add (new OrvCont (state));
    box->setComponentID (componentId.isNotEmpty() ? componentId : juce::String (spec.caption));
    addAndMakeVisible (box);
    box->addChangeListener (this);
    box->setParameter (spec.parameter, spec.caption, spec.minimum, spec.maximum, spec.displayCode);
    box->setAddress (spec.burstKind, spec.objectId, 0, part, spec.address1, spec.address2, spec.address3);
    box->setStyle (spec.style, origin.x + spec.x, origin.y + spec.y, spec.width, spec.height);
    if (spec.whiteFace)
        box->applyColours (1);
    box->hideLabel = ! spec.ownCaption;
    // Pushed once per box, so that drawsOwnCaption finds the flag under the box's own index.
    ownCaptions.push_back (spec.ownCaption);
    return *box;
}

void SetupPage::setPartBytes (int zone)
{
    for (auto* b : boxes)
    {
        // The address is read back and only its part byte replaced, so each box keeps the field it
        // was bound to.
        const auto a = b->getAddress();
        b->setAddress (a.addressKind, a.group, a.channel, zone, a.address1, a.address2, a.address3);
    }
}

// With low edited to 72 while high is 60, high becomes 72; with high edited to 60 while low is 72,
// low becomes 60. Equal ends stay as they are.
void SetupPage::keepKeyRangeOrdered (OrvCont& low, OrvCont& high, bool lowEdited)
{
    if (high.getValue() > low.getValue())
        return;
    if (lowEdited)
        high.setValue (low.getValue());
    else
        low.setValue (high.getValue());
}

void SetupPage::sendRange (OrvCont& low, OrvCont& high, int newLow, int newHigh)
{
    // One moved end is enough to send both values.
    if (low.getValue() == newLow && high.getValue() == newHigh)
        return;
    low.setValueAndNotify (newLow, true, true);
    high.setValueAndNotify (newHigh, true, true);
}

juce::Rectangle<int> SetupPage::captionArea (juce::Rectangle<int> box)
{
    // A box at x 100, y 50, 60 wide gets its caption at x 100 + 30 - 100 = 30, y 34, leaving 4
    // pixels between caption and box.
    return { box.getX() + box.getWidth() / 2 - 100, box.getY() - 16, 200, 12 };
}

std::vector<int> SetupPage::backgroundKey() const
{
    // The captions follow the boxes' visibility, and each snapshot its box's place; the
    // image is as wide as the page.
    std::vector<int> key { panelKey(), getWidth() };
    key.reserve ((size_t) boxes.size() * 3 + 2);
    for (auto* box : boxes)
    {
        key.push_back (box->isVisible() ? 1 : 0);
        key.push_back (box->getX());
        key.push_back (box->getY());
    }
    return key;
}

// Cheap to call after any change: with a valid image and an equal key nothing is drawn. A box's
// value is not in the key, so editing one does not render the image again.
void SetupPage::updateBackground()
{
    auto key = backgroundKey();
    if (background.isValid() && key == renderedKey)
        return;
    renderedKey = std::move (key);
    ++renders;
    background = juce::Image (juce::Image::ARGB, getWidth(), pageHeight, true);
    {
        juce::Graphics g (background);
        g.fillAll (juce::Colour (fillColour));
        paintPanel (g);
        drawCaptions (g);
    }
    // Hidden boxes are skipped. One that is shown later changes the key, so the next call renders
    // again and gives it its snapshot.
    for (auto* box : boxes)
        if (box->isVisible())
            box->setBackgroundFrom (background);
    repaint();
}

void SetupPage::resized()
{
    // The constructor's setSize already arrives here, when the derived page does not exist yet and
    // its pure virtual panelKey cannot be called. The image is still invalid then, which keeps
    // updateBackground out.
    if (background.isValid())
        updateBackground();
}

void SetupPage::drawPanel (juce::Graphics& g, int height)
{
    if (state != nullptr)
        state->frameLook.drawFramedPanel (g, getWidth(), height, juce::Colour (panelColour));
}

void SetupPage::drawGroupFrame (juce::Graphics& g, juce::Rectangle<int> area)
{
    g.setColour (juce::Colour (groupFrameColour));
    g.drawRoundedRectangle (area.toFloat(), groupCorner, groupLine);
}

void SetupPage::drawTitle (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                           juce::Justification justification) const
{
    g.setColour (juce::Colour (titleColour));
    g.setFont (kitFont (14.0f * scale, juce::Font::bold));
    g.drawText (text, area, justification, false);
}

void SetupPage::drawCaptions (juce::Graphics& g) const
{
    if (boxes.isEmpty())
        return;
    // The first box's label colour serves for all captions.
    g.setColour (boxes[0]->labelColour);
    g.setFont (kitFont (12.0f * scale));
    for (int i = 0; i < boxes.size(); ++i)
        if (boxes[i]->isVisible() && ! drawsOwnCaption (i))
            g.drawText (boxes[i]->getLabel(), captionArea (boxes[i]->getBounds()), juce::Justification::centred, false);
}

// Finds the box that broadcast and works through its pending records in order. Edits go to
// boxEdited one by one; a chooser request ends the pass, and any records behind it are dropped
// with the list.
void SetupPage::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    int index = -1;
    for (int i = 0; i < boxes.size() && index < 0; ++i)
        if (boxes[i] == source)
            index = i;
    if (index < 0)
    {
        otherBroadcast (source);
        return;
    }
    auto& box = *boxes[index];
    boxBroadcast (index);
    // A reaction may set other boxes, never this one's list: read it by position.
    for (int r = 0; r < box.pending.size(); ++r)
    {
        const auto record = box.pending[r];
        const int kind = ControlEvents::kindOf (record);
        if (kind == ControlEventKind::valueChooserRequested)
        {
            // chooserRequested comes before the post, so that getChooserBox already names this box
            // when the frame reacts. The list is emptied first too, and the record posted is a
            // copy that outlives it.
            chooserRequested (index);
            box.pending.clearQuick();
            postEvent (record);
            return;
        }
        if (kind == ControlEventKind::valueBoxEdited)
            boxEdited (index);
    }
    box.pending.clearQuick();
}

void SetupPage::paint (juce::Graphics& g)
{
    if (background.isValid())
        g.drawImageAt (background, 0, 0);
    else
        g.fillAll (juce::Colour (fillColour));
}
