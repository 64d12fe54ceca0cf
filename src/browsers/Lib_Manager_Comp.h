#pragma once

#include "LibBut.h"
#include "LibClass.h"
#include "kit/WynBut.h"
#include "shell/KeyPlayClass.h"
#include "shell/WinMovCan.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class PlugLTAudioProcessor;

/** The content of the library manager window: a caption strip, the caption buttons, DONE
    and a note player strip. DONE, or the close caption button, leaves 1113 in
    `messageCode` and broadcasts; the hub then deletes the window. */
class Lib_Manager_Comp : public juce::Component,
                         public juce::ChangeBroadcaster,
                         public wynbutListener,
                         public LibButListener,
                         public winToolListener
{
public:
    explicit Lib_Manager_Comp (PlugLTAudioProcessor& processor);

    void buttonClicked (WynBut* source, int buttonId) override;
    void libButtonClicked (LibBut* source, int buttonId) override;
    /** Creates the LIBRARY page over the program folder's library file when it is not
        there, and lays it out at (0, 50, W, H - 92). */
    void showLibraryPage();
    void windowToolCommand (int command) override;
    void resized() override;
    void paint (juce::Graphics& g) override;

    PlugLTAudioProcessor& processor;
    int messageCode = 0;
    juce::String caption;
    WynBut doneButton { "DONE", 1201, true, 12.0f, 20 };
    std::unique_ptr<WinMovCan> captionButtons;
    std::unique_ptr<KeyPlayClass> notePlayer;
    LibBut libraryButton { "LIBRARY", 1217, 12.0f };
    /** Null until LIBRARY is chosen; saves its library when deleted with the window. */
    std::unique_ptr<LibClass> libraryPage;

private:
    void askToClose();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Lib_Manager_Comp)
};
