/*
 * A dialog that copies a zone of another setup into a chosen zone of the edited multi. Choosing a
 * source setup fills a private copy, which the zone overview displays; selecting a row there sends
 * that zone's bytes to the target at once. The zone buttons only change the target. Events that
 * belong to neither the overview nor these buttons go on to CopyDialogFrame.
 */
#include "Stp_Copy.h"
#include "link/MidiCntrState.h"

const CopyDialogFrame::Layout Stp_Copy::dialogLayout {
    { 30, 40 }, 274, 680, { 860, 600, 60, 36 }, { 860, 550, 60, 36 }, { 60, 10, 400, 14 }, { 362, 606, 439, 24 }, 15.0f, false,
    0xFF161616, false
};

Stp_Copy::Stp_Copy (MidiCntrState& s, int target)
    : CopyDialogFrame (s, s.model.setupBank->bank, dialogLayout), targetZone (target)
{
    // The rows shown and the bytes sent both come from this one copy.
    privateSetup = std::make_unique<ObjMultiClass> (privateLock);

    overview = std::make_unique<ZonesArray> (&state, true);
    overview->addChangeListener (this);
    place (*overview, overviewBounds (0));
    overview->showAllRows();

    for (int i = 0; i < zoneButtonCount; ++i)
    {
        // The button's id is its zone index from 0, while its text counts from 1: button "3" has
        // id 2.
        auto* button = zoneButtons.add (new WynBut (juce::String (i + 1), i, false, 12.0f, 20));
        button->setTextColour (juce::Colour (0xDDFFFFFF));
        button->setShowsToggleLamp (true);
        button->addListener (this);
        place (*button, zoneButtonBounds (i));
    }
    lightTarget (true);
}

Stp_Copy::~Stp_Copy()
{
    overview->removeChangeListener (this);
}

void Stp_Copy::lightTarget (bool lit)
{
    // The request may name any of 16 zones; only the first five have a button.
    if (auto* button = zoneButtons[targetZone])
        button->setToggleState (lit);
}

juce::String Stp_Copy::getTitle() const
{
    return titleFor (state.model.setupBank->getSetupName (0), "Zone", targetZone);
}

void Stp_Copy::listEvent (ControlEvent event)
{
    // The row selected belonged to the previous source, so it is cleared before the list event is
    // handled.
    overview->clearSelection();
    CopyDialogFrame::listEvent (event);
}

void Stp_Copy::selectSourceSetup (int setup)
{
    revealDetails (*overview);
    // When the copy fails, the source number, its name and the status stay as they were.
    if (! state.model.setupBank->copySetupTo (setup, *privateSetup))
        return;
    sourceSetup = setup;
    overview->loadSetup (privateSetup.get());
    sourceName = state.model.setupBank->getSetupName (setup).trimEnd();
    // The status is built from sourceName and the overview's program boxes, so both are filled
    // before this. With no row selected it is empty.
    setStatus (statusText());
    const int zones = privateSetup->getZoneCount();
    setHome (*overview, overviewBounds (zones));
    for (int i = 0; i < zoneButtonCount; ++i)
        zoneButtons[i]->setVisible (i < zones);
    repaint();
}

juce::String Stp_Copy::statusText() const
{
    const int row = overview->getSelectedRow();
    if (row < 0 || row >= ZonesArray::rowCount)
        return {};
    // The program's name is blank padded: the status ends with its last letter.
    return sourceName + ": zone " + juce::String (row + 1) + ": " + overview->getProgramBox (row).getValueText().trimEnd();
}

void Stp_Copy::copyZone (int zoneIndex)
{
    // A row past the source's zones would copy what an earlier setup left in the buffer.
    if (sourceSetup < 0 || zoneIndex < 0 || zoneIndex >= ZonesArray::rowCount || zoneIndex >= privateSetup->getZoneCount())
        return;
    juce::MemoryBlock bytes;
    privateSetup->getZoneData (zoneIndex, bytes);
    // A zone that yields no bytes sends nothing and reports nothing.
    if (bytes.isEmpty())
        return;
    // The message counts zones from 1: target 4 reads "zone 5".
    reportCopy (state.sendSetupZone (targetZone, bytes), "the edited multi has no zone " + juce::String (targetZone + 1) + ".");
}

void Stp_Copy::buttonClicked (WynBut* source, int buttonId)
{
    if (! zoneButtons.contains (source))
    {
        CopyDialogFrame::buttonClicked (source, buttonId);
        return;
    }
    // The old button must go dark before targetZone changes, because lightTarget works on the
    // current target.
    lightTarget (false);
    targetZone = buttonId;
    lightTarget (true);
    // The title names the target zone, so only its area, moved by the dialog's shift, is redrawn.
    repaint (layout.title.translated (getShift(), 0));
}

void Stp_Copy::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != overview.get())
    {
        CopyDialogFrame::changeListenerCallback (source);
        return;
    }
    // Clearing the selection leaves no row, and such a broadcast must not start a copy.
    if (overview->getSelectedRow() < 0)
        return;
    setStatus (statusText());
    copyZone (overview->getSelectedRow());
}
