#pragma once

#include "kit/PendingControlEvents.h"
#include "kit/WynBut.h"
#include "kit/WynGrid.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

class MidiCntrState;
class ObjBank;

/** What the two copy dialogs share: a page-wide dialog (x, 0, width, 768) over the page
    area with the stored objects of one bank as a list in a centred 950-pixel panel, a
    title, a status label (hidden until the owner shows it), and CLOSE (1111; CANCEL 1113
    is built but never shown), either of which posts the close event (13) to the hub,
    which then deletes the dialog.

    The controls have their places on a 992-pixel page, the narrowest the hub gives. On a
    wider page either every control, frame and the title move right with the list, or
    (controlsFollowList false) they keep their places and the list stops where it stands on
    that page, so that it never slides over what stands beside it. */
class CopyDialogFrame : public juce::Component,
                        public juce::ChangeListener,
                        public wynbutListener,
                        public PendingControlEvents
{
public:
    static constexpr int panelWidth = 950, dialogHeight = 768;
    /** The page width at which every control stands at its place. */
    static constexpr int homePageWidth = 992;

    struct Layout
    {
        /** The list's place in the centred panel, and its size. */
        juce::Point<int> listInPanel;
        int listWidth, listHeight;
        /** Places on a 992-pixel page. */
        juce::Rectangle<int> close, cancel, title, status;
        float statusFontHeight;
        bool statusBold;
        juce::uint32 fill;
        bool controlsFollowList = true;
    };

    CopyDialogFrame (MidiCntrState& state, const ObjBank& bank, const Layout& layout);
    ~CopyDialogFrame() override;

    /** Every stored object of the bank (filter mode 4, value 0). */
    void listAll();
    /** Opens the dialog over the page: in front, visible, the list at its place in the
        panel centred in `width`, every other control moved with it, bounds (x, 0, width, 768). */
    void showAt (int x, int width);
    bool isShown() const { return open; }

    /** Where the list stands in a page of that width. */
    static int listXFor (const Layout& layout, int width)
    {
        const int centred = (width - panelWidth) / 2 + layout.listInPanel.x;
        return layout.controlsFollowList ? centred : juce::jmin (centred, (homePageWidth - panelWidth) / 2 + layout.listInPanel.x);
    }
    /** How far the controls stand right of their places on a page of that width. */
    static int shiftFor (const Layout& layout, int width)
    {
        return layout.controlsFollowList ? listXFor (layout, width) - listXFor (layout, homePageWidth) : 0;
    }
    int getShift() const { return shift; }

    /** The 16-bit value of a list event as an object number: values above 0x8001 read as negative. */
    static int objectNumberOf (ControlEvent event);

    /** Appends the close event (high word 0x000D0000, low word 0) and broadcasts. */
    void postClose();
    /** The status label's text. */
    void setStatus (const juce::String& text) { statusLabel.setText (text, juce::dontSendNotification); }
    juce::String getStatus() const { return statusLabel.getText(); }

    void buttonClicked (WynBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;
    /** Escape closes the dialog as CLOSE does; it has nothing for Return to confirm. */
    bool keyPressed (const juce::KeyPress& key) override;

    virtual juce::String getTitle() const = 0;
    /** The status label's text for the picked row of the details. */
    virtual juce::String statusText() const = 0;

    MidiCntrState& state;
    const Layout layout;
    std::unique_ptr<WynGrid> list;
    juce::OwnedArray<WynBut> buttons;
    WynBut *closeButton = nullptr, *cancelButton = nullptr;
    juce::Label statusLabel;
    int filterMode = 0, filterValue = 0;
    /** The list's bounds when the dialog was shown, framed by the painting. */
    juce::Rectangle<int> listFrame;
    /** False until the first source was chosen: the details and the status stay hidden. */
    bool detailsShown = false;

protected:
    /** "Copy to " + the bank's name for object 0 (which no bank holds: it is empty) without
        trailing blanks + " " + what + " " + (target + 1) + " From:". */
    static juce::String titleFor (const juce::String& nameOfObjectZero, const juce::String& what, int target);
    /** Each event of the list's pending list, in order, as the list broadcast it; the
        frame chooses the source for a row chosen (kinds 7 and 14). */
    virtual void listEvent (ControlEvent event);
    /** A stored object chosen in the list, by its number (negative or absent ones too). */
    virtual void sourceChosen (int number) = 0;
    /** The first call shows the details beside the list and the status label. */
    void revealDetails (juce::Component& details);
    /** The status after a copy: the status text and " - Copied.", or why nothing was copied. */
    void reportCopy (bool copied, const juce::String& whyNot = {});
    /** A framed area beside the list, painted while not empty (dialog coordinates). */
    virtual juce::Rectangle<int> detailFrame() const { return {}; }
    /** Adds the control hidden at its place on a 992-pixel page; showAt moves it with the list. */
    void place (juce::Component& control, juce::Rectangle<int> home);
    /** Gives a placed control a new place on a 992-pixel page, at once moved as the others. */
    void setHome (juce::Component& control, juce::Rectangle<int> home);

private:
    void putAtHome (juce::Component& control, juce::Rectangle<int> home);

    struct Placed
    {
        juce::Component* control;
        juce::Rectangle<int> home;
    };
    std::vector<Placed> placed;
    bool open = false;
    int shift = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CopyDialogFrame)
};
