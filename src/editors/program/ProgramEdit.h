#pragma once

#include "kit/KeptPictures.h"
#include "Edit_Arp.h"
#include "LayerSumCont.h"
#include "ProgComm_CommonCont.h"
#include "ProgComm_FXCont.h"
#include "kit/KitPaintCache.h"
#include "kit/LCD_Comp.h"
#include "kit/OrvCont.h"
#include "kit/PendingControlEvents.h"
#include "kit/RetiredComponents.h"
#include "kit/WynBut.h"
#include "kit/PageParking.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class PlugLTAudioProcessor;
class PopupMenuShower;

/** The editor window for the normal program in the edit buffer of one channel (115). It
    routes its requests to the hub on its pending list (13 close, 16 info, 19 choose a
    value, 20 write, 22 import a layer), each with group 11, its channel and the channel's
    program number. ProgramTWXEdit is its organ-mode twin. */
class ProgramEdit : public juce::Component,
                    public wynbutListener,
                    public juce::ChangeListener,
                    public PendingControlEvents,
                    public KeepsPictures
{
public:
    void releasePictures() override { face.forget(); }
    explicit ProgramEdit (PlugLTAudioProcessor& processor);
    ~ProgramEdit() override;

    /** Opens the window for the channel over the whole page rectangle and asks the
        instrument for the channel's edit buffer, unless the channel's program is of the
        other editor's kind. */
    void showForChannel (int channel, int x, int y, int width, int height);
    /** Saves the bounds, clears the open flag, hides and parks the window. */
    void hideEditor();
    bool isOpen() const { return open; }
    /** Shows the channel's program on the display and in the panels (its own channel
        only); sends nothing. */
    virtual void refreshForChannel (int channel);
    /** How many refreshes ran, for the benchmark. */
    int getNumRefreshes() const { return numRefreshes; }

    /** The copy-to-layer menu: "Copy to Layer n", item id n, for each layer of the
        channel's program. */
    juce::PopupMenu buildCopyToLayerMenu() const;
    /** Shows it through the shower (the framework's asynchronous menu when none is set);
        a pick posts 22 with the target layer, unless the window was hidden meanwhile. */
    void showCopyToLayerMenu();
    /** Where the menu is shown; not owned, null for the screen. */
    void setMenuShower (PopupMenuShower* shower) { menuShower = shower; }

    /** Whether this window edits programs of that kind. */
    virtual bool takesProgram (bool organMode) const { return ! organMode; }
    virtual int getPageId() const { return 115; }

    void buttonClicked (WynBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    PlugLTAudioProcessor& processor;
    int channel = 0;
    /** The box whose value-chooser request went to the hub last; not owned. */
    OrvCont* chooserBox = nullptr;
    std::unique_ptr<LCD_Comp> display;
    std::unique_ptr<ProgComm_FXCont> fxPanel;
    /** The normal window's Common panel and layer list; null in the organ-mode window. */
    std::unique_ptr<ProgComm_CommonCont> commonPanel;
    std::unique_ptr<LayerSumCont> layerList;
    /** The arpeggiator editor while it is open; each ARP builds a new one. */
    std::unique_ptr<Edit_Arp> arpEditor;

    /** Targets the window's channel and lays a new arpeggiator editor over the window. */
    void openArpEditor();
    /** Hides and forgets the arpeggiator editor; it is deleted on the next turn of the
        message loop, since its own CLOSE may be what closes it. */
    void closeArpEditor();

protected:
    /** The organ-mode window's layout: a different FX panel place, button row and no import. */
    ProgramEdit (PlugLTAudioProcessor& processor, bool organLayout);

    void postRequest (int kind, int id);
    /** A menu result of showing number `showing`; posts only while that showing lasts. */
    void copyToLayerPicked (int itemId, int showing);
    /** The panels whose value-chooser requests go up to the hub. */
    void listenToPanel (PendingControlEvents& panel);
    /** The first chooser request of the panel's list goes up with its box; the rest is dropped. */
    void forwardChooserRequest (PendingControlEvents& panel, OrvCont* box);

    juce::OwnedArray<WynBut> buttons;
    WynBut *closeButton = nullptr, *infoButton = nullptr, *arpButton = nullptr, *writeButton = nullptr, *importButton = nullptr;

private:
    /** The page's own face, composed once per layout. */
    CachedFace face { CachedFace::coversEveryPixel };

    /** The channel buffer's arpeggiator count when the editor last loaded. */
    int arpBlocksSeen = 0;
    int commonSeen = 0;
    /** The channel buffer's layer replacement counts at the last refresh: several layers
        can arrive before one change message is handled, whatever code it then reads. */
    std::array<int, 32> layersSeen {};
    bool layersMovedSinceRefresh() const;
    int numRefreshes = 0;
    /** Counts the showings, so that a menu answer from an earlier one is dropped. */
    int showings = 0;
    PopupMenuShower* menuShower = nullptr;
    RetiredComponents retired;
    bool open = false;
    PageParking parking { { -4000, -3000, 50, 50 } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramEdit)
};
