/*
 * Takes the events gathered from the link and shows them on the hub's pages. stateChanged may run
 * on any posting thread, so it only schedules; handleAsyncUpdate then drains both queues on the
 * message thread and hands the words to handleDeviceEvent and the pairs, by way of
 * handleParameterPair, to routeParameterChange. Pages are updated only if they exist or are marked
 * open, so a closed page must read its values when it is shown. A change of playing mode takes a
 * detour through a short timer, which may bring up the mixer.
 */
#include "MainComp.h"
#include "AboutPanel.h"
#include "AppBar.h"
#include "AppFoot.h"
#include "ChMixerComp.h"
#include "KeyBrd.h"
#include "MIDI_Setup.h"
#include "kit/PageParking.h"
#include "RecTrn.h"
#include "ShellSkin.h"
#include "WriteSnd.h"
#include "kontrols.h"
#include "browsers/AlgSelClass.h"
#include "browsers/FxcSelClass.h"
#include "browsers/KmpSelClass.h"
#include "browsers/PatInSelClass.h"
#include "browsers/PatShSelClass.h"
#include "browsers/PatVlSelClass.h"
#include "browsers/SngSelClass.h"
#include "browsers/Lib_Manager_Win.h"
#include "browsers/StpSelClass.h"
#include "browsers/iPrgSelClass.h"
#include "editors/program/FxEditClass.h"
#include "editors/program/PrgSelClass.h"
#include "editors/program/Prg_Copy.h"
#include "editors/program/ProgramEdit.h"
#include "editors/program/ProgramTWXEdit.h"
#include "editors/program/VinfoPclass.h"
#include "editors/setup/SetupEdit.h"
#include "editors/setup/Stp_Copy.h"
#include "kit/KitPaintCache.h"
#include "kit/SkinImage.h"
#include "kit/WoodSide.h"
#include "kit/i_Control.h"
#include "link/LinkEvents.h"
#include "link/MidiDevices.h"

// What the link tells the hub: the drained event words and parameter pairs, and what they
// change on the pages.

//==============================================================================
void MainComp::refreshAllPages()
{
    // Mode 1 lights the program tab and mode 2 the multi tab; any other value leaves both tabs as
    // they stand.
    const int mode = state.controlMap.getValue (2305);
    if (mode == 1 || mode == 2)
    {
        appBar->tabs[AppBar::programTab]->setToggleState (mode == 1);
        appBar->tabs[AppBar::multiTab]->setToggleState (mode == 2);
    }
    // A mixer not built yet shows the names when it is.
    if (mixer != nullptr)
        mixer->refreshProgramNames();
    if (controllersOpen && controllers != nullptr)
        controllers->refreshAll();
}

// Several events posted before the message thread gets round to them lead to a single drain, so
// the drain must empty the queues and not take one event per call.
void MainComp::stateChanged()
{
    // Called on whichever thread posted the event, under the state lock: only schedule.
    triggerAsyncUpdate();
}

void MainComp::handleAsyncUpdate()
{
    // All words are applied before the first pair, so the order in which a word and a pair were
    // posted relative to each other is not kept.
    juce::Array<juce::uint32> words;
    juce::Array<juce::uint64> pairs;
    state.takeEvents (words, pairs);
    ++numDrains;
    // Applied outside the lock: page code never runs while the input thread waits.
    for (auto word : words)
        handleDeviceEvent (word);
    for (auto pair : pairs)
        handleParameterPair (pair);
}

