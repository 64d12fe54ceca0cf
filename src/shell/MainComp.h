#pragma once

#include "MIDI_SetupListener.h"
#include "kit/PageId.h"
#include "kit/winToolListener.h"
#include "browsers/StpSelListener.h"
#include "browsers/iPrgSelListener.h"
#include "editors/program/PrgSelListener.h"
#include "kit/wynbutListener.h"
#include "link/FileMan.h"
#include "link/PlugLTAudioProcessor.h"
#include "link/stateListener.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <vector>

class AboutPanel;
class AppBar;
class AppFoot;
class ChMixerComp;
class FxEditClass;
class HiddenPages;
class FxcSelClass;
class ObjSelClass;
class KeyBrd;
class Lib_Manager_Win;
class MIDI_Setup;
class ModalVeil;
class ObjProgramEditClass;
class OrvCont;
class PrgSelClass;
class Prg_Copy;
class ProgramEdit;
class ProgramTWXEdit;
class RecTrn;
class SetupEdit;
class StpSelClass;
class Stp_Copy;
class VinfoPclass;
class WoodSide;
class WriteSnd;
class i_Control;
class iPrgSelClass;
class kontrols;

/** The hub of the user interface: the processor's editor component, the owner of every
    page, and the only place that opens and closes them. In the standalone program the
    main window holds it; in the plug-in form the processor's editor does, and the hub
    has no window. */
