#pragma once

#include "ControllerPage.h"

/** The ribbon page: the number of sections and the three sections, of which the second
    and third show only with three. It edits the common block and the first zone, so it
    loads from zone 0 whatever zone is being edited; the section count is also stored into
    the multi edit buffer. No tab opens it. */
class Setp_Ribbon : public ControllerPage
{
public:
    static const SetupBoxSpec sectionCountSpec;
    static constexpr RowSpec sectionTable[] = { { "Sector 1", 0 }, { "Sector 2", 1 }, { "Sector 3", 2 } };
    static constexpr int firstSectionY = 100;

    explicit Setp_Ribbon (MidiCntrState* state);

    void placeOnFrame() override;
    /** Loads the section count and the sections from zone 0: the zone is not used. */
    void refreshValues (int zone) override;
    void refreshValues();

    OrvCont& sectionCount() const { return *boxes[0]; }

private:
    void boxBroadcast (int index) override;
    void paintPanel (juce::Graphics& g) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Ribbon)
};
