/*
 * Builds a zone's editing page from a table of boxes, plus a key strip and a velocity bar that
 * show the same ranges as two pairs of boxes. Loading fills the boxes from the setup buffer, then
 * brings strip, bar and visibility into line with them. Edits run both ways: a changed box updates
 * the strip or bar, while a change reported by those sends its range through the boxes. The status
 * box decides whether the rest is shown, and the velocity mode box chooses between two sets of
 * velocity boxes.
 */
#include "Setp_Zone.h"

namespace
{
constexpr int activeStatus = 2;
} // namespace

// The rows must stand in the order of the Box enum, because box() uses the enum value as an index
// into the boxes built from this table.
const SetupBoxSpec Setp_Zone::table[boxCount] = {
    { "Status", 2, 1, 2, 327, 0, 0, 0, 0, 64, 40, 86, 40, true },
    { "Channel", 3, 1, 16, 323, 0, 0, 1, 0, 210, 196, 50, 24, false },
    { "Destination", 4, 1, 3, 328, 0, 0, 2, 0, 270, 180, 170, 40, true },
    { "MIDI Bank", 11, 0, 127, 325, 0, 0, 8, 0, 210, 230, 70, 40, true },
    { "MIDI Program", 12, 0, 127, 326, 0, 0, 9, 0, 320, 246, 70, 24, false },
    { "Entry Prog Change", 13, 0, 1, 778, 0, 0, 10, 0, 320, 296, 70, 34, false },
    { "Bank Mode", 14, 0, 4, 329, 0, 0, 11, 0, 210, 296, 70, 34, false },
    { "Key Zone Low", 17, 0, 127, 777, 0, 0, 15, 50, 210, 123, 46, 24, false },
    { "Key Zone High", 18, 0, 127, 777, 0, 0, 16, 50, 765, 123, 46, 24, false },
    { "Note Map", 19, 0, 12, 332, 0, 0, 17, 0, 530, 196, 120, 24, false },
    { "Transpose", 21, -128, 127, 331, 0, 0, 18, 0, 450, 196, 60, 24, false },
    { "Volume", 26, -1, 127, 330, 0, 0, 23, 4, 78, 112, 60, 189, true },
    { "Pan", 28, -1, 127, 330, 0, 0, 25, 3, 78, 320, 60, 80, true },
    { "Program Assign", 93, 0, 8191, 2100, 0, 0, 14, 54, 210, 40, 180, 38, true, true },
    { "Pitch Bend Up", 5, -1, 127, 352, 0, 0, 3, 0, 274, 346, 50, 24, false },
    { "Pitch Bend Down", 95, -1, 127, 352, 0, 0, 34, 0, 274, 396, 50, 24, false },
    { "Velocity Mode", 37, 0, 1, 385, 1, 0, 5, 0, 530, 246, 120, 24, false },
    { "", 38, 0, 127, 99, 1, 0, 6, 0, 650, 230, 50, 40, true },
    { "Scale", 31, -300, 300, 333, 1, 0, 0, 0, 530, 280, 50, 40, true },
    { "Offset", 33, -128, 127, 99, 1, 0, 1, 0, 600, 280, 50, 40, true },
    { "Velocity Curve", 36, 1, 9, 336, 1, 0, 4, 0, 530, 330, 120, 40, true },
    { "Low", 34, 0, 126, 99, 1, 0, 2, 50, 762, 338, 50, 24, false },
    { "Velocity High", 35, 1, 127, 99, 1, 0, 3, 50, 762, 196, 50, 24, false },
    // Built but never offered: it stands left of the page.
    { "Arp Off / On", 22, 0, 1, 778, 0, 0, 19, 0, -620, 0, 70, 40, false },
};

Setp_Zone::Setp_Zone (MidiCntrState* s) : SetupPage (s, 30.0f, 10.0f, zonePageWidth)
{
    // The reference points into the table itself, so comparing addresses picks out the one row
    // that gets the extra name.
    for (const auto& spec : table)
        addBox (spec, 0, &spec == &table[velocityFixed] ? "Fixed Velocity" : "");

    // Placed from the box beside it: the strip starts 47 right of Key Zone Low and is 505 wide,
    // ending at 552, just short of Key Zone High, which the table puts 555 further right.
    const auto low = box (keyLow).getBounds();
    zoneKeys = std::make_unique<ZoneKeyClass> (505, 2);
    zoneKeys->setScaledBounds (scale, low.getX() + 47, low.getY(), 505, 35);
    zoneKeys->addChangeListener (this);
    addAndMakeVisible (*zoneKeys);

    // The bar spans both velocity boxes, high on top: tops at 196 and 338 and a height of 24 give
    // 338 - 196 + 24 = 166.
    const auto high = box (velocityHigh).getBounds();
    const auto bottom = box (velocityLow).getBounds();
    velocityBar = std::make_unique<LscrollClass>();
    velocityBar->setStyleAndBounds (LscrollClass::vertical, high.getX() - 40, high.getY(), 32,
                                    bottom.getY() - high.getY() + high.getHeight(), LscrollClass::rangeBar);
    velocityBar->maximum = 127;
    velocityBar->addChangeListener (this);
    addAndMakeVisible (*velocityBar);

    applyActiveRule();
    updateBackground();
}

