#pragma once

#include "ArpSeqLane.h"

/** The step-sequence editor: the note, velocity, duration and beat lanes stacked under a
    header of step numbers, one lane expanded at a time (a click on a collapsed lane or
    its caption strip expands it). The arpeggiator page fills the lanes, sets the step
    count and scrolls it. Message thread only. */
class SeqArp_Cont : public juce::Component,
                    public juce::ChangeListener,
                    public juce::ChangeBroadcaster
{
public:
    /** The lanes send on the state's arpeggiator target as it stands now. */
    explicit SeqArp_Cont (MidiCntrState* state);
    ~SeqArp_Cont() override;

    /** n steps (at most the lanes' 64), shown from the first. */
    void setStepCount (int n);
    void scrollTo (int step);
    /** Expands the lane of zone 4 (note), 6 (velocity), 8 (duration) or 10 (beat). */
    void layoutLanes (int zone);

    int getStepCount() const { return stepCount; }
    MidiCntrState* getState() const { return state; }
    int getScrollStep() const { return scrollStep; }
    /** The zone a press at y falls in (4, 6, 8 or 10; 0 below the beat lane). */
    int zoneAt (int y) const;
    int expandedZone() const { return expanded; }
    ArpSeqLane& lane (int i) { return *lanes[(size_t) i]; }

    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    static constexpr int headerHeight = 34, captionHeight = 20;

private:
    MidiCntrState* state;
    std::array<std::unique_ptr<ArpSeqLane>, 4> lanes;
    int stepCount = 48;
    std::array<int, 4> laneHeights {};
    int scrollStep = 0;
    /** Rows 0-2 unused, 3 the header's height, then each lane's top and bottom. */
    juce::Array<int> rows;
    int expanded = 4;

    void placeLanes();
    int laneTop (int i) const { return rows[4 + 2 * i]; }
    int laneBottom (int i) const { return rows[5 + 2 * i]; }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SeqArp_Cont)
};
