/*
 * Turns the events that browsers, editors and dialogs post into calls on the hub. An event packs a
 * kind, a channel, a group, an id and a value; the kind picks the action and the other parts
 * become its arguments. The two selector handlers take one event at a time, while the editor and
 * dialog handlers take the whole pending list from their page and walk it. An action may close or
 * retire the page that posted the event, so some branches leave the loop at once.
 */
#include "MainComp.h"
#include "MainCompRetire.h"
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

// What the browsers and the editors post, routed to the link and to other pages.

void MainComp::programSelectorEvent (ControlEvent event)
{
    // Unpacked once for all cases. Not every kind uses all the parts, and a part can change its
    // meaning with the kind.
    const int kind = ControlEvents::kindOf (event);
    const int c = ControlEvents::channelOf (event);
    const int g = ControlEvents::groupOf (event);
    const int v = ControlEvents::valueOf (event);
    switch (kind)
    {
        case 13: showPage (programBrowserPageId, false, 11, c); break;
        // Kinds 7 and 14 both report a new value. For group 11, the program, 7 also sends it to
        // the instrument and 14 only takes it over.
        case 7:
            if (g == 11)
                setChannelProgram (c, v, true);
            if (mixerOpen)
                mixer->handleStripEvent (event, false);
            break;
        case 14:
            if (g == 11)
                setChannelProgram (c, v, false);
            else if (mixerOpen)
            {
                mixer->handleStripEvent (event, false);
                // Rows run in blocks of 16 per channel, so channel 2 with id 3 is row 35. The
                // signed value is used here because v would lose a minus sign.
                mixer->updateRow (16 * c + ControlEvents::idOf (event), ControlEvents::signedValueOf (event));
            }
            break;
        case 15: openProgramEditorPage (true, c); break;
        case 16: showParameterTable (true, c); break;
        case 19:
            // The favourites panel may not exist yet, so both pointers are tested before its box
            // is read.
            if (programBrowser != nullptr && programBrowser->favorites != nullptr)
                showItemChooser (programBrowser->favorites->assignBox.get());
            break;
        case 24:
            // Switching the mode opens the multi browser, so the pointer is tested after this call
            // and not before.
            setInstrumentMode (2);
            if (multiBrowser != nullptr)
            {
                // The panel and the filter come before the selection, so that the multi is looked
                // up in the list as it will be shown.
                multiBrowser->openFavorites();
                multiBrowser->setFilter (4, 0);
                multiBrowser->grid->selectById (v, true);
            }
            break;
        case 25:
        {
            // The event's own channel is ignored: the parameter page opens for the current channel
            // and the program that channel holds now.
            const int ch = state.currentChannel - 1;
            showProgramParameters (true, ch, state.getChannelProgram (ch));
            break;
        }
        default: break;
    }
}

// The parameter page uses the same event kinds as the browser, so a change in programSelectorEvent
// affects both.
void MainComp::programPageEvent (ControlEvent event) { programSelectorEvent (event); }

void MainComp::multiSelectorEvent (ControlEvent event)
{
    const int kind = ControlEvents::kindOf (event);
    const int c = ControlEvents::channelOf (event);
    const int g = ControlEvents::groupOf (event);
    const int v = ControlEvents::valueOf (event);
    switch (kind)
    {
        // Group and channel are passed on as showPage's general arguments.
        case 13: showPage (multiEditorPageId, false, g, c); break;
        case 7: setCurrentMulti (v, true); break;
        case 14: setCurrentMulti (v, false); break;
        case 15:
            // Works as a switch: the same event opens the editor for the current multi, or closes
            // it if it is open. Events of groups other than 114 are left alone.
            if (g == 114)
                showPage (multiEditorPageId, ! multiEditorOpen, 0, 0, state.getCurrentMulti());
            break;
        case 19:
            if (multiBrowser != nullptr && multiBrowser->favorites != nullptr)
                showItemChooser (multiBrowser->favorites->assignBox.get());
            break;
        case 24:
            // The favourites panel's own recall sends the program; storing first keeps the
            // browser on it without a second send.
            state.controlMap.setValue (16 * (state.currentChannel - 1) + 11, v);
            // Switching to mode 1 opens the program browser with the program stored just above: on
            // channel 3 that is row 16 * 2 + 11 = 43. Swapping the two lines would open it on the
            // old program.
            setInstrumentMode (1);
            if (programBrowser != nullptr)
            {
                programBrowser->openFavorites();
                if (programBrowser->favorites != nullptr)
                {
                    // The slot is set before the timer starts, so the recall 100 ms later finds
                    // the slot the event named.
                    programBrowser->favorites->currentSlot = ControlEvents::idOf (event);
                    programBrowser->favorites->startTimer (100);
                }
            }
            break;
        default: break;
    }
}

