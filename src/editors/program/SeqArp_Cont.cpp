/*
 * Stacks the four arpeggiator step lanes (note, velocity, duration, beat) under a row of step
 * numbers, with one lane open and three collapsed. A click beside the lanes or a change message
 * from a collapsed lane leads to layoutLanes, which sets heights and positions again. Scrolling
 * and the step count go through placeLanes and leave the open lane as it is.
 */
#include "SeqArp_Cont.h"
#include "kit/KitFont.h"

SeqArp_Cont::SeqArp_Cont (MidiCntrState* s) : state (s)
{
    setOpaque (true);
    const auto target = s != nullptr ? s->arpTarget : MidiCntrState::ArpTarget {};
    lanes[0] = std::make_unique<ArpSeq_Note> (s, target);
    lanes[1] = std::make_unique<ArpSeq_Vel> (s, target);
    lanes[2] = std::make_unique<ArpSeq_Dur> (s, target);
    lanes[3] = std::make_unique<ArpSeq_Beat> (s, target);
    for (auto& l : lanes)
    {
        addAndMakeVisible (*l);
        l->addChangeListener (this);
    }
    layoutLanes (4);
    setStepCount (48);
}

SeqArp_Cont::~SeqArp_Cont()
{
    for (auto& l : lanes)
        l->removeChangeListener (this);
}

void SeqArp_Cont::layoutLanes (int zone)
{
    // Zones 4, 6, 8 and 10 stand for lanes 0 to 3; another value opens the first lane.
    expanded = zone == 6 || zone == 8 || zone == 10 ? zone : 4;
    rows.clearQuick();
    rows.addArray ({ 0, 0, 0, headerHeight });
    int top = headerHeight + 2;
    for (int i = 0; i < 4; ++i)
    {
        const bool open = expanded == 4 + 2 * i;
        const bool tall = i >= 2;
        // Opening adds 274 pixels to a lane of either size, so the four heights sum to 394
        // whichever is open.
        laneHeights[(size_t) i] = open ? (tall ? 314 : 294) : (tall ? 40 : 20);
        lanes[(size_t) i]->setCollapsed (! open);
        // After the four header entries, lane i's top lands at index 4 + 2i, which is also its
        // zone number.
        rows.add (top);
        rows.add (top + laneHeights[(size_t) i]);
        top += laneHeights[(size_t) i] + captionHeight;
    }
    placeLanes();
    repaint();
}

void SeqArp_Cont::placeLanes()
{
    // Lanes keep their full width and slide left under the panel's edge: at scroll step 5 they
    // start five columns before it.
    for (int i = 0; i < 4; ++i)
        lanes[(size_t) i]->setBounds (-scrollStep * ArpSeqLane::columnWidth, laneTop (i), stepCount * ArpSeqLane::columnWidth,
                                      laneHeights[(size_t) i]);
}

void SeqArp_Cont::setStepCount (int n)
{
    stepCount = juce::jlimit (0, ArpSeqLane::laneSteps, n);
    scrollStep = 0;
    placeLanes();
    for (auto& l : lanes)
        l->setStepCount (stepCount);
    repaint();
}

void SeqArp_Cont::scrollTo (int step)
{
    scrollStep = step;
    placeLanes();
    repaint();
}

int SeqArp_Cont::zoneAt (int y) const
{
    // The first bottom at or below y wins, so a caption counts with the lane under it and the
    // header with the first lane.
    for (int i = 0; i < 4; ++i)
        if (y <= laneBottom (i))
            return 4 + 2 * i;
    return 0;
}

void SeqArp_Cont::mouseDown (const juce::MouseEvent& e)
{
    const int zone = zoneAt (e.y);
    const int step = e.x / ArpSeqLane::columnWidth + scrollStep;
    // Zone 0 must leave here, before the unsigned lane index is worked out from zone - 4.
    if (zone == 0 || e.x < 0 || step >= stepCount)
        return;
    if (lanes[(size_t) (zone - 4) / 2]->isCollapsed())
        layoutLanes (zone);
}

void SeqArp_Cont::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int i = 0; i < 4; ++i)
        if (source == lanes[(size_t) i].get() && lanes[(size_t) i]->isCollapsed())
            layoutLanes (4 + 2 * i);
}

void SeqArp_Cont::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF141618));
    g.setColour (juce::Colour (0xFFF5F5F5));
    g.setFont (kitFont (14.0f, juce::Font::bold));
    for (int step = scrollStep; step < stepCount; ++step)
        g.drawText (juce::String (step + 1), (step - scrollStep) * ArpSeqLane::columnWidth, 0, ArpSeqLane::columnWidth, 22,
                    juce::Justification::centred, false);
    g.setColour (juce::Colour (0xFFD7D7D7));
    g.setFont (kitFont (14.0f));
    for (int i = 0; i < 4; ++i)
        g.drawText (ArpSeqLane::specOf ((ArpSeqLane::Kind) i).caption, 4, laneTop (i) - 16, 50, 14,
                    juce::Justification::centredLeft, false);
}
