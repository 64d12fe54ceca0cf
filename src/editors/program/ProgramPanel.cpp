/*
 * Builds the parameter boxes of a program editor panel, paints the framed face behind them and
 * passes their chooser requests up. A derived panel adds its boxes, then takes the backgrounds,
 * since the face includes labels and the boxes copy their backdrop from it. A box's place in the
 * array is the index that forwardEvents and requestingBox use.
 */
#include "ProgramPanel.h"
#include "kit/KitFont.h"
#include "link/MidiCntrState.h"

std::unique_ptr<OrvCont> ProgramPanels::buildBox (MidiCntrState& state, const PanelBoxSpec& s)
{
    auto box = std::make_unique<OrvCont> (&state);
    box->setParameter (s.paramId, s.label, s.minimum, s.maximum, s.displayCode);
    // The object id goes in as the address's group; channel and part start at 0, and
    // setSendChannel later replaces the channel alone.
    box->setAddress (s.sendKind, s.objectId, 0, 0, s.a1, s.a2, s.a3);
    box->setStyle (s.style, (float) s.x, (float) s.y, (float) s.width, (float) s.height);
    box->modelCode = s.modelCode;
    box->setComponentID (s.componentId != nullptr ? s.componentId : s.label);
    return box;
}

bool ProgramPanels::forwardFirstChooserRequest (OrvCont& box, PendingControlEvents& target, const std::function<void()>& edited)
{
    // The list is taken whole, so whatever follows the first chooser request is dropped. For edit,
    // edit, chooser, edit, the callback runs twice and one request goes up.
    for (auto event : box.takePendingEvents())
    {
        const int kind = ControlEvents::kindOf (event);
        if (kind == valueChooserRequested)
        {
            target.postEvent (event);
            return true;
        }
        if (kind == valueBoxEdited && edited)
            edited();
    }
    return false;
}

ProgramPanel::ProgramPanel (MidiCntrState& s, const juce::String& titleText, juce::Rectangle<int> area)
    : state (s), title (titleText), titleArea (area)
{
    setOpaque (true);
}

ProgramPanel::~ProgramPanel()
{
    for (auto* box : boxes)
        box->removeChangeListener (this);
}

OrvCont& ProgramPanel::addBox (const PanelBoxSpec& spec)
{
    auto* box = boxes.add (ProgramPanels::buildBox (state, spec).release());
    box->addChangeListener (this);
    addAndMakeVisible (*box);
    return *box;
}

void ProgramPanel::takeBackgrounds()
{
    const auto face = renderFace();
    for (auto* box : boxes)
        box->setBackgroundFrom (face);
}

void ProgramPanel::setSendChannel (int ch)
{
    channel = ch;
    for (auto* box : boxes)
    {
        const auto& a = box->getAddress();
        box->setAddress (a.addressKind, a.group, ch, a.part, a.address1, a.address2, a.address3);
    }
}

juce::MemoryBlock ProgramPanel::programOf (int ch) const
{
    // A channel outside the array gives an empty block, so callers must check the size before
    // reading bytes.
    return ch >= 0 && ch < state.model.programEdit.size() ? state.model.programEdit[ch]->getProgramData() : juce::MemoryBlock();
}

void ProgramPanel::forwardEvents (int i, const std::function<void()>& edited)
{
    if (auto* box = boxes[i])
    {
        // The index is set before the request goes up: the window reads it on the broadcast.
        const int before = requestingBox;
        requestingBox = i;
        // Without a request the old index returns, so getRequestingBox keeps naming the box that
        // last asked.
        if (! ProgramPanels::forwardFirstChooserRequest (*box, *this, edited))
            requestingBox = before;
    }
}

juce::Image ProgramPanel::renderFace()
{
    juce::Image face (juce::Image::RGB, faceWidth, faceHeight, true);
    juce::Graphics g (face);
    state.frameLook.drawFramedPanel (g, faceWidth, faceHeight, juce::Colour (0xFF000000));
    g.setFont (kitFont (14.0f * scale));
    g.setColour (juce::Colour (0xFFDDDDDD));
    g.drawText (title, titleArea, juce::Justification::centredLeft, false);
    drawFaceLabels (g);
    return face;
}

void ProgramPanel::drawLabelAbove (juce::Graphics& g, const OrvCont& box)
{
    // The 200-pixel text area is centred on the box and ends 4 pixels above it: a box at x 100, 60
    // wide, gets its label between 30 and 230.
    const auto home = box.getHomeBounds().toNearestInt();
    g.setFont (kitFont (box.labelFontHeight * scale));
    g.setColour (box.labelColour);
    g.drawText (box.getLabel(), home.getX() + home.getWidth() / 2 - 100, home.getY() - 16, 200, 12, juce::Justification::centred, false);
}

void ProgramPanel::paint (juce::Graphics& g)
{
    // The face shows the title and the boxes' labels: composed again only when one changes.
    FaceKey key;
    // Scale enters in thousandths, so 1.25 counts as 1250 and smaller changes do not redraw the
    // face.
    key.add ((juce::int64) (scale * 1000.0f)).add (title).add (titleArea);
    for (auto* box : boxes)
        key.add (box->getLabel()).add ((juce::int64) box->labelColour.getARGB()).add (box->getHomeBounds().toNearestInt());
    face.draw (g, juce::jmin (getWidth(), faceWidth), juce::jmin (getHeight(), faceHeight), key.value,
               [this] (juce::Graphics& fg) { fg.drawImageAt (renderFace(), 0, 0); });
}
