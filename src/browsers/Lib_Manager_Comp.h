#pragma once

#include "LibBut.h"
#include "LibClass.h"
#include "Plugin_Bank.h"
#include "kit/KeyPlayClass.h"
#include "kit/KitPaintCache.h"
#include "kit/WinMovCan.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class PlugLTAudioProcessor;
class Lib_Manager_Win;

/** The content of the library manager window: a caption strip that moves the window, the
    close caption button, the PRESET BANK and LIBRARY page buttons, DONE and a note player
    strip. Only one of the two pages exists at a time; each switch deletes the other, which
    writes its file. DONE, or the close caption button, leaves 1113 in `messageCode` and
    broadcasts; the hub then deletes the window. */
class Lib_Manager_Comp : public juce::Component,
                         public LibButListener,
                         public juce::ChangeBroadcaster,
                         public winToolListener
{
public:
    enum ButtonId
    {
        doneId = 1201,
        presetBankId = 1218,
        libraryId = 1217
    };
    static constexpr int closeCode = 1113;
    /** The caption strip: a press above this y starts dragging the window. */
    static constexpr int stripBottom = 20;

    explicit Lib_Manager_Comp (PlugLTAudioProcessor* processor);
    ~Lib_Manager_Comp() override;

    void libButtonClicked (LibBut* source, int buttonId) override;
    /** 'x' minimises the window, 'y' toggles its full screen, 'z' is DONE; others are ignored. */
    void windowToolCommand (int command) override;

    /** Deletes the PRESET BANK page, creates the LIBRARY page when there is none, lays it out. */
    void showLibraryPage();
    /** The same with the roles swapped. */
    void showPresetBankPage();

    void resized() override;
    void paint (juce::Graphics& g) override;
    void mouseMove (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;

    LibBut& getButton (int index) { return *buttons[index]; }
    enum ButtonIndex { doneIndex, presetBankIndex, libraryIndex };

    PlugLTAudioProcessor* processor;
    std::unique_ptr<KeyPlayClass> notePlayer;
    juce::String caption;
    bool dragging = false;
    int dragX = 0, dragY = 0;
    int pressX = 0, pressY = 0;
    /** The window holding this content, set by the window; not owned. */
    Lib_Manager_Win* window = nullptr;
    std::unique_ptr<WinMovCan> captionButtons;
    juce::OwnedArray<LibBut> buttons;
    std::unique_ptr<Plugin_Bank> presetBankPage;
    std::unique_ptr<LibClass> libraryPage;
    int messageCode = 0;

    static constexpr juce::uint32 backgroundColour = 0xff373535, stripColour = 0xff0a0a0a, captionColour = 0xffede9e9;

private:
    void askToClose();
    /** The ground and the caption strip, composed once per size and caption. */
    CachedFace face { CachedFace::coversEveryPixel };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Lib_Manager_Comp)
};
