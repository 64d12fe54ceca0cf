#pragma once

#include "SetupPage.h"
#include "kit/ZoneKeyClass.h"

#include <memory>

/** The riff settings of one zone: song, looping, synchronisation, velocity, duration,
    tick offset, tempo, and the trigger, release and root keys with a strip each. Only
    Active and Song show while the riff is off. Its edits go to the zone loaded, and to the
    instrument only. No tab opens it. */
class Setp_Riff : public SetupPage
{
public:
    enum Box
    {
        active, song, loop, recChannel, transpose, condRel, local, syncZone, syncType, srcTrack, velocity, duration,
        tickOffset, tempoSource, rootNote, triggerLow, triggerHigh, releaseLow, releaseHigh, relSyncZone, relSyncType,
        tempo, boxCount
    };
    static const SetupBoxSpec table[boxCount];

    static constexpr int panelHeight = 466, stripWidth = 505, stripHeight = 35, stripGap = 60;
    static constexpr int groupWidth = 750, groupHeight = 150;

    explicit Setp_Riff (MidiCntrState* state);
    ~Setp_Riff() override;

    /** Loads every box from the zone, which also becomes every box's part byte, then the
        strips and the active rule; sends and posts nothing. */
    void refreshValues (int zone);

    OrvCont& box (Box b) const { return *boxes[b]; }
    /** The group frame around the key rows (page coordinates). */
    juce::Rectangle<int> groupFrameArea() const;

    std::unique_ptr<ZoneKeyClass> triggerKeys, releaseKeys, rootKey;
    bool riffActive = false;

private:
    std::unique_ptr<ZoneKeyClass> makeStrip (Box beside, int mode);
    void applyActiveRule();
    void showStrips();

    void paintPanel (juce::Graphics& g) override;
    int panelKey() const override;
    void boxEdited (int index) override;
    void otherBroadcast (juce::ChangeBroadcaster* source) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Riff)
};
