#pragma once

#include "kit/KeptPictures.h"
#include "editors/program/Edit_Arp.h"
#include "kit/KitPaintCache.h"
#include "kit/LCD_Comp.h"
#include "kit/Message_Box.h"
#include "kit/OrvCont.h"
#include "kit/PendingControlEvents.h"
#include "kit/RetiredComponents.h"
#include "kit/WynBut.h"
#include "kit/progBarSM.h"
#include "kit/PageParking.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class MidiCntrState;
class SetupPage;
class Setp_Zone;
class Setp_Mix;
class Setp_Common;
class Setp_FX;

/** The multi editor frame (114) over the multi edit buffer: the zone buttons, the page tabs,
    the command buttons, the title display, one setup page (or the arpeggiator editor) at a
    time, and the zone chain that fills the Mix page zone by zone. It routes its requests to
    the hub on its pending list: 13 close, 19 choose a value (for chooserBox), 20 write, 22
    import a zone (the zone in the channel field). It listens to the multi edit buffer and
    handles every part that has arrived, in order. */
class SetupEdit : public juce::Component,
                  public juce::ChangeListener,
                  public wynbutListener,
                  public MSGBListener,
                  public PendingControlEvents,
                  private juce::Timer,
                  public KeepsPictures
{
public:
    void releasePictures() override { face.forget(); }
    /** The page ids of the tabs, in their order, and their captions. */
    static constexpr int tabCount = 11;
    static const int tabPageIds[tabCount];
    static const char* const tabCaptions[tabCount];
    static constexpr int zonePageId = 0, mixPageId = 15, arpPageId = 11, commonPageId = 1, fxPageId = 6;
    static constexpr int zoneButtonCount = 5;
    static constexpr juce::uint32 zoneButtonTextColour = 0xDDFFFFFF, fillColour = 0xFF191919;
    static juce::Rectangle<int> zoneButtonArea (int i) { return { 114 + 52 * i, 130, 48, 30 }; }
    /** The "ZONE:" caption: the 60 pixels left of the first zone button. */
    static juce::Rectangle<int> zoneCaptionArea() { return zoneButtonArea (0).withX (zoneButtonArea (0).getX() - 60).withWidth (60); }
    /** DUPLICATE and DELETE ZONE wait outside the frame. */
    static constexpr int parkedCommandX = -860;
    static constexpr int lcdWidth = 212, lcdHeight = 103, lcdShift = 280;
    static constexpr int backdropWidth = 280, backdropHeight = 130;
    static constexpr int closeId = 1111, writeId = 969, importId = 968, duplicateId = 970, deleteZoneId = 1116;
    /** Where every page stands in the frame. */
    static juce::Rectangle<int> pageArea() { return { 110, 160, 840, 500 }; }
    static juce::Rectangle<int> tabArea (int i) { return { 10, 160 + 39 * i, 87, 38 }; }
    static constexpr juce::uint32 tabTextColour = 0xFFF0F0F0;
    /** A running zone chain ends when no zone part has come for this long. */
    static constexpr juce::uint32 chainSilenceMs = 3000;

    explicit SetupEdit (MidiCntrState& state);
    ~SetupEdit() override;

    /** Takes the whole area, makes 114 current, selects zone 0, shows the ZONE page (or
        reloads it when it is shown already) and the edit buffer's number and name. */
    void showAt (int number, int x, int y, int width, int height);
    /** Drops the arpeggiator editor, ends a running zone chain and parks the frame. */
    void hideEditor();
    /** Shows it again at the saved bounds (with no number on the display). */
    void restore();
    bool isOpen() const { return open; }
    juce::Rectangle<int> getSavedBounds() const { return parking.getSavedBounds(); }

    /** Makes the zone (clamped to the setup's zones, never below 0) the edited one, lights
        its button, refreshes the open page for it and asks for what that page shows. */
    void selectZone (int zone);
    /** Zone buttons for the zones there are (at most five), the zone's lit; DELETE ZONE
        unless the setup has 4 zones, DUPLICATE unless it has 16. */
    void updateZoneButtons (int count, int zone);
    /** Appends the request (kind, group, zone in the channel field, value) and broadcasts. */
    void postEvent (int group, int kind, int zone, int value);
    using PendingControlEvents::postEvent;

    /** Drops the shown page and builds the one of the id (ids without a page leave none),
        refreshes it and asks the instrument for what it shows. */
    void showPage (int zone, int pageId);

    /** Handles every part that has arrived in the multi edit buffer since the last call: a
        zone part refreshes the pages that show it, advances a running chain, and sends the
        shown zone back when its final block was reordered on loading. */
    void setupPartReceived();

    /** A zone chain of `steps` zone parts from firstZone on, each part that arrives asking
        for the next (the starter asks for the first); a running chain ends first, and one
        of no steps is not started. */
    void startChain (int steps, int firstZone);
    /** Removes the chain's bar (deleted from the message loop) and stops listening to it. */
    void endChain();
    /** Ends a running chain when no zone part has come for chainSilenceMs (by `clock`). */
    void checkChainSilence();

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (WynBut* source, int buttonId) override;

    // Zone duplicate and delete ------------------------------------------------------------
    /** The waits, in milliseconds: before the buffer follows a duplicate, before it follows a
        delete, and of "Receiving..." after a duplicate. */
    static constexpr int duplicateWaitMs = 2000, deleteWaitMs = 1200, receivingWaitMs = 500;
    /** The command burst's codes, and the fewest zones a setup keeps. */
    static constexpr int duplicateCommand = 9, deleteCommand = 10, fewestZones = 4;
    /** Asks in a box over the whole frame whether to duplicate (code 29) or delete (27) the
        current zone. Nothing while a box is open, nor at 16 zones for a duplicate or at 4
        for a delete. */
    void askToChangeZones (int boxCode);
    /** OK: the box waits with its buttons hidden; a duplicate is sent before its wait,
        a delete after the start of its own. */
    void okPressed (Message_Box* box, int boxCode) override;
    /** CANCEL: the box goes, nothing is sent. */
    void cancelPressed (Message_Box* box, int boxCode) override;
    /** The end of a wait: the buffer follows what the instrument did and the changed parts
        are asked for; after a duplicate "Receiving..." waits, then the box goes. */
    void timerExpired (Message_Box* box, int boxCode) override;
    void timerCallback() override { checkChainSilence(); }
    void paint (juce::Graphics& g) override;
    void resized() override;

    MidiCntrState& state;
    /** CLOSE, WRITE, IMPORT ZONE, DUPLICATE, DELETE ZONE. */
    juce::OwnedArray<WynBut> commandButtons;
    WynBut *closeButton = nullptr, *writeButton = nullptr, *importButton = nullptr;
    WynBut *duplicateButton = nullptr, *deleteZoneButton = nullptr;
    juce::OwnedArray<WynBut> zoneButtons;
    int currentZone = 0;
    int currentPageId = 0;
    std::unique_ptr<LCD_Comp> lcd;
    juce::OwnedArray<WynBut> tabs;
    /** Painted black behind the display. */
    juce::Rectangle<int> backdrop;
    /** The zone duplicate's or delete's question, while it is asked. */
    std::unique_ptr<Message_Box> messageBox;
    /** The box whose value-chooser request went to the hub last (null once its page is gone). */
    juce::Component::SafePointer<OrvCont> chooserBox;

    std::unique_ptr<Setp_Zone> zonePage;
    std::unique_ptr<Setp_Mix> mixPage;
    std::unique_ptr<Setp_Common> commonPage;
    std::unique_ptr<Setp_FX> fxPage;

    // The controller, riff and ribbon pages -----------------------------------------------
    static constexpr int ribbonPageId = 18;
    /** Whether the id names a controller page, the Riff page or the Ribbon page. */
    static bool isAssignmentPage (int pageId);
    /** The page of that kind that is shown (one at most), and its id (-1 for none). */
    std::unique_ptr<SetupPage> assignmentPage;
    int assignmentPageId = -1;
    /** Refreshes the open controller or Riff page for the zone, and the Ribbon page only for
        zone 0 (it shows the common block and the first zone). For the zone choice. */
    void refreshAssignmentPage (int zone);

    std::unique_ptr<Edit_Arp> arpEditor;

    std::unique_ptr<progBarSM> zoneChain;
    bool chainRunning = false;
    int chainFirstZone = 0;
    /** Milliseconds for the chain's silence watch; tests put in their own. */
    std::function<juce::uint32()> clock = [] { return juce::Time::getMillisecondCounter(); };

private:
    /** The page's own face, composed once per layout. */
    CachedFace face { CachedFace::coversEveryPixel };

    void deletePages();
    SetupPage* openPage() const;
    void zonePartArrived (int zone);
    void showAssignmentPage (int zone, int pageId);
    void headArrived();
    void openArpEditor (int zone);
    /** The arpeggiator editor goes (deleted from the message loop: its own CLOSE may be
        what closes it) and the frame's CLOSE comes back. */
    void closeArpEditor();
    void loadArpPage();
    void forwardChooserRequest (PendingControlEvents& page, OrvCont* box);
    void layoutCommandButtons();
    /** Hides the box's buttons and starts its one-shot wait. */
    void startBoxWait (int milliseconds);
    /** The box stops reporting to the frame and goes after its callback has returned. */
    void closeMessageBox();
    void duplicateDone();
    void deleteDone();

    bool open = false, shownBefore = false;
    PageParking parking { { -4150, -3000, 50, 50 } };
    juce::uint32 lastChainArrival = 0;
    /** The arpeggiator editor, the chain's bar and the message box go from inside their own
        callbacks. */
    RetiredComponents retired;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SetupEdit)
};
