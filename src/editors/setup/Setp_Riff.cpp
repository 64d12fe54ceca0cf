#include "Setp_Riff.h"

#include "link/MidiCntrState.h"

namespace
{
constexpr int riffObject = 35, riffBlock = 6;
// A burst carries -8192..8191: a wider offset would show what the instrument never got.
constexpr int tickOffsetMinimum = -8192, tickOffsetMaximum = 8191;
} // namespace

const SetupBoxSpec Setp_Riff::table[boxCount] = {
    { "Active", 257, 0, 1, 778, riffBlock, 0, 0, 1, 40, 30, 70, 34, true, false, riffObject },
    { "Song", 260, 1, 8191, 2300, riffBlock, 0, 1, 54, 230, 20, 180, 38, true, true, riffObject },
    { "Loop", 262, 1, 2, 321, riffBlock, 0, 2, 0, 216, 302, 100, 24, false, false, riffObject },
    // The lamps' captions stand right of the lamp: these two need more than the usual 90.
    { "Rec Channel", 263, 0, 1, 778, riffBlock, 0, 3, 1, 70, 310, 110, 22, true, false, riffObject },
    { "Transpose", 264, 0, 1, 778, riffBlock, 0, 4, 1, 70, 280, 110, 22, true, false, riffObject },
    { "Cond Rel", 270, 0, 1, 778, riffBlock, 0, 10, 1, 70, 340, 90, 22, true, false, riffObject },
    { "Local", 271, 0, 1, 778, riffBlock, 0, 11, 1, 70, 370, 90, 22, true, false, riffObject },
    { "Sync Zone", 272, 0, 35, 355, riffBlock, 0, 12, 0, 702, 76, 100, 40, true, false, riffObject },
    { "Sync Type", 273, 0, 10, 357, riffBlock, 0, 13, 0, 700, 124, 100, 40, true, false, riffObject },
    { "Src Track", 278, -1, 127, 358, riffBlock, 0, 16, 0, 548, 302, 60, 24, false, false, riffObject },
    { "Velocity", 288, 0, 255, 782, riffBlock, 0, 21, 0, 674, 286, 80, 40, true, false, riffObject },
    { "Duration", 290, 1, 1000, 782, riffBlock, 0, 22, 0, 674, 340, 80, 40, true, false, riffObject },
    { "Tick Offset", 291, tickOffsetMinimum, tickOffsetMaximum, 99, riffBlock, 0, 23, 0, 216, 340, 100, 40, true, false, riffObject },
    { "Tempo Source", 276, -2, 1, 380, riffBlock, 0, 14, 0, 382, 286, 100, 40, true, false, riffObject },
    { "Root Note", 265, 0, 127, 777, riffBlock, 0, 5, 50, 50, 188, 50, 24, false, false, riffObject },
    { "Trigger Low", 266, 0, 127, 777, riffBlock, 0, 6, 50, 50, 92, 50, 24, false, false, riffObject },
    { "Trigger High", 267, 0, 127, 777, riffBlock, 0, 7, 50, 626, 92, 50, 24, false, false, riffObject },
    { "Release Low", 268, 0, 127, 777, riffBlock, 0, 8, 50, 50, 140, 50, 24, false, false, riffObject },
    { "Release High", 269, 0, 127, 777, riffBlock, 0, 9, 50, 626, 140, 50, 24, false, false, riffObject },
    { "Rel Sync Zone", 274, 0, 35, 355, riffBlock, 0, 24, 0, 700, 172, 100, 40, true, false, riffObject },
    { "Rel Sync Type", 275, 0, 10, 357, riffBlock, 0, 25, 0, 700, 220, 100, 40, true, false, riffObject },
    // The instrument takes the tempo at Tempo Source's address.
    { "Tempo", 292, 20, 400, 359, riffBlock, 0, 14, 3, 397, 340, 70, 80, true, false, riffObject },
};

