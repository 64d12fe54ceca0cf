#pragma once

#include "PrgSelListener.h"
#include "kit/KeptPictures.h"
#include "browsers/ProgPanel.h"
#include "kit/LCD_Comp.h"
#include "kit/TypedListenerList.h"
#include "kit/WynBut.h"
#include "kit/WynCont.h"
#include "kit/WynLabel.h"
#include "kit/PageParking.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <vector>

class PlugLTAudioProcessor;

/** The program page of one channel (it writes 122, as the program browser does): the
    program on a display, and one live control for each of its main parameters, bound to the
    channel's rows of the controller-state table: level, pan, the FX chains and sends, and a
    knob or switch for every controller the program's virtual parameters use. An organ-mode
    program gets its drawbars and organ switches. A move goes out at once through the
    processor; a changed row moves its controls; a program change rebuilds the page 50 ms
    later. It writes nothing to the model and posts nothing to its listeners. */
class PrgSelClass : public juce::Component,
                    public WynContListener,
                    public juce::ChangeListener,
                    public wynbutListener,
                    private juce::Timer,
                    public KeepsPictures
{
public:
    /** The page's picture behind its controls, rendered again when it next paints (the
        controls keep their own copies of their parts of it). */
    void releasePictures() override { infoImage = {}; }
    static constexpr int numControls = 50;
    static constexpr int mixControlCount = 7;
    static constexpr int organDrawbarCount = 9;
    static constexpr int organPageKind = 99;
    static constexpr int refreshDelayMs = 50;
    static constexpr juce::uint32 backgroundColour = 0xFF131313;
    static constexpr juce::uint32 nameColour = 0xFFE6C86C;
    static constexpr juce::uint32 footageColour = 0xFF2CADD3;

    explicit PrgSelClass (PlugLTAudioProcessor& processor);
    ~PrgSelClass() override;

    void addListener (PrgSelListener* listener) { listeners.add (listener); }
    bool hasListener (PrgSelListener* listener) const { return listeners.contains (listener); }

    void showAt (int channel, int x, int y, int width, int height);
    void hideSelector();
    bool isShown() const { return open; }

    /** For the page's channel only: the program on the display and its page built. */
    void showChannelProgram (int channel, int program);
    /** For the page's channel only: remembers the program and (re)starts the 50 ms one-shot
        that shows it. */
    void scheduleRefresh (int channel, int program);
    bool isRefreshPending() const { return refreshPending; }
    /** A changed row of the page's channel: its controls take the value; a program row
        schedules a refresh. */
    void parameterChanged (int row, int value);

    void controlChanged (WynCont* control, ControlEvent event) override;
    /** The hidden program list's buttons: nothing to do while it stays hidden. */
    void buttonClicked (WynBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void timerCallback() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    // Layout, as pure tables ------------------------------------------------------------------
    struct MixControl
    {
        const char* label;
        int slot, type;
        bool secondStrip;
        juce::Rectangle<int> bounds;
    };
    static const std::array<MixControl, mixControlCount>& mixControls (bool organ);
    /** The cells after the fixed controls, in order: 11 a row on the normal page; on the
        organ page six at the top, then 7 a row. */
    static std::vector<juce::Rectangle<int>> freeCells (bool organ, int count);
    static juce::Rectangle<int> drawbarCell (int index);
    static juce::Rectangle<int> organSwitchCell (int index);
    static int organSwitchController (int index);
    static juce::String organSwitchLabel (int index);
    /** 13 (switch) for the switch controllers, 3 (knob) for the rest. */
    static int controllerType (int controller);
    /** Controllers that the organ page already shows as a drawbar or a switch. */
    static bool isOrganPageController (int controller);
    /** The FX chain boxes only show their chains: their events are ignored. */
    static bool isChainRow (int group, int slot);

    // Read by tests and the probe --------------------------------------------------------------
    PlugLTAudioProcessor& processor;
    int channel = 0, program = 0;
    int pageKind = -1, paintedKind = -1;
    int controlCount = 0, firstSwitchIndex = 0;
    int renderCount = 0;
    juce::OwnedArray<WynCont> controls;
    std::array<int, numControls> controlRows {};
    std::array<juce::Rectangle<int>, numControls> cells {};
    std::unique_ptr<WynLabel> nameLabel;
    std::unique_ptr<LCD_Comp> display;
    std::unique_ptr<ProgPanel> programList;
    juce::Image infoImage;

private:
    void buildPage (bool organ);
    /** Sets up the next free control on a row; false when all 50 are used. */
    WynCont* addControl (int row, const juce::String& label, juce::Rectangle<int> cell, int minimum, int maximum, int type,
                         int eventChannel);
    void addControllerControls (bool organ, const std::vector<juce::Rectangle<int>>& free);
    void renderInfoImage (bool organ);
    void paintNormalInfo (juce::Graphics& g, const juce::Image& skin, int width);
    void paintOrganInfo (juce::Graphics& g, const juce::Image& skin, int width);

    TypedListenerList<PrgSelListener> listeners;
    bool open = false;
    PageParking parking { { -3600, -3000, 50, 50 } };
    bool refreshPending = false;
    int refreshChannel = 0, refreshProgram = 0;
    int pageWidth = 0, pageHeight = 0;
    std::array<int, 128> controllerTypes {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PrgSelClass)
};
