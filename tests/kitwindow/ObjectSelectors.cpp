// The six object selectors, which no control of the program opens yet, in a real window:
// a hub on the simulated instrument's port, window 3. Keys 1 to 6 open the selector of
// object 787, 133, 103, 163, 164 and 112 through the hub's showPage; each open logs
//   selector <type> panel <x> <y> list <x> <y> <w> <h> display <x> <y> rows <n>
// in window coordinates (list 0 0 0 0 when the selector has none).
#include "KitWindow.h"
#include "browsers/ObjSelClass.h"
#include "link/PlugLTAudioProcessor.h"
#include "shell/MainComp.h"
#include "sim/SimulatedInstrument.h"

// Batched with the window's main, which includes the X headers and their KeyPress macro.
#ifdef KeyPress
 #undef KeyPress
#endif

namespace object_selectors_window
{
constexpr int hubWidth = 1024, hubHeight = 768, stripHeight = 30;

class ObjectSelectorsPage : public juce::Component
{
public:
    ObjectSelectorsPage (KitWindowContext& c, juce::Rectangle<int> bounds) : context (c), origin (bounds.getPosition())
    {
        setWantsKeyboardFocus (true);
        processor.getState().selectOutputPort (1);
        hub = std::make_unique<MainComp> (processor);
        // Left alone, the splash would select program mode after a second, over a selector.
        hub->showPage (aboutPageId, false);
        addAndMakeVisible (*hub);
        hub->setBounds (0, stripHeight, hubWidth, hubHeight);
        context.log ("probe selectors-strip " + juce::String (origin.x + hubWidth / 2) + " " + juce::String (origin.y + stripHeight / 2));
    }

    ~ObjectSelectorsPage() override
    {
        hub.reset();
        processor.getState().saveStateAndClosePorts();
        sim->uninstall();
    }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (juce::Colours::black);
        g.setColour (juce::Colours::white);
        g.setFont (14.0f);
        g.drawText ("Keys 1-6 open the object selectors", 10, 0, hubWidth - 20, stripHeight, juce::Justification::centredLeft);
    }

    void mouseDown (const juce::MouseEvent&) override { grabKeyboardFocus(); }

    bool keyPressed (const juce::KeyPress& key) override
    {
        const int index = key.getTextCharacter() - '1';
        if (index < 0 || index >= MainComp::objectSelectorCount)
            return false;
        const int type = MainComp::objectSelectorTypes[index];
        hub->showPage (0, true, type, 1, 1);
        auto* selector = hub->objectSelectors[index].get();
        if (selector == nullptr)
        {
            context.log ("selector " + juce::String (type) + " not built");
            return true;
        }
        const auto inWindow = [this, selector] (juce::Point<int> p) {
            return origin + hub->getPosition() + selector->getPosition() + p;
        };
        const auto panel = inWindow (selector->panel.getPosition());
        const auto list = selector->grid != nullptr ? juce::Rectangle<int> (inWindow (selector->grid->getPosition()), inWindow (selector->grid->getBounds().getBottomRight()))
                                                    : juce::Rectangle<int>();
        const auto display = inWindow (selector->display->getPosition());
        const int rows = selector->grid != nullptr ? selector->grid->ids.size() : 0;
        context.log ("selector " + juce::String (type) + " panel " + juce::String (panel.x) + " " + juce::String (panel.y)
                     + " list " + juce::String (list.getX()) + " " + juce::String (list.getY()) + " "
                     + juce::String (list.getWidth()) + " " + juce::String (list.getHeight())
                     + " display " + juce::String (display.x) + " " + juce::String (display.y)
                     + " rows " + juce::String (rows));
        return true;
    }

private:
    KitWindowContext& context;
    const juce::Point<int> origin;
    // The simulator stands behind the output port before the processor opens it.
    std::shared_ptr<SimulatedInstrument> sim = SimulatedInstrument::install();
    PlugLTAudioProcessor processor;
    std::unique_ptr<MainComp> hub;
};

const KitWindowRegistrar objectSelectors ({ "selectors", hubWidth, stripHeight + hubHeight,
                                            [] (KitWindowContext& c, juce::Rectangle<int> bounds) -> std::unique_ptr<juce::Component> {
                                                return std::make_unique<ObjectSelectorsPage> (c, bounds);
                                            },
                                            3 });
} // namespace object_selectors_window
