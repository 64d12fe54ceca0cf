/*
 * Builds the arpeggiator page from a table of boxes and keeps its controls in step with the
 * arpeggiator data of one program or one zone. A data block enters through loadArpSettings, which
 * fills the boxes and then picks the off, classic or step-sequence layout by the mode. Edits come
 * back through changeListenerCallback, which shows or hides dependent boxes, matches the key strip
 * with its two boxes and asks for fresh data when the mode or the step count is edited. Places are
 * kept without the centring offset, so resized can work them out anew at any width.
 */
#include "Arp_Cont.h"
#include "ArpDataReader.h"
#include "kit/KitFont.h"
#include "link/FIFO_Class.h"
#include "link/MidiCntrState.h"

namespace
{
// `box` is both the index in the boxes array and the id given to setParameter. Rows can stand in
// any order, but the numbers must stay below numBoxes and agree with the fixed indices used in the
// layout and rule methods.
struct ArpBoxRow
{
    int box;
    const char* caption;
    int minimum, maximum, displayCode, parameterNumber;
    int byte;      // the data byte it loads from; -1: loaded otherwise or not at all
    bool isSigned; // a byte above 127 gives byte - 256
};

// Box index, caption, range, value-text code, the parameter number that ends its address
// and the byte of the arpeggiator data that it shows.
const ArpBoxRow arpBoxRows[] = {
    { 1, "Beats", 1, 384, 504, 8, 13, false },
    { 2, "Duration", 1, 100, 509, 9, 15, false },
    { 3, "Duration Mode", 0, 1, 507, 26, 37, false },
    { 4, "Duration Pattern", -1, 100, 513, 27, 39, false },
    { 5, "Key Zone High", 0, 127, 518, 1, 5, false },
    { 6, "Key Zone Low", 0, 127, 518, 0, 4, false },
    { 7, "Latch", 0, 9, 501, 3, 7, false },
    { 8, "Limit Option", 0, 6, 506, 16, 23, false },
    { 9, "Mode", -1, 1, 505, 28, -1, false },
    { 10, "Number Steps", 1, 48, 0, 33, -1, false },
    { 11, "Play Order", 0, 8, 502, 4, 8, false },
    { 12, "Amount", -88, 88, 512, 14, 21, true },
    { 13, "Shift Limit", 0, 60, 0, 15, 22, false },
    { 14, "Shift Mode", 0, 1, 508, 18, 26, false },
    { 15, "Shift Pattern", 0, 8191, 2400, 29, 45, false },
    { 16, "State", 0, 1, 500, 2, 6, false },
    { 17, "Tempo", 19, 320, 515, 24, -1, false },
    { 18, "Fraction", 0, 99, 516, 25, -1, false },
    { 19, "Velocity", 0, 23, 511, 11, 18, false },
    { 20, "Fixed Velocity", 1, 127, 0, 12, 19, false },
    { 21, "Velocity Pattern", 0, 8191, 2500, 7, 11, false },
    { 22, "Arp Preset", 1, 8191, 2900, 0, -1, false },
    { 23, "Sync Type", 0, 2, 519, 19, -1, false },
};

constexpr int arpGroup = 470;
// An x that keeps a box out of sight for the kind of target that doesn't show it. place and
// resized test for exactly this value and then leave out the area's offset.
constexpr int offPage = -500;
} // namespace

Arp_Cont::Arp_Cont (MidiCntrState* s) : state (s)
{
    target = s != nullptr ? s->arpTarget : MidiCntrState::ArpTarget {};
    buildArpControls();
}

Arp_Cont::~Arp_Cont()
{
    for (auto* b : boxes)
        b->removeChangeListener (this);
    keyStrip->removeChangeListener (this);
    scrollBar->removeChangeListener (this);
}

