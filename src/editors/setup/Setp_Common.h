#pragma once

#include "SetupPage.h"

/** The setup editor's Common page: the setup's AUX FX and organ-mode channels and its
    tempo with the clock source and the tempo fraction, all read for zone 0. Tempo and
    Fraction show only with the internal clock. Its edits go to the instrument only. */
class Setp_Common : public SetupPage
{
public:
    enum Box { mutes, auxFxChannel, twxChannel, tempo, clockSource, fraction, boxCount };
    static const SetupBoxSpec table[boxCount];

    static constexpr int panelHeight = 275;
    static constexpr int groupWidth = 600, groupHeight = 206;
    /** The box's model update: its value goes out as the master tempo or as 0. */
    static constexpr int clockSourceModelCode = 1;

    explicit Setp_Common (MidiCntrState* state);

    /** Loads every box from the multi edit buffer for zone 0 and applies the clock rule;
        sends and posts nothing. */
    void refresh();
    /** While the page is open, choosing a zone asks for the head and the master object
        again and refreshes the page. */
    void zoneSelected();
    /** Asks the instrument for the setup's head and for the master object, whose tempo an
        internal clock takes. */
    void requestHeadAndMaster();

    /** Where the clock rule repaints: around Tempo and Fraction. */
    juce::Rectangle<int> clockArea() const;
    /** The group frame's place (page coordinates). */
    juce::Rectangle<int> groupFrameArea() const;

    OrvCont& box (Box b) const { return *boxes[b]; }

    void mouseDown (const juce::MouseEvent& e) override;

private:
    void applyClockRule();

    void paintPanel (juce::Graphics& g) override;
    int panelKey() const override { return 0; }
    void boxEdited (int index) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Common)
};
