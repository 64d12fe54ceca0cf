#pragma once

#include "SetupPage.h"
#include "kit/LscrollClass.h"
#include "kit/ZoneKeyClass.h"

#include <memory>

/** The setup editor's Zone page: one zone's status, MIDI destination and channel, bank and
    program, key and velocity ranges, volume, pan, transpose, bend ranges and velocity
    handling, with a key-range strip and a velocity range bar. Its edits go to the
    instrument only; the boxes' part byte is the zone last loaded. */
class Setp_Zone : public SetupPage
{
public:
    enum Box
    {
        status, channel, destination, midiBank, midiProgram, entryProgramChange, bankMode, keyLow, keyHigh, noteMap,
        transpose, volume, pan, programAssign, bendUp, bendDown, velocityMode, velocityFixed, velocityScale,
        velocityOffset, velocityCurve, velocityLow, velocityHigh, arpSwitch, boxCount
    };
    static const SetupBoxSpec table[boxCount];

    static constexpr int panelHeight = 466;
    /** Key Zone High, Low and Velocity High stand at the table's right end: their captions,
        centred over them, need the page wider than the usual 840. */
    static constexpr int zonePageWidth = 866;
    static constexpr int groupWidth = 151, groupHeight = 342;

    explicit Setp_Zone (MidiCntrState* state);
    ~Setp_Zone() override;

    /** Loads every box from the multi edit buffer for the zone, which also becomes every
        box's part byte; sends and posts nothing. */
    void refreshValues (int zone);

    /** The group frame's place (page coordinates), drawn while the zone is active. */
    juce::Rectangle<int> groupFrameArea() const;

    std::unique_ptr<ZoneKeyClass> zoneKeys;
    std::unique_ptr<LscrollClass> velocityBar;
    bool zoneActive = false;

private:
    OrvCont& box (Box b) const { return *boxes[b]; }
    void applyActiveRule();
    void applyVelocityModeRule();
    void showKeyRange();
    void showVelocityRange();

    void paintPanel (juce::Graphics& g) override;
    int panelKey() const override;
    void boxEdited (int index) override;
    void otherBroadcast (juce::ChangeBroadcaster* source) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Zone)
};