// Meant to run once, from the constructor: resized, paint and applyLayout use these controls
// without a null test. The order inside matters as well, since boxes must exist before they are
// addressed and be placed before the strip reads the place of box 6.
void Arp_Cont::buildArpControls()
{
    // addChildComponent leaves a box hidden until a layout or a rule shows it. Box 0 has no row in
    // the table, yet paint takes the height of the labels from it.
    for (int i = 0; i < numBoxes; ++i)
        addChildComponent (boxes.add (new OrvCont (state)));
    presetBox = std::make_unique<OrvCont> (state);
    addChildComponent (*presetBox);

    const int c = target.index;
    // The target's index goes into a different slot for each kind. For index 3 a zone's box gets
    // 5, 470, 0, 3 and a program's box gets 1, 470, 3, 0, each followed by the three address
    // numbers.
    auto address = [&] (OrvCont& b, int a1, int a2, int a3) {
        if (forZone())
            b.setAddress (5, arpGroup, 0, c, a1, a2, a3);
        else
            b.setAddress (1, arpGroup, c, 0, a1, a2, a3);
    };
    for (const auto& row : arpBoxRows)
    {
        auto& b = *boxes[row.box];
        b.setParameter (row.box, row.caption, row.minimum, row.maximum, row.displayCode);
        b.setComponentID (juce::String ("arp ") + row.caption);
        // Box 22 has an address of its own, so the 0 in its row's parameter column isn't used. The
        // other boxes end in that column: Latch gets 5, 0, 3 for a zone and 6, 0, 3 for a program.
        if (row.box == 22)
            address (b, forZone() ? 0 : 10, 0, forZone() ? 37 : 2);
        else if (forZone())
            address (b, 5, 0, row.parameterNumber);
        else
            address (b, 6, 0, row.parameterNumber);
    }
    // The kit derives the drag factor from the range; the key boxes drag slower.
    boxes[6]->setDragFactor (4.0f);
    boxes[5]->setDragFactor (4.0f);
    presetBox->setParameter (presetBoxId, "Arp Preset", 1, 8191, 2900);
    presetBox->setComponentID ("arp Preset box");
    // A zone's 0, 0, 14 is its program assignment: there the box picks as box 22 does.
    address (*presetBox, 0, 0, forZone() ? 37 : 14);

    // A label hidden here is drawn by the page's paint instead, which applies to the two key
    // boxes.
    for (auto* b : boxes)
        b->hideLabel = false;
    boxes[6]->hideLabel = boxes[5]->hideLabel = true;

    for (auto* b : boxes)
        b->addChangeListener (this);
    boxes[16]->setVisible (true);

    // Must come before the strip: place fills homeX, and looking up a box not yet placed would
    // give 0. The strip then starts at 40 + 60 = 100, the right edge of box 6, and its 505 pixels
    // end at 605, where box 5 starts.
    layoutControls();
    keyStrip = std::make_unique<ZoneKeyClass> (505, 2);
    keyStripHome = { homeX[boxes[6]] + 60, (int) boxes[6]->getHomeBounds().getY() };
    keyStrip->setScaledBounds (1.0f, keyStripHome.x, keyStripHome.y, 505, 35);
    addChildComponent (*keyStrip);
    keyStrip->addChangeListener (this);

    closeButton = std::make_unique<WynBut> ("CLOSE", 1111, true, 12.0f, 20);
    closeButton->setHomeBounds (906, 603, 60, 36);
    addAndMakeVisible (*closeButton);
    stepEditor = std::make_unique<SeqArp_Cont> (state);
    stepEditor->setBounds (stepEditorHome);
    addChildComponent (*stepEditor);
    scrollBar = std::make_unique<LscrollClass>();
    scrollBar->setStyleAndBounds (LscrollClass::horizontal, scrollBarHome.getX(), scrollBarHome.getY(), scrollBarHome.getWidth(),
                                  scrollBarHome.getHeight(), LscrollClass::dragSurface);
    // A starting value; updateScrollBar works out the real maximum before it shows the bar.
    scrollBar->maximum = 1300;
    scrollBar->setComponentID ("Arp steps scroll");
    addChildComponent (*scrollBar);
    scrollBar->addChangeListener (this);
    presetBox->setVisible (true);
    presetBox->addChangeListener (this);

    if (forZone())
    {
        // With clickOnly set, changeListenerCallback drops the value-chooser requests of these two
        // boxes.
        boxes[10]->clickOnly = true;
        boxes[9]->clickOnly = true;
        boxes[9]->setVisible (false);
    }
}

// Records the x without the offset and styles the box with it. While the page is being built its
// width is still 0, so the offset is 0 too, and resized later moves the box to its centred place.
void Arp_Cont::place (OrvCont& b, int style, int x, int y, int w, int h)
{
    homeX[&b] = x;
    // An off-page box must not get the offset: on a page 2000 wide it is 525, which would bring
    // -500 to 25, in plain view.
    const int ox = x == offPage ? 0 : areaOffset();
    b.setStyle (style, (float) (x + ox), (float) y, (float) w, (float) h);
}