Setp_Zone::~Setp_Zone()
{
    zoneKeys->removeChangeListener (this);
    velocityBar->removeChangeListener (this);
}

void Setp_Zone::refreshValues (int zone)
{
    currentZone = zone;
    setPartBytes (zone);
    // Status goes first because applyActiveRule() reads the box, not the buffer.
    box (status).loadFromSetup (zone);
    applyActiveRule();
    for (int i = 0; i < boxes.size(); ++i)
        if (i != status)
            boxes[i]->loadFromSetup (zone);
    showKeyRange();
    showVelocityRange();
    // Needed again after the loop: applyActiveRule() ran it while the velocity mode box still held
    // its earlier value.
    applyVelocityModeRule();
    updateBackground();
    repaint();
}

juce::Rectangle<int> Setp_Zone::groupFrameArea() const
{
    const auto v = box (volume).getBounds();
    return { v.getX() - 48, v.getY() - 10, groupWidth, groupHeight };
}

// Shows or hides the boxes in bulk, then lets the velocity mode rule hide the set not in use; the
// reverse order would bring both sets back on screen. The status box is left out so that an
// inactive zone can still be switched on.
void Setp_Zone::applyActiveRule()
{
    zoneActive = box (status).getValue() == activeStatus;
    for (int i = 0; i < boxes.size(); ++i)
        if (i != status)
            boxes[i]->setVisible (zoneActive);
    zoneKeys->setVisible (zoneActive);
    velocityBar->setVisible (zoneActive);
    applyVelocityModeRule();
}

void Setp_Zone::applyVelocityModeRule()
{
    const bool fixed = box (velocityMode).getValue() == 1;
    box (velocityFixed).setVisible (zoneActive && fixed);
    for (auto b : { velocityScale, velocityOffset, velocityCurve })
        box (b).setVisible (zoneActive && ! fixed);
}

void Setp_Zone::showKeyRange()
{
    zoneKeys->setKeyRange (box (keyLow).getValue(), box (keyHigh).getValue());
}

void Setp_Zone::showVelocityRange()
{
    velocityBar->setRangeMarks (box (velocityLow).getValue(), box (velocityHigh).getValue());
}

void Setp_Zone::boxEdited (int index)
{
    auto& lowKey = box (keyLow);
    auto& highKey = box (keyHigh);
    auto& lowVelocity = box (velocityLow);
    auto& highVelocity = box (velocityHigh);
    // The partner follows on screen only: the instrument keeps its own ranges in order.
    switch (index)
    {
        case status: applyActiveRule(); break;
        case velocityMode: applyVelocityModeRule(); break;
        case keyLow:
        case keyHigh:
            keepKeyRangeOrdered (lowKey, highKey, index == keyLow);
            showKeyRange();
            break;
        // Low must stay strictly below high, so equal values are also parted: high lowered to 40
        // with low at 60 moves low to 39. The table's limits, 0 to 126 for low and 1 to 127 for
        // high, leave room for the step of one at both ends.
        case velocityHigh:
            if (highVelocity.getValue() <= lowVelocity.getValue())
                lowVelocity.setValue (highVelocity.getValue() - 1);
            showVelocityRange();
            break;
        case velocityLow:
            if (highVelocity.getValue() <= lowVelocity.getValue())
                highVelocity.setValue (lowVelocity.getValue() + 1);
            showVelocityRange();
            break;
        default: break;
    }
    updateBackground();
}

void Setp_Zone::otherBroadcast (juce::ChangeBroadcaster* source)
{
    if (source == zoneKeys.get())
        sendRange (box (keyLow), box (keyHigh), zoneKeys->getLowKey(), zoneKeys->getHighKey());
    else if (source == velocityBar.get())
        sendRange (box (velocityLow), box (velocityHigh), velocityBar->rangeLow, velocityBar->rangeHigh);
}

// Packs the two things the panel drawing varies with into one number: currentZone 3 gives 7 when
// active and 6 when not, so no two states share a key.
int Setp_Zone::panelKey() const
{
    return currentZone * 2 + (zoneActive ? 1 : 0);
}

void Setp_Zone::paintPanel (juce::Graphics& g)
{
    drawPanel (g, panelHeight);
    if (zoneActive)
        drawGroupFrame (g, groupFrameArea());
    drawTitle (g, "Zone " + juce::String (currentZone + 1), { 44, 16, 90, 14 }, juce::Justification::centredLeft);
}
