#pragma once

#include "KeyPad.h"
#include "kit/LCD_Comp.h"
#include "kit/PendingControlEvents.h"
#include "kit/RenameCnt.h"
#include "kit/WynBut.h"
#include "kit/WynGrid.h"
#include "kit/WynLabel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;
class ObjBank;
class PopupMenuShower;
class ProgBar;

/** The write dialog: stores the edited program of a channel (object kind 11) or the
    edited multi (114) under a user number and a name, then reads the stored object back
    into its bank. It reports on its pending list: kind 13 for CANCEL, kind 26 (group the
    object kind, value the number) once the read-back has stored the object. A write the
    instrument does not confirm keeps the dialog open with the reason on its status line. */
class WriteSnd : public juce::Component,
                 public juce::ChangeListener,
                 public wynbutListener,
                 public PendingControlEvents,
                 public juce::Timer
{
public:
    WriteSnd (MidiCntrState& state, int objectKind, int objectNumber, int channel);
    ~WriteSnd() override;

    static constexpr int programKind = 11, multiKind = 114;
    static constexpr int listWidth = 274, listHeight = 612;
    static constexpr int writeDelayMs = 200;
    static constexpr juce::uint32 backgroundColour = 0xCC221E1F;
    static constexpr juce::uint32 textColour = 0xFFAAAAAA;

    /** Covers (x, 0, width, 768), places the members for that width, proposes the first
        free number and comes to the front. */
    void showAt (int x, int width, int requestKind);

    /** The first user number (4096-8191) the bank does not hold; 4096 when it holds all. */
    static int firstFreeNumber (const ObjBank& bank);
    void selectFirstFreeNumber();

    void startRename();
    void applyName (const juce::String& text);
    void closeRename();
    void toggleKeyPad();
    void keyPadKey (const juce::String& key);
    /** The category menus; shown once the click that asked for them is over. */
    void chooseMainCategory();
    void chooseSubCategory();
    void write();
    void startReadBack (int type);

    void buttonClicked (WynBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void timerCallback() override;
    /** Escape presses CANCEL (the rename panel's while renaming), Return WRITE while not renaming. */
    bool keyPressed (const juce::KeyPress& key) override;
    void paint (juce::Graphics& g) override;

    bool isProgram() const { return objectKind == programKind; }
    int bankType() const { return isProgram() ? 138 : 155; }

    enum class Phase
    {
        choosing,
        writing,     // the name message went out; the request follows
        readingBack, // until the run ends
        reported
    };

    MidiCntrState& state;
    const int objectKind;
    const int objectNumber;
    const int channel;
    int requestKind = 0;
    Phase phase = Phase::choosing;
    /** The number the current write goes to. */
    int writtenNumber = 0;

    std::unique_ptr<LCD_Comp> display;
    std::unique_ptr<WynGrid> destinationList;
    juce::OwnedArray<WynBut> buttons;
    WynBut* writeButton = nullptr;
    WynBut* cancelButton = nullptr;
    WynBut* renameButton = nullptr;
    WynBut* mainCategoryButton = nullptr; // programs only
    WynBut* subCategoryButton = nullptr;  // programs only
    std::unique_ptr<RenameCnt> renamePanel;
    bool renaming = false;
    std::unique_ptr<KeyPad> keyPad;
    std::unique_ptr<ProgBar> readBackPanel;
    /** What the dialog is doing: empty while choosing. */
    WynLabel statusLine;
    /** Answers the category menus in the user's place; the screen when null. */
    PopupMenuShower* menuShower = nullptr;

private:
    void handleGridEvent (ControlEvent event);
    void showCategoryMenu (bool subCategory);
    void endReadBack();
    ObjBank& bank() const;

    /** FIFO_Class's count of ended runs when the read-back began. */
    int runsEndedBefore = 0;
    bool routingSet = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WriteSnd)
};