// Boxes that share a place are alternatives, of which at most one may be visible: 1 and 10, 12 and
// 15, 2 and 4, 20 and 21. applyLayout and the rule methods see to that, so a box moved onto
// another needs such a rule too.
void Arp_Cont::layoutControls()
{
    place (*presetBox, OrvCont::wideField, 160, 33, 170, 38);
    presetBox->applyColours (1);
    place (*boxes[16], OrvCont::lamp, 74, 3, 80, 40);
    place (*boxes[9], OrvCont::field, 360, 16, 110, 40);
    if (! forZone())
        boxes[9]->setVisible (true);
    place (*boxes[23], OrvCont::field, forZone() ? 540 : offPage, 16, 110, 40);
    place (*boxes[7], OrvCont::field, 700, 16, 110, 40);
    place (*boxes[8], OrvCont::field, 840, 16, 110, 40);
    place (*boxes[6], OrvCont::dragField, 40, 82, 60, 40);
    place (*boxes[5], OrvCont::dragField, 605, 82, 60, 40);
    place (*boxes[1], OrvCont::field, 700, 66, 110, 40);
    place (*boxes[10], OrvCont::field, 700, 66, 110, 40);
    place (*boxes[14], OrvCont::field, 40, 126, 110, 40);
    place (*boxes[12], OrvCont::field, 162, 126, 60, 40);
    place (*boxes[15], OrvCont::field, 162, 126, 130, 40);
    place (*boxes[19], OrvCont::field, 40, 176, 110, 40);
    place (*boxes[20], OrvCont::field, 162, 176, 110, 40);
    place (*boxes[21], OrvCont::field, 162, 176, 130, 40);
    place (*boxes[3], OrvCont::field, 40, 226, 110, 40);
    place (*boxes[2], OrvCont::field, 162, 226, 60, 40);
    place (*boxes[4], OrvCont::field, 162, 226, 130, 40);
    place (*boxes[13], OrvCont::field, 460, 176, 110, 40);
    place (*boxes[11], OrvCont::field, 460, 226, 110, 40);
    place (*boxes[17], OrvCont::field, forZone() ? offPage : 490, 16, 110, 40);
    place (*boxes[18], OrvCont::field, forZone() ? offPage : 600, 16, 70, 40);
}

void Arp_Cont::showBoxes (std::initializer_list<int> indices, bool show)
{
    for (int i : indices)
        boxes[i]->setVisible (show);
}

// Reads the box and not the data, so box 14 must have its new value before the call. Value 1 swaps
// Amount for Shift Pattern.
void Arp_Cont::applyShiftMode()
{
    const bool pattern = boxes[14]->getValue() == 1;
    showBoxes ({ 12 }, ! pattern);
    showBoxes ({ 15 }, pattern);
}

// Value 5 brings up Fixed Velocity and 6 Velocity Pattern; with other values both are hidden.
void Arp_Cont::applyVelocityRule()
{
    const int v = boxes[19]->getValue();
    showBoxes ({ 20 }, v == 5);
    showBoxes ({ 21 }, v == 6);
}

void Arp_Cont::applyDurationRule()
{
    const bool pattern = boxes[3]->getValue() == 1;
    showBoxes ({ 2 }, ! pattern);
    showBoxes ({ 4 }, pattern);
}

// Fraction shows from a tempo of 20 up, because loadArpSettings puts 19 in the box for anything
// lower. Nothing is done for a zone, whose Fraction box therefore stays hidden.
void Arp_Cont::applyFractionRule()
{
    if (! forZone())
        boxes[18]->setVisible (boxes[17]->isVisible() && boxes[17]->getValue() > 19);
}

void Arp_Cont::setKeyStripFromBoxes()
{
    keyStrip->setKeyRange (boxes[6]->getValue(), boxes[5]->getValue());
}

