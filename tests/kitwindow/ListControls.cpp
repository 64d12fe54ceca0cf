// The program grid over the factory programs and a display, for the script to click,
// turn the wheel over and double-click. They log what they report:
//   grid event <kind> <value>, grid top <row>, grid listener <code> <number>, lcd code <n>.
#include "KitWindow.h"
#include "kit/ControlEvent.h"
#include "kit/LCD_Comp.h"
#include "kit/WynGrid_Prg.h"
#include "model/ObjBankFormat.h"
#include "model/ObjProgramBankClass.h"
#include "model/VX7Class.h"

namespace list_controls
{
class LoggedGrid : public WynGrid_Prg
{
public:
    LoggedGrid (const ObjBank& bank, KitWindowContext& c) : WynGrid_Prg (bank), context (c) {}

    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override
    {
        WynGrid_Prg::mouseWheelMove (e, wheel);
        context.log ("grid top " + juce::String (topRow));
    }

private:
    KitWindowContext& context;
};

/** The factory programs and a grid over them, as the program browser holds them. */
class ProgramList : public juce::Component, private juce::ChangeListener, private PrGridListener
{
public:
    ProgramList (KitWindowContext& c, juce::Rectangle<int> bounds) : context (c), grid (programs.bank, c)
    {
        programs.bank.indexBank (138, VX7Class::readFactoryBlock (138), ObjBankFormat::findType (138)->highestIndexed);
        grid.setDefaultLayout();
        const int widths[] = { 50, 180 };
        grid.setColumnWidths (widths, 2);
        grid.setDefaultColours();
        grid.setDefaultBounds();
        grid.setEventChannel (2);
        grid.addChangeListener (this);
        grid.addListener (this);
        grid.setFilter (0, 4);
        addAndMakeVisible (grid);
        // The middle of the third row, in window coordinates, and the program it lists.
        context.log ("probe grid-row3 " + juce::String (bounds.getX() + 150) + " " + juce::String (bounds.getY() + 2 * 34 + 17));
        context.log ("expect grid-row3 " + juce::String (grid.ids[2]));
    }

    ~ProgramList() override { grid.removeChangeListener (this); }

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        for (auto e : grid.takePendingEvents())
            context.log ("grid event " + juce::String (ControlEvents::kindOf (e)) + " " + juce::String (ControlEvents::valueOf (e)));
    }

    void programGridEvent (WynGrid_Prg*, int code, int number) override
    {
        context.log ("grid listener " + juce::String (code) + " " + juce::String (number));
    }

    KitWindowContext& context;
    ObjProgramBankClass programs;
    LoggedGrid grid;
};

class LoggedDisplay : public LCD_Comp, private juce::ChangeListener
{
public:
    LoggedDisplay (KitWindowContext& c, juce::Rectangle<int> bounds) : LCD_Comp (0, bounds.getWidth(), bounds.getHeight()), context (c)
    {
        setContent (27, 1, 2, "Tokyo Grand", {}, "CH. 3", "Bank A");
        addChangeListener (this);
        // Inside the number area: x <= 62 and y <= 32.
        context.log ("probe lcd-number " + juce::String (bounds.getX() + 30) + " " + juce::String (bounds.getY() + 20));
    }

    ~LoggedDisplay() override { removeChangeListener (this); }

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { context.log ("lcd code " + juce::String (resultCode)); }

    KitWindowContext& context;
};

const KitWindowRegistrar programList ({ "program-grid", 310, 544, [] (KitWindowContext& c, juce::Rectangle<int> b) {
                                           return std::unique_ptr<juce::Component> (std::make_unique<ProgramList> (c, b));
                                       } });
const KitWindowRegistrar display ({ "lcd-display", 212, 131, [] (KitWindowContext& c, juce::Rectangle<int> b) {
                                       return std::unique_ptr<juce::Component> (std::make_unique<LoggedDisplay> (c, b));
                                   } });
} // namespace list_controls
using namespace list_controls;