class MainComp : public juce::AudioProcessorEditor,
                 public juce::ChangeListener,
                 public wynbutListener,
                 public juce::ChangeBroadcaster,
                 public stateListener,
                 public MIDI_SetupListener,
                 public winToolListener,
                 public iPrgSelListener,
                 public PrgSelListener,
                 public StpSelListener,
                 public juce::Timer,
                 public juce::AsyncUpdater
{
public:
    explicit MainComp (PlugLTAudioProcessor& processor);
    ~MainComp() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** The window whose caption commands the hub carries out; its caption buttons show
        only while it has one. */
    void setWindow (juce::DocumentWindow* w);
    juce::DocumentWindow* getWindow() const { return window; }

    // Layout -----------------------------------------------------------------------------
    void layoutSidePanels();
    /** Where pages open: (16, 64, width - 32, height - 64). */
    juce::Rectangle<int> getPageArea() const;
    /** The height of the pages that stand on the footer's line (mixer, controllers, multi
        browser): the page area less the footer's 20 pixels, on opening and on every layout. */
    int getPageHeight() const { return getHeight() - 84; }
    /** The footer's place: on the hub's bottom edge, at (16, 740) in a window of 1024 x 768,
        whose hub is 760 high inside its border. */
    static juce::Rectangle<int> footerBounds (int hubHeight) { return { 16, hubHeight - 20, 1028, 20 }; }
    void layoutPages();
    /** The library manager's place: the main window's x, y 0 and size, or in the plug-in
        form those of the editor's top-level window. */
    juce::Rectangle<int> libraryManagerBounds() const;

    // Pages ------------------------------------------------------------------------------
    /** Opens or closes a page by its PageId or another code; every kind but 102, 104 and
        105 first closes all pages. Then the object type picks the program side (11), the
        multi browser (114) or the FX chain selector (0, 3, 6). */
    void showPage (int pageKind, bool open, int objectType = 0, int channel = 0, int id = 0);
    /** Closes every open page and the drawer, so that only what the caller opens next shows. */
    void closeAllPages();
    /** Shows again the page of that code when it exists. */
    void restorePage (int pageId);

    void showMixerPage (bool open);
    void showControllersPage (bool open);
    void showKeyboardDrawer (bool open);
    void showAboutPanel (bool open, int timerInterval);
    void showMidiSetupPage (bool open);
    void showTransferDialog (bool open, int mode = 2012);
    void showWriteDialog (bool open, int objectKind, int channel = 0, int objectNumber = 0, int requestKind = 0);
    void showProgramPage (bool open, int channel, int program);
    void showProgramBrowser (bool open, int channel, int program);
    void showProgramParameters (bool open, int channel, int program);
    void showProgramEditor (bool open, int channel);
    void openProgramEditorPage (bool open, int channel);
    void hideProgramEditors();
    void showMultiBrowser (bool open, int channel, int multi);
    void showMultiEditor (bool open, int multi);
    void showZoneCopyDialog (bool open, int zone);
    void showLayerCopyDialog (bool open, int channel, int targetLayer, bool flag);
    void showFxChainSelector (bool open, int slotType, int channel, int chain);
    void showFxEditPage (bool open, int slotType, int channel, int chain);
    void showAlgorithmSelector (bool open, int channel, int number);
    void showKeymapSelector (bool open, int channel, int number);
    void showPatIntSelector (bool open, int channel, int number);
    void showPatShiftSelector (bool open, int channel, int number);
    void showPatVelSelector (bool open, int channel, int number);
    void showSongSelector (bool open, int channel, int number);
    void showParameterTable (bool open, int channel);
    void showItemChooser (OrvCont* box);
    void showLibraryManager (bool open);

    /** The tab lights from the playing mode (row 2305), the mixer's program names and the
        controllers page when it is open. */
    void refreshAllPages();

    /** An organ-mode program: raw data longer than 157 bytes with byte 157 'x'. */
    static bool isOrganProgram (const ObjProgramEditClass& buffer);

    // Hub operations of the routing -------------------------------------------------------
    /** 1 program mode, 2 multi mode (sent, tab lit, browser opened); other modes only
        change lastMode. */
    void setInstrumentMode (int mode);
    void openProgramBrowser();
    void openMultiBrowser();
    void openMixerPage();
    void openControllersPage();
    void showAboutPage();
    void setChannelProgram (int channel, int program, bool send);
    void setCurrentMulti (int multi, bool send);
    /** Makes channel (0-15) current and opens its program side. */
    void selectChannelAndBrowse (int channel);
    void updateFxSlotCaptions (int slot, int channel, int chain);
    void pitchWheelMoved();
    void modWheelMoved();
    /** Opens the selector over a program editor, which is hidden but stays open, so that
        closing the selector brings it back. */
    void openFxChainSelectorFromEditor (bool open, int slot, int channel, int chain);

    // Handlers ------------------------------------------------------------------------------
    void handleDeviceEvent (juce::uint32 word);
    void handleParameterPair (juce::uint64 pair);
    void routeParameterChange (int row, int value);
    void handleAppBarCommand (int command);
    void handleMixerEvent (ControlEvent event);
    void handleFxChainSelectorEvent (ControlEvent event);
    void discardSelectorEvents (ObjSelClass& selector);
    void handleMidiSetupAction (int code, int value);
    void handleProgramEditorEvent (ProgramEdit& editor);
    void handleOrganEditorEvent();
    void handleParameterTableEvent();
    void handleWriteDialogEvent();
    void handleMultiEditorEvent();
    /** The drawer pulled up from the footer (closed drawer only): a press shows the
        keyboard at the footer, a drag moves it with the pointer, a release more than 170
        pixels above the footer opens it at y 315 and any other release hides it. */
    void footerDragged (int code);
    /** The open drawer let go: a top above y 450 snaps back to 315, lower closes it. */
    void keyboardDragged (int code);

    // Callbacks of the bases.
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (WynBut*, int) override {}
    void stateChanged() override;
    void midiSetupChanged (int code, int value) override;
    void windowToolCommand (int command) override;
    void programSelectorEvent (ControlEvent event) override;
    void programPageEvent (ControlEvent event) override;
    void multiSelectorEvent (ControlEvent event) override;
    void timerCallback() override;
    void handleAsyncUpdate() override;

    // Members -----------------------------------------------------------------------------
    PlugLTAudioProcessor& processor;
    MidiCntrState& state;
    juce::DocumentWindow* window = nullptr;
    bool built = false;

    std::unique_ptr<WoodSide> leftPanel, rightPanel;
    std::unique_ptr<KeyBrd> keyboard;
    std::unique_ptr<AppBar> appBar;
    std::unique_ptr<AppFoot> footer;

    /** Built when first shown (or while the splash is up); getMixer builds it. */
    std::unique_ptr<ChMixerComp> mixer;
    bool mixerOpen = false;
    ChMixerComp& getMixer();
    /** The program browser lists every program, for that channel, with that one chosen. */
    void listPrograms (int channel, int program);
    /** Builds what shows when the splash closes, while it is still up. */
    void buildPagesBehindSplash();
    /** After the splash has closed: paints the first page at once; in the program's own
        window, a second later, paints the mixer's strips and the closed drawer ahead and
        hands the memory that start-up freed back to the system. */
    void finishStartUp();
    /** Paints what waits to be painted now, rather than at the display's next frame tick,
        and sends it to the screen. */
    void paintNow();
    std::unique_ptr<juce::Timer> freedMemoryTimer;
    /** Lets the pages that stay hidden drop their pictures, and gives their memory back. */
    std::unique_ptr<HiddenPages> hiddenPages;
    /** Also where a page that came to the front (as it shows, or comes back when an editor or
        a dialog over it closes) has the footer brought in front of it again. */
    void childrenChanged() override;
    std::unique_ptr<kontrols> controllers;
    bool controllersOpen = false;
    std::unique_ptr<AboutPanel> aboutPanel;
    bool aboutOpen = false;
    std::unique_ptr<MIDI_Setup> midiSetup;
    bool midiSetupOpen = false;
    std::unique_ptr<RecTrn> transferDialog;
    bool transferOpen = false;
    std::unique_ptr<WriteSnd> writeDialog;
    bool writeOpen = false;
    std::unique_ptr<iPrgSelClass> programBrowser;
    bool programBrowserOpen = false;
    /** Built when first shown or while the splash is up. */
    iPrgSelClass& getProgramBrowser();
    std::unique_ptr<PrgSelClass> programPage;
    bool programPageOpen = false;
    std::unique_ptr<StpSelClass> multiBrowser;
    bool multiBrowserOpen = false;
    std::unique_ptr<FxcSelClass> fxChainSelector;
    bool fxChainSelectorOpen = false;
    /** The algorithm, key-map, intonation, shift, velocity and song selectors, in that
        order, each made on its first open and kept; nothing they post is acted on. */
    static constexpr int objectSelectorCount = 6;
    static const int objectSelectorTypes[objectSelectorCount];
    std::unique_ptr<ObjSelClass> objectSelectors[objectSelectorCount];
    bool objectSelectorOpen[objectSelectorCount] {};
    /** The index of the object selector of the object type or the PageId, or -1. */
    static int objectSelectorIndexOfType (int objectType);
    int objectSelectorIndexOfPage (int pageId) const;
    std::unique_ptr<ProgramEdit> programEditor;
    bool programEditorOpen = false;
    std::unique_ptr<ProgramTWXEdit> organEditor;
    bool organEditorOpen = false;
    std::unique_ptr<VinfoPclass> parameterTable;
    bool parameterTableOpen = false;
    std::unique_ptr<FxEditClass> fxEditPage;
    bool fxEditOpen = false;
    std::unique_ptr<Prg_Copy> layerCopyDialog;
    bool layerCopyOpen = false;
    std::unique_ptr<SetupEdit> multiEditor;
    bool multiEditorOpen = false;
    std::unique_ptr<Stp_Copy> zoneCopyDialog;
    bool zoneCopyOpen = false;
    std::unique_ptr<i_Control> itemChooser;
    bool itemChooserOpen = false;
    std::unique_ptr<Lib_Manager_Win> libraryWindow;
    /** Behind the front-most dialog that holds the window (About, write, copy dialogs, the
        value chooser): the whole hub at every size, so nothing under the dialog takes input. */
    std::unique_ptr<ModalVeil> veil;
    /** Puts the veil behind the front-most open dialog that holds the window, or lifts it. */
    void placeVeil();

    juce::Image logoImage, footerImage;
    FileMan fileChooser;
    int lastMode = 0;
    int pendingRow = 0;

private:
    // The window tests' drive reads the counts below and keeps the library manager off
    // the desktop where there is none.
    friend class HubTestDrive;

    /** Hides a closed transient page at once and deletes it from the message loop, after
        the callback that closed it has returned: it may be running inside that page. */
    template <typename Page>
    void retire (std::unique_ptr<Page>& page);
    void deleteRetiredPages();
    /** The setup page's device lists, selections and port flags from the link. */
    void refillMidiSetupLists();
    void deleteAllPanels();
    void openOrClosePage (int pageKind, bool open, int objectType, int channel, int id);
    /** Brings the footer in front of the pages, unless a panel covers the whole hub. */
    void keepFooterInView();
    /** The footer, the drawer, and the dialogs and panels that stand in front of the footer
        while they show. */
    bool standsOverPages (const juce::Component& child) const;
    void addPage (juce::Component& page, juce::ChangeBroadcaster* broadcaster);
    void showObjectSelector (int index, bool open, int channel, int number);

    /** Closed transient pages that wait to be deleted from the message loop. */
    std::vector<std::unique_ptr<juce::Component>> retiredPages;
    /** How many times the queues were drained. */
    int numDrains = 0;
    /** False keeps the library manager off the desktop. */
    bool libraryManagerOnDesktop = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComp)
};