// Sets visibility from the mode and from values already in the boxes, so the boxes must be filled
// first. A mode other than the three returns early and leaves the page as it was.
void Arp_Cont::applyLayout (int mode)
{
    if (mode == off)
    {
        keyStrip->setVisible (false);
        stepEditor->setVisible (false);
        scrollBar->setVisible (false);
        // Mode is spared because, for a program, it is the box with which the user leaves the off
        // layout again.
        for (int i = 0; i < numBoxes; ++i)
            if (i != 9 && i != 22)
                boxes[i]->setVisible (false);
    }
    else if (mode == classic)
    {
        stepEditor->setVisible (false);
        scrollBar->setVisible (false);
        showBoxes ({ 6, 5 }, true);
        setKeyStripFromBoxes();
        keyStrip->setVisible (true);
        showBoxes ({ 16 }, true);
        showBoxes ({ 10 }, false);
        showBoxes ({ 7, 8, 1, 13, 14 }, true);
        const bool pattern = boxes[14]->getValue() == 1;
        showBoxes ({ 11, 12 }, ! pattern);
        showBoxes ({ 15 }, pattern);
        showBoxes ({ 19 }, true);
        applyVelocityRule();
        showBoxes ({ 3 }, true);
        applyDurationRule();
    }
    else if (mode == stepSequence)
    {
        stepEditor->setVisible (true);
        setKeyStripFromBoxes();
        keyStrip->setVisible (true);
        showBoxes ({ 6, 5, 16, 7, 10, 8 }, true);
        showBoxes ({ 1, 2, 3, 4, 11, 12, 13, 14, 15, 19, 21, 20 }, false);
    }
    else
        return;

    // Tempo and Fraction are the program's; Sync Type the zone's.
    if (mode != off)
    {
        showBoxes ({ 17 }, ! forZone());
        showBoxes ({ 23 }, forZone());
    }
    else
        showBoxes ({ 17, 18, 23 }, false);
    // Has to follow the lines that show or hide Tempo, since the rule looks at that box's
    // visibility.
    applyFractionRule();
    // The page paints the labels of the key boxes 16 pixels above them, outside their bounds, so a
    // box that appears or vanishes doesn't redraw its label. The area repainted reaches 20 pixels
    // past each side of a 60-pixel box.
    for (int i : { 6, 5 })
    {
        const auto home = boxes[i]->getHomeBounds().toNearestInt();
        repaint (home.getX() - 20, home.getY() - 20, 100, 20);
    }
}

void Arp_Cont::loadArpSettings (const juce::MemoryBlock& block)
{
    const ArpDataReader data (block);
    // Rows with byte -1 are passed over here. For a signed row such as Amount, a byte of 200 gives
    // 200 - 256 = -56.
    for (const auto& row : arpBoxRows)
        if (row.byte >= 0)
            boxes[row.box]->setValue (row.isSigned ? data.signedByteAt (row.byte) : data.byteAt (row.byte));
    // A byte above 127 counts as negative and becomes -1, the off layout.
    const int modeByte = data.byteAt (41);
    boxes[9]->setValue (modeByte > 127 ? -1 : modeByte);
    // The word holds the tempo in hundredths: 12050 gives Tempo 120 and Fraction 50. Anything
    // under 2000 gives Tempo 19, so 1550 shows 19 and its 50 goes into a Fraction box that stays
    // hidden.
    const int n = data.tempoWord();
    boxes[17]->setValue (n / 100 < 20 ? 19 : n / 100);
    boxes[18]->setValue (n % 100);
    boxes[23]->setValue (0);

    const int mode = boxes[9]->getValue();
    if (mode == off || mode == classic)
        applyLayout (mode);
    else if (mode == stepSequence && data.size() > ArpDataReader::stepCountByte)
    {
        // The lanes' places follow the count as read (a count of 0 shows no step, though
        // Number Steps shows its minimum); the lanes hold at most 64 steps.
        const int c = data.stepCount();
        const int shown = juce::jmin (c, ArpDataReader::maxLaneSteps);
        boxes[10]->setValue (c);
        // Comes before updateScrollBar, which shows the bar only when the step editor is visible.
        applyLayout (stepSequence);
        for (int lane = 0; lane < 4; ++lane)
            stepEditor->lane (lane).setValues (data.laneValues ((ArpDataReader::Lane) lane, c, shown), shown);
        stepEditor->setStepCount (shown);
        // The editor is 16 columns wide whatever the count, and further steps are reached by
        // scrolling. Its bottom, 130 + 490 = 620, puts the bar at 630, so this must be set before
        // updateScrollBar.
        stepEditorHome = { 14, 130, 16 * ArpSeqLane::columnWidth, 490 };
        stepEditor->setBounds (stepEditorHome.translated (areaOffset(), 0));
        stepEditor->setVisible (true);
        updateScrollBar();
    }
}

// Shows the bar when there are more steps than fit. With 20 steps and 16 visible the maximum is 4,
// the scroll step at which the last step comes into view. The test also ensures a maximum of at
// least 1, so the range given to jlimit is never reversed.
void Arp_Cont::updateScrollBar()
{
    const int count = stepEditor->getStepCount();
    if (count * ArpSeqLane::columnWidth > visibleSteps * ArpSeqLane::columnWidth && stepEditor->isVisible())
    {
        scrollBarHome = { 14, stepEditorHome.getBottom() + 10, visibleSteps * ArpSeqLane::columnWidth, 30 };
        scrollBar->setStyleAndBounds (LscrollClass::horizontal, scrollBarHome.getX() + areaOffset(), scrollBarHome.getY(),
                                      scrollBarHome.getWidth(), scrollBarHome.getHeight(), LscrollClass::dragSurface);
        scrollBar->maximum = count - visibleSteps;
        // The step editor starts again at its first step, and the bar with it.
        scrollBar->position = juce::jlimit (0, scrollBar->maximum, stepEditor->getScrollStep());
        scrollBar->setVisible (true);
    }
    else
        scrollBar->setVisible (false);
}

