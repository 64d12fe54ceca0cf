#pragma once

#include "kit/WynBut.h"
#include "kit/WynGrid.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;
class ObjBank;

/** What the two copy dialogs share: a 950 x 660 panel over the page area with the stored
    objects of one bank as a list, a title and CLOSE (1111) and CANCEL (1113), either of
    which broadcasts; the hub then deletes the dialog. */
class CopyDialogFrame : public juce::Component,
                        public juce::ChangeListener,
                        public wynbutListener,
                        public juce::ChangeBroadcaster
{
public:
    static constexpr int panelWidth = 950, panelHeight = 660;

    struct Layout
    {
        juce::Rectangle<int> list, close, title;
        juce::uint32 fill;
    };

    CopyDialogFrame (MidiCntrState& state, ObjBank& bank, const Layout& layout);
    ~CopyDialogFrame() override;

    /** Resets the selection and lists every stored object of the bank. */
    void listAll();
    /** Shows the dialog as the panel centred in the rectangle. */
    void showAt (int x, int y, int width, int height);
    bool isShown() const { return open; }

    void buttonClicked (WynBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;

    virtual juce::String getTitle() const = 0;

    MidiCntrState& state;
    std::unique_ptr<WynGrid> list;

private:
    const Layout layout;
    bool open = false;
    juce::OwnedArray<WynBut> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CopyDialogFrame)
};
