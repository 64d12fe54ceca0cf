// The LIBRARY page over a live processor, in window 2, with the library file of the
// program folder. A strip above the page takes a program number for channel 1 as the
// program browser does (digits, then Enter). What the page and the model hold is logged
// whenever it changes:
//   library rows <n> selected <entry> dirty <0|1>, library names <name>|<name>|...,
//   preview <shown|hidden> <first number>, panel <shown|hidden> <message>,
//   channel1 program <n>, mode <n>
#include "KitWindow.h"
#include "browsers/LibClass.h"
#include "link/PlugLTAudioProcessor.h"
#include "link/ProgramFolder.h"

// Batched with the window's main, which includes the X headers and their KeyPress macro.
#ifdef KeyPress
 #undef KeyPress
#endif

namespace library_page
{
// The main window's size, which the library manager window takes.
constexpr int pageWidth = 1024, pageHeight = 798, stripHeight = 50;

class LibraryWindowPage : public juce::Component, private juce::Timer
{
public:
    LibraryWindowPage (KitWindowContext& c, juce::Rectangle<int> bounds) : context (c)
    {
        setWantsKeyboardFocus (true);
        page = std::make_unique<LibClass> (ProgramFolder::getLibraryFile(), &processor);
        addAndMakeVisible (*page);
        // As the library manager places its page: below its caption, above its DONE row.
        page->setBounds (0, stripHeight, pageWidth, pageHeight - 92);

        const auto origin = bounds.getPosition() + juce::Point<int> (0, stripHeight);
        for (int r = 0; r < 5; ++r)
            probe ("lib-row" + juce::String (r), origin + juce::Point<int> (20 + 150, 10 + r * 34 + 17));
        for (int i = 0; i < 7; ++i)
            probe ("lib-button" + juce::String (page->getButton (i).buttonId), origin + page->getButton (i).getBounds().getCentre());
        // The panel covers the page; its OK stands second of two.
        const int okX = TextInputCont::firstButtonX (page->getWidth(), false) + 120;
        probe ("lib-panel-ok", origin + juce::Point<int> (okX + 50, 116 + 17));
        probe ("lib-strip", bounds.getPosition() + juce::Point<int> (pageWidth / 2, stripHeight / 2));
        probe ("lib-list", origin + juce::Point<int> (20, 10));
        probe ("lib-preview", origin + juce::Point<int> (364, 10));
        startTimer (50);
    }

    ~LibraryWindowPage() override
    {
        stopTimer();
        page.reset(); // saves the library into its file
        processor.getState().saveStateAndClosePorts();
    }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (juce::Colour (LibClass::backgroundColour));
        g.setColour (juce::Colours::white);
        g.setFont (16.0f);
        g.drawText ("Program for channel 1: " + typed, 20, 0, pageWidth - 40, stripHeight, juce::Justification::centredLeft);
    }

    void mouseDown (const juce::MouseEvent&) override { grabKeyboardFocus(); }

    bool keyPressed (const juce::KeyPress& key) override
    {
        const auto c = key.getTextCharacter();
        if (c >= '0' && c <= '9')
            typed += juce::String::charToString (c);
        else if (key == juce::KeyPress::returnKey && typed.isNotEmpty())
        {
            processor.sendControlValue (ControlMap::zoneRow (0, ControlMap::programSlot), typed.getIntValue());
            typed.clear();
        }
        else
            return false;
        repaint();
        return true;
    }

private:
    void probe (const juce::String& name, juce::Point<int> p)
    {
        context.log ("probe " + name + " " + juce::String (p.x) + " " + juce::String (p.y));
    }

    void say (juce::String& last, const juce::String& line)
    {
        if (line != last)
            context.log (line);
        last = line;
    }

    void timerCallback() override
    {
        auto& list = page->getList();
        say (lastRows, "library rows " + juce::String (list.rows) + " selected " + juce::String (list.getSelectedItem())
                           + " dirty " + juce::String ((int) list.dirty));
        juce::StringArray names;
        for (int i = 0; i < list.getNumItems(); ++i)
            names.add (WynFile::getItemName (list.getItem (i)));
        say (lastNames, "library names " + names.joinIntoString ("|"));
        auto& preview = page->getPreview();
        say (lastPreview, juce::String ("preview ") + (preview.isVisible() ? "shown " : "hidden ") + preview.numbers[0]);
        const auto* panel = page->getPanel();
        say (lastPanel, juce::String ("panel ") + (panel != nullptr && panel->isVisible() ? "shown " : "hidden ")
                            + (panel != nullptr ? panel->messageLabel.getText() : juce::String()));
        auto& map = processor.getState().controlMap;
        say (lastProgram, "channel1 program " + juce::String (map.getValue (ControlMap::zoneRow (0, ControlMap::programSlot))));
        say (lastMode, "mode " + juce::String (map.getValue (ControlMap::playingModeRow)));
    }

    KitWindowContext& context;
    PlugLTAudioProcessor processor;
    std::unique_ptr<LibClass> page;
    juce::String typed;
    juce::String lastRows, lastNames, lastPreview, lastPanel, lastProgram, lastMode;
};

const KitWindowRegistrar libraryPage ({ "library", pageWidth, pageHeight,
                                        [] (KitWindowContext& c, juce::Rectangle<int> bounds) -> std::unique_ptr<juce::Component> {
                                            return std::make_unique<LibraryWindowPage> (c, bounds);
                                        },
                                        2 });
} // namespace library_page