Setp_Riff::Setp_Riff (MidiCntrState* s) : SetupPage (s, 30.0f, 10.0f)
{
    for (const auto& spec : table)
        addBox (spec, 0);
    triggerKeys = makeStrip (triggerLow, 2);
    releaseKeys = makeStrip (releaseLow, 2);
    rootKey = makeStrip (rootNote, 1);
    applyActiveRule();
    updateBackground();
}

Setp_Riff::~Setp_Riff()
{
    for (auto* strip : { triggerKeys.get(), releaseKeys.get(), rootKey.get() })
        strip->removeChangeListener (this);
}

std::unique_ptr<ZoneKeyClass> Setp_Riff::makeStrip (Box beside, int mode)
{
    const auto b = box (beside).getBounds();
    auto strip = std::make_unique<ZoneKeyClass> (stripWidth, mode);
    strip->setScaledBounds (1.0f, b.getX() + stripGap, b.getY(), stripWidth, stripHeight);
    strip->addChangeListener (this);
    addAndMakeVisible (*strip);
    return strip;
}

void Setp_Riff::refreshValues (int zone)
{
    currentZone = zone;
    setPartBytes (zone);
    // By the table's numbers: the riff's (257 and up) do not fit a box's 8-bit parameter id.
    if (state != nullptr && state->model.multiEdit != nullptr)
        for (int i = 0; i < boxes.size(); ++i)
            boxes[i]->setValue (state->model.multiEdit->getParameter (zone, table[i].parameter, riffObject));
    showStrips();
    applyActiveRule();
}

void Setp_Riff::showStrips()
{
    triggerKeys->setKeyRange (box (triggerLow).getValue(), box (triggerHigh).getValue());
    releaseKeys->setKeyRange (box (releaseLow).getValue(), box (releaseHigh).getValue());
    rootKey->setSingleKey (box (rootNote).getValue());
}

void Setp_Riff::applyActiveRule()
{
    riffActive = box (active).getValue() == 1;
    for (int i = 0; i < boxes.size(); ++i)
        if (i != active && i != song)
            boxes[i]->setVisible (riffActive);
    box (tempo).setVisible (riffActive && box (tempoSource).getValue() == 1);
    for (auto* strip : { triggerKeys.get(), releaseKeys.get(), rootKey.get() })
        strip->setVisible (riffActive);
    updateBackground();
    repaint();
}

void Setp_Riff::boxEdited (int index)
{
    switch (index)
    {
        case active:
        case tempoSource: applyActiveRule(); return;
        case triggerLow:
        case triggerHigh: keepKeyRangeOrdered (box (triggerLow), box (triggerHigh), index == triggerLow); break;
        case releaseLow:
        case releaseHigh: keepKeyRangeOrdered (box (releaseLow), box (releaseHigh), index == releaseLow); break;
        case rootNote: break;
        default: return;
    }
    showStrips();
}

void Setp_Riff::otherBroadcast (juce::ChangeBroadcaster* source)
{
    if (source == triggerKeys.get())
        sendRange (box (triggerLow), box (triggerHigh), triggerKeys->getLowKey(), triggerKeys->getHighKey());
    else if (source == releaseKeys.get())
        sendRange (box (releaseLow), box (releaseHigh), releaseKeys->getLowKey(), releaseKeys->getHighKey());
    else if (source == rootKey.get() && box (rootNote).getValue() != rootKey->getLowKey())
        box (rootNote).setValueAndNotify (rootKey->getLowKey(), true, true);
}

juce::Rectangle<int> Setp_Riff::groupFrameArea() const
{
    const auto low = box (triggerLow).getBounds();
    return { low.getX() - 20, low.getY() - 20, groupWidth, groupHeight };
}

int Setp_Riff::panelKey() const
{
    return riffActive ? 1 : 0;
}

void Setp_Riff::paintPanel (juce::Graphics& g)
{
    drawPanel (g, panelHeight);
    if (riffActive)
        drawGroupFrame (g, groupFrameArea());
    drawTitle (g, "Riff", { 44, 16, 90, 14 }, juce::Justification::centredLeft);
}