void MainComp::handleProgramEditorEvent (ProgramEdit& editor)
{
    // Serves both editors, so it works on the reference it is given and never on the members
    // programEditor or organEditor.
    for (auto event : editor.takePendingEvents())
    {
        const int c = ControlEvents::channelOf (event);
        switch (ControlEvents::kindOf (event))
        {
            case 13: openProgramEditorPage (false, 0); break;
            case 16: showParameterTable (true, c); break;
            case 19:
                if (auto* box = editor.chooserBox)
                {
                    const auto& address = box->getAddress();
                    // Parameters 84, 96 and 108 become slots 0, 3 and 6, the values
                    // handleFxChainSelectorEvent sorts by. Any other parameter gives -1 and gets
                    // the ordinary item chooser.
                    const int slot = address.paramId == 84 ? 0 : address.paramId == 96 ? 3 : address.paramId == 108 ? 6 : -1;
                    if (slot >= 0)
                    {
                        openFxChainSelectorFromEditor (true, slot, address.channel, box->getValue());
                        // The editor is now hidden behind the selector, so the rest of its events
                        // are dropped instead of opening something on top.
                        return;
                    }
                    showItemChooser (box);
                }
                break;
            case 20:
                showWriteDialog (true, ControlEvents::groupOf (event), c, ControlEvents::valueOf (event),
                                 ControlEvents::kindOf (event));
                break;
            case 22:
            case 23:
                // One dialog serves both kinds: 22 passes false and 23 passes true. The event's id
                // is the target layer.
                showLayerCopyDialog (true, c, ControlEvents::idOf (event), ControlEvents::kindOf (event) == 23);
                break;
            default: break;
        }
    }
}

// ProgramTWXEdit is a ProgramEdit and posts the same kinds of events. The pointer must be set,
// which the route ensures by matching only a source that exists.
void MainComp::handleOrganEditorEvent() { handleProgramEditorEvent (*organEditor); }

void MainComp::handleParameterTableEvent()
{
    for (auto event : parameterTable->takePendingEvents())
    {
        switch (ControlEvents::kindOf (event))
        {
            case 13: showParameterTable (false, 0); break;
            case 19: showItemChooser (parameterTable->valueBox.get()); break;
            case 20:
                // The table is closed first so that it does not stay open beneath the write
                // dialog.
                showParameterTable (false, 0);
                showWriteDialog (true, ControlEvents::groupOf (event), ControlEvents::channelOf (event),
                                 ControlEvents::valueOf (event), ControlEvents::kindOf (event));
                break;
            default: break;
        }
    }
}

void MainComp::handleWriteDialogEvent()
{
    for (auto event : writeDialog->takePendingEvents())
    {
        const int kind = ControlEvents::kindOf (event);
        if (kind == 13)
        {
            // Cancelled: gone without selecting anything.
            writeOpen = false;
            // The return that follows is needed because the dialog these events came from has been
            // given up.
            retire (writeDialog);
            return;
        }
        if (kind == 26)
        {
            // Kind 26 ends the dialog with a result: the group and the value tell showWriteDialog
            // what was written. Here too nothing more may be handled for this dialog.
            showWriteDialog (false, ControlEvents::groupOf (event), 0, ControlEvents::valueOf (event));
            return;
        }
    }
}

void MainComp::handleMultiEditorEvent()
{
    for (auto event : multiEditor->takePendingEvents())
    {
        switch (ControlEvents::kindOf (event))
        {
            case 18: break;
            case 13: showMultiEditor (false, 0); break;
            // getComponent gives null if the box has been deleted in the meantime, and
            // showItemChooser returns on null.
            case 19: showItemChooser (multiEditor->chooserBox.getComponent()); break;
            case 20:
                // The channel is passed as 0, since a multi does not belong to a single channel.
                showWriteDialog (true, ControlEvents::groupOf (event), 0, ControlEvents::valueOf (event),
                                 ControlEvents::kindOf (event));
                break;
            // For this kind the event's channel part carries the zone to copy.
            case 22: showZoneCopyDialog (true, ControlEvents::channelOf (event)); break;
            default: break;
        }
    }
}
