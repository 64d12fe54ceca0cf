#pragma once

#include "APC_Container.h"
#include "Arp_Cont.h"

/** The arpeggiator editor that a program editor window (or the setup editor) lays over
    its whole area: the page, and over it on demand the preset list. The opener writes
    the arpeggiator target first; the editor requests the data at once. Message thread only. */
class Edit_Arp : public juce::Component,
                 public juce::ChangeListener,
                 public juce::ChangeBroadcaster
{
public:
    explicit Edit_Arp (MidiCntrState* state);
    ~Edit_Arp() override;

    void setArea (int width, int height);
    void openPresetList();
    void applyPreset (int preset);
    /** Closes the preset list; it is deleted on the next turn of the message loop, since
        its own broadcast may be what closes it. */
    void closePresetList();

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MidiCntrState* state;
    std::unique_ptr<Arp_Cont> page;
    std::unique_ptr<APC_Container> presetList;

private:
    std::vector<std::unique_ptr<APC_Container>> closedLists;
    JUCE_DECLARE_WEAK_REFERENCEABLE (Edit_Arp)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Edit_Arp)
};
