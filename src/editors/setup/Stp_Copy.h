#pragma once

#include "ZonesArray.h"
#include "editors/CopyDialogFrame.h"
#include "model/ObjMultiClass.h"

#include <memory>

/** The copy-to-zone dialog for one target zone of the multi edit buffer: the stored
    setups as a list; choosing one shows its first five zones, and a click on a zone's row
    copies that zone into the target zone and sends it to the instrument, as often as the
    user clicks. Five buttons move the target. The chosen setup is read into a private
    buffer; the bank never changes. Message thread only. */
class Stp_Copy : public CopyDialogFrame
{
public:
    static const Layout dialogLayout;
    static constexpr int zoneButtonCount = 5;
    /** The overview at (342, 74), 594 wide, at least 136 high. */
    static juce::Rectangle<int> overviewBounds (int zones) { return { 342, 74, 594, juce::jmax (28 * zones + 20, 136) }; }
    static juce::Rectangle<int> zoneButtonBounds (int i) { return { 342 + 38 * i, 40, 36, 30 }; }

    /** `target` is the zone index of the request (0-15); one of 5 or more lights no button. */
    Stp_Copy (MidiCntrState& state, int target);
    ~Stp_Copy() override;

    void listAllSetups() { listAll(); }
    /** Shows the zones of stored setup `setup` and makes it the source; a number the bank
        does not hold changes nothing but the first showing of the overview. */
    void selectSourceSetup (int setup);
    /** "<source name>: zone <row + 1>: <row's program text>" for the overview's selected row;
        empty without one. */
    juce::String statusText() const override;
    /** Copies the source's zone into the target zone and sends it; nothing without a
        source, or for a zone the source does not hold. */
    void copyZone (int zoneIndex);

    juce::String getTitle() const override;
    void buttonClicked (WynBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    int targetZone;
    juce::OwnedArray<WynBut> zoneButtons;
    std::unique_ptr<ZonesArray> overview;
    juce::String sourceName;
    int sourceSetup = -1;

protected:
    void listEvent (ControlEvent event) override;
    void sourceChosen (int number) override { selectSourceSetup (number); }

private:
    void lightTarget (bool lit);

    juce::CriticalSection privateLock;
    std::unique_ptr<ObjMultiClass> privateSetup;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Stp_Copy)
};
