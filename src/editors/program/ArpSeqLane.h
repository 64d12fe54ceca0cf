#pragma once

#include "link/MidiCntrState.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** One lane of the step-sequence editor: a row of 54-pixel columns, one per step, each
    showing and editing one value of that step. A press on a collapsed lane only
    broadcasts (its container expands it); on the expanded lane a vertical or sideways
    drag edits the pressed step, and every drag event sends the value to the instrument,
    addressed by the step, on the target the lane was built for. Message thread only. */
class ArpSeqLane : public juce::Component,
                   public juce::ChangeListener,
                   public juce::ChangeBroadcaster
{
public:
    enum Kind { noteLane, velocityLane, durationLane, beatLane };
    static constexpr int columnWidth = 54;
    static constexpr int laneSteps = 64;

    struct Spec
    {
        Kind kind;
        int minimum, maximum, parameterNumber, dragDivisor;
        float textHeight;
        const char* caption;
        int zone; // the container's zone of this lane
    };
    static const Spec& specOf (Kind kind);

    ArpSeqLane (MidiCntrState* state, MidiCntrState::ArpTarget target, Kind kind);
    ~ArpSeqLane() override;

    /** Step i < count takes values[i] clamped to the range; nothing is sent. */
    void setValues (const juce::Array<int>& values, int count);
    void setStepCount (int n);
    int getStepCount() const { return stepCount; }
    int getValue (int step) const { return step >= 0 && step < laneSteps ? values[(size_t) step] : 0; }
    juce::String valueText (int step) const;

    bool isCollapsed() const { return collapsed; }
    void setCollapsed (bool c);
    const Spec& getSpec() const { return spec; }

    /** The value a drag from the press point to (x, y) gives on a lane h pixels high. */
    static int dragValue (const Spec& spec, int h, int valueAtPress, int pressX, int pressY, int x, int y);
    /** Draws one step's column (54 wide, h high) as it is painted. */
    static void drawColumn (juce::Graphics& g, const Spec& spec, int h, int value, bool expanded);

    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

private:
    void store (int step, int value);
    void send (int step, int value);

    MidiCntrState* state;
    MidiCntrState::ArpTarget target;
    const Spec& spec;
    bool dragging = false;
    bool collapsed = true;
    int valueAtPress = 0;
    int currentStep = 0;
    int pressX = 0, pressY = 0;
    juce::Image column;
    int stepCount = 0;
    std::array<int, laneSteps> values {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ArpSeqLane)
};

/** The four lanes, as the container names them. */
struct ArpSeq_Note : ArpSeqLane { ArpSeq_Note (MidiCntrState* s, MidiCntrState::ArpTarget t) : ArpSeqLane (s, t, noteLane) {} };
struct ArpSeq_Vel : ArpSeqLane { ArpSeq_Vel (MidiCntrState* s, MidiCntrState::ArpTarget t) : ArpSeqLane (s, t, velocityLane) {} };
struct ArpSeq_Dur : ArpSeqLane { ArpSeq_Dur (MidiCntrState* s, MidiCntrState::ArpTarget t) : ArpSeqLane (s, t, durationLane) {} };
struct ArpSeq_Beat : ArpSeqLane { ArpSeq_Beat (MidiCntrState* s, MidiCntrState::ArpTarget t) : ArpSeqLane (s, t, beatLane) {} };
