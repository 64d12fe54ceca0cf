#pragma once

#include "LibBut.h"
#include "LibPreview.h"
#include "TextInputCont.h"
#include "WynFile.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** What the library manager's two pages share: an arrangement list on the left, the
    preview of the selected entry beside it, a column of command buttons on the right and
    the text-entry panel over the whole page. A change message of the list discards its
    events and refreshes the buttons and the preview; a new size lays everything out again. */
class ArrangementPage : public juce::Component,
                        public LibButListener,
                        public textmsgListener,
                        public juce::ChangeListener,
                        public juce::ChangeBroadcaster
{
public:
    static constexpr juce::uint32 backgroundColour = 0xff373535, lineColour = 0xff0a0a0a;

    struct ButtonRow
    {
        const char* caption;
        int id;
    };

    ~ArrangementPage() override;

    virtual void updateButtons() = 0;
    virtual void showPreview() = 0;

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    LibPreview& getPreview() { return *preview; }
    LibBut& getButton (int index) { return *buttons[index]; }
    /** Null until the first question. */
    TextInputCont* getPanel() const { return opener.getPanel(); }

protected:
    /** Adds the list hidden and listens to it, adds the preview hidden, then sets the list
        up for a 600-pixel page and shows it. */
    explicit ArrangementPage (std::unique_ptr<WynFile> listView);

    /** Creates the buttons of the table in its order, shown or hidden, with this page as their listener. */
    void addButtons (const ButtonRow* rows, int count, bool shown);
    void setButtonVisible (int index, bool shouldBeVisible);
    /** Where the button of that index stands in a page of w x h. */
    virtual juce::Point<int> placeOfButton (int index, int width, int height) const = 0;

    std::unique_ptr<WynFile> list;
    std::unique_ptr<LibPreview> preview;
    TextInputOpener opener { *this, *this };
    juce::OwnedArray<LibBut> buttons;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ArrangementPage)
};