void MainComp::handleDeviceEvent (juce::uint32 word)
{
    const auto kind = LinkEvents::kindOf (word);
    // The low 24 bits are three bytes: 0x024005 gives channel 2, data 1 = 64 and data 2 = 5.
    // Channels count from 0 here.
    const int c = (int) ((word >> 16) & 0xFFu);
    const int data1 = (int) ((word >> 8) & 0xFFu);
    const int data2 = (int) (word & 0xFFu);
    switch (kind)
    {
        // The velocity drives the strip's meter. A closed mixer gets nothing, and channels past 15
        // have no strip.
        case LinkEvents::noteOn:
            if (mixerOpen && c < 16)
                if (auto* meter = mixer->getMeter (c))
                    meter->setLevel (data2 & 0x7F);
            break;
        case LinkEvents::pitchBend:
        {
            if (c >= 16)
                break;
            // Bits 7 to 13 are the upper half of a 14-bit bend, so the centre, 8192, becomes 64 on
            // the wheel. pitchWheelMoved multiplies by 128 to go the other way.
            const int p = (int) ((word >> 7) & 0x7Fu);
            // The word counts channels from 0 and currentChannel from 1, hence the + 1. The
            // drawer's wheel follows the current channel alone, while the controllers page is told
            // of each channel.
            if (c + 1 == state.currentChannel)
                keyboard->pitchWheel->setValue (p, false);
            if (controllersOpen && controllers != nullptr)
                controllers->showPitchWheel (c, p);
            break;
        }
        case LinkEvents::controller:
            // Controller 1 is the MIDI modulation wheel; other controllers are dropped here.
            if (c >= 16 || data1 != 1)
                break;
            if (c + 1 == state.currentChannel)
                keyboard->modWheel->setValue (data2, false);
            if (controllersOpen && controllers != nullptr)
                controllers->showModWheel (c, data2);
            break;
        case LinkEvents::arrangementApplied:
            refreshAllPages();
            break;
        case LinkEvents::connected:
        {
            // An echoed identity request (data 1 = 0) proves nothing is connected.
            if (data1 != 1)
                break;
            const auto text = state.getStatusDeviceName() + ": ON-LINE";
            footer->setStatusText (text);
            if (midiSetupOpen && midiSetup != nullptr)
            {
                // The lists are filled again only once a scan has been shown, and before the
                // status text is set.
                if (state.scanShown)
                {
                    refillMidiSetupLists();
                    midiSetup->repaint();
                }
                midiSetup->setStatusText (text);
            }
            break;
        }
        case LinkEvents::offline:
            footer->setStatusText ("OFF-LINE");
            if (midiSetupOpen && midiSetup != nullptr)
                midiSetup->setStatusText ("OFF-LINE");
            break;
        default: break;
    }
}

void MainComp::handleParameterPair (juce::uint64 pair)
{
    // rowOf trusts the high word; only 0x10000 + row is a pair of the table.
    if ((pair >> 48) != 1u)
        return;
    // The test above needs the top 16 bits to be exactly 1: a high word of 0x00010005 is row 5,
    // while 0x00020005 is dropped before rowOf sees it.
    routeParameterChange (LinkEvents::rowOf (pair), LinkEvents::valueOf (pair));
}

void MainComp::routeParameterChange (int row, int value)
{
    // The row's group picks the pages that show it. The playing mode row is looked for only in the
    // default branch, so it must belong to neither group 15 nor group 17.
    switch (state.controlMap.getGroup (row))
    {
        case 15:
            if (mixerOpen)
                mixer->updateRow (row, value);
            if (programBrowserOpen && programBrowser != nullptr)
                programBrowser->controlValueChanged (row, value);
            if (programPageOpen && programPage != nullptr)
                programPage->parameterChanged (row, value);
            break;
        case 17:
            if (programPageOpen && programPage != nullptr)
                programPage->parameterChanged (row, value);
            if (organEditorOpen && organEditor != nullptr)
                organEditor->drawbars->parameterChanged (row, value);
            if (controllersOpen && controllers != nullptr)
                controllers->updateRow (row, value);
            break;
        default:
            if (row == ControlMap::playingModeRow)
            {
                pendingRow = ControlMap::playingModeRow;
                // Starting a running timer again resets its count, so a burst of mode changes ends
                // in one check, 25 ms after the last of them.
                startTimer (25);
            }
            break;
    }
}

void MainComp::timerCallback()
{
    // The timer serves as a single shot; left running it would call back every 25 ms.
    stopTimer();
    if (pendingRow != ControlMap::playingModeRow)
        return;
    // Cleared before the page is shown, so a later tick without a new mode change does nothing.
    pendingRow = 0;
    // A mode changed by anything but the hub's own tabs (an arrangement) opens the mixer.
    if (state.controlMap.getValue (ControlMap::playingModeRow) != lastMode)
        showPage (mixerPageId, true);
}