// Sends the request and doesn't wait; the answer reaches the page as a block for loadArpSettings.
void Arp_Cont::requestArpData()
{
    if (state == nullptr)
        return;
    if (forZone())
        state->sendObjectMessage (FIFO_Class::buildSetupPartRequest (target.index));
    else
        state->sendObjectMessage (FIFO_Class::buildProgramPart6Request (target.index));
}

// Finds the box that sent the message, goes through its pending events and then applies the rule
// that depends on its value. A chooser request ends the call before the rules.
void Arp_Cont::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int i = 0; i < numBoxes; ++i)
    {
        auto& b = *boxes[i];
        if (source != &b)
            continue;
        for (auto event : b.takePendingEvents())
        {
            const int kind = ControlEvents::kindOf (event);
            if (kind == valueChooserRequested)
            {
                if (b.clickOnly)
                    return;
                // Set before the event is posted, so whoever handles it finds the right box
                // through getChooserBox.
                chooserBoxIndex = i;
                postEvent (event);
                return;
            }
            if (kind == valueBoxEdited && i == 9)
                requestArpData();
        }
        switch (i)
        {
            case 14: applyShiftMode(); break;
            case 19: applyVelocityRule(); break;
            case 3: applyDurationRule(); break;
            case 9: applyLayout (b.getValue()); break;
            case 10:
                // The editor needs the new count first, because updateScrollBar reads it back from
                // there.
                stepEditor->setStepCount (b.getValue());
                updateScrollBar();
                requestArpData();
                break;
            case 6:
            case 5: setKeyStripFromBoxes(); break;
            case 17: applyFractionRule(); break;
            default: break;
        }
        return;
    }
    if (source == keyStrip.get())
    {
        // The strip's range goes to both boxes, the reverse of setKeyStripFromBoxes.
        boxes[6]->setValueAndNotify (keyStrip->getLowKey(), true, true);
        boxes[5]->setValueAndNotify (keyStrip->getHighKey(), true, true);
    }
    else if (source == scrollBar.get())
        stepEditor->scrollTo (scrollBar->position);
}

void Arp_Cont::mouseDown (const juce::MouseEvent&)
{
    requestArpData();
}

void Arp_Cont::paint (juce::Graphics& g)
{
    const int ox = areaOffset();
    if (state != nullptr)
        state->frameLook.drawFramedPanel (g, getWidth(), getHeight(), juce::Colour (0x44000000));
    g.setColour (juce::Colour (0xFFDDDDDD));
    g.setFont (kitFont (14.0f * scale, juce::Font::bold));
    g.drawText ("Arp", ox + 44, 16, 90, 14, juce::Justification::centredLeft, false);

    g.setFont (kitFont (boxes[0]->labelFontHeight * scale));
    g.setColour (juce::Colours::white);
    for (auto* b : boxes)
        if (b->isVisible() && b->hideLabel)
        {
            const auto home = b->getHomeBounds().toNearestInt();
            g.drawText (b->getLabel(), home.getX() + home.getWidth() / 2 - 100, home.getY() - 16, 200, 12, juce::Justification::centred, false);
        }
    const auto home = presetBox->getHomeBounds().toNearestInt();
    g.setFont (kitFont (presetBox->labelFontHeight * scale));
    g.setColour (presetBox->labelColour);
    g.drawText (presetBox->getLabel(), home.getX() + home.getWidth() / 2 - 100, home.getY() - 16, 200, 12, juce::Justification::centred, false);
}

void Arp_Cont::resized()
{
    // Each place is worked out from its home x and not moved by a difference, so repeated resizing
    // can't drift. A hidden scroll bar can be left out, as updateScrollBar places it whenever it
    // shows it.
    const int ox = areaOffset();
    for (auto& [b, x] : homeX)
        b->setX ((float) (x == offPage ? x : x + ox));
    keyStrip->setScaledBounds (1.0f, keyStripHome.x + ox, keyStripHome.y, 505, 35);
    stepEditor->setBounds (stepEditorHome.translated (ox, 0));
    if (scrollBar->isVisible())
        updateScrollBar();
    // Follows the page's bottom right corner and not the centred area, with 7 pixels free on the
    // right and 10 below.
    closeButton->setHomeBounds (getWidth() - 67, getHeight() - 46, 60, 36);
}
