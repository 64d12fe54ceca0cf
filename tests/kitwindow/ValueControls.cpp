// The value controls of the kit window: every continuous-control type and value-box style,
// and a live knob box on the simulated instrument's port pair that opens the value chooser
// on its request, as the hub does. It logs
//   "probe value-box X Y"           the live box's centre
//   "box-value V"                   every edit the box posts
//   "sim-value V"                   every new value the simulator holds at the box's address
//   "chooser-open", "chooser-hidden"
//   "chooser-row V X Y"             where the row of value V is, once the chooser is open
#include "KitWindow.h"
#include "kit/OrvCont.h"
#include "kit/WynCont.h"
#include "kit/i_Control.h"
#include "link/MidiCntrState.h"
#include "link/MidiDevices.h"
#include "sim/SimulatedInstrument.h"

namespace
{
constexpr int panelWidth = 992, panelHeight = 440;

// The controls and boxes are only put on show. The live box is the one that is listened to: its
// events come in through changeListenerCallback, which may open the chooser, while the timer looks
// at the far end, where the simulator holds what arrived.
class ValueControlsPanel : public juce::Component, private juce::ChangeListener, private juce::Timer
{
public:
    ValueControlsPanel (KitWindowContext& c, juce::Rectangle<int> bounds) : context (c)
    {
        // The order matters here: the simulator is installed before the ports are looked up by its
        // name, and the state exists before the chooser and the boxes, which take a plain pointer
        // to it.
        MidiDevices::setPlatformDevicesEnabled (false);
        sim = SimulatedInstrument::install();
        state = std::make_unique<MidiCntrState>();
        state->selectInputPort (MidiCntrState::findMidiInputDevice (SimulatedInstrument::portName));
        state->selectOutputPort (MidiCntrState::findMidiOutputDevice (SimulatedInstrument::portName));
        chooser = std::make_unique<i_Control> (state.get());

        addControls();
        addBoxes();

        live = std::make_unique<OrvCont> (state.get());
        live->setParameter (7, "Cutoff", 0, 127, 0);
        // timerCallback reads this same place in the simulator with 0, 1, 0, 0, 0, 7. Change the
        // two together, or no sim-value follows an edit.
        live->setAddress (1, 43, 0, 0, 0, 0, 7);
        live->setStyle (OrvCont::knob, 880, 300, 80, 84);
        live->hideLabel = false;
        live->setValue (64);
        live->addChangeListener (this);
        addAndMakeVisible (*live);
        // The box's bounds are relative to the panel, so the panel's position is added to give
        // window coordinates.
        const auto centre = live->getBounds().getCentre() + bounds.getPosition();
        context.log ("probe value-box " + juce::String (centre.x) + " " + juce::String (centre.y));
        startTimer (50);
    }

    // Takes things down against the order of use. The timer and the listener go first, so no
    // callback meets a destroyed member; then whatever holds the state's pointer, the chooser
    // before the box it was shown for; then the ports are closed, the state goes, and the
    // simulator is uninstalled last.
    ~ValueControlsPanel() override
    {
        stopTimer();
        live->removeChangeListener (this);
        chooser.reset();
        boxes.clear();
        live.reset();
        state->saveStateAndClosePorts();
        state.reset();
        sim->uninstall();
    }

private:
    void addControls()
    {
        struct Spec
        {
            int type, x, y, w, h, minimum, maximum, value;
            const char* label;
            const char* text;
        };
        // Type 3 stands here twice, once with a range from 0 and once with a signed one, -64 to
        // 63.
        const Spec specs[] = {
            { 0, 0, 0, 130, 34, 0, 127, 1, "Program", "1 Grand Piano" },
            { 8, 0, 44, 130, 34, 0, 3, 2, "Mode", "Poly" },
            { 1, 0, 92, 52, 16, 0, 1, 1, "FX", "" },
            { 101, 60, 86, 40, 28, 0, 1, 0, "ARP", "" },
            { 13, 0, 126, 70, 40, 0, 127, 127, "HOLD", "" },
            { 202, 80, 132, 60, 30, -24, 24, 12, "Trans", "+12" },
            { 200, 110, 94, 17, 11, 0, 1, 1, "", "" },
            { 201, 110, 110, 17, 11, 0, 1, 0, "", "" },
            { 203, 0, 176, 34, 11, 0, 3, 1, "", "" },
            { 3, 150, 0, 60, 80, 0, 127, 96, "Cutoff", "96" },
            { 3, 150, 96, 60, 80, -64, 63, -20, "Pan", "-20" },
            { 4, 220, 0, 60, 184, 0, 127, 100, "Level", "100" },
            { 10, 290, 0, 44, 196, 0, 127, 80, "", "80" },
            { 77, 344, 16, 40, 164, 0, 8, 5, "", "5" },
        };
        for (const auto& s : specs)
        {
            auto control = std::make_unique<WynCont> (context.resor);
            control->setup (1, s.label, s.x, s.y, s.w, s.h, s.minimum, s.maximum, s.type);
            // The text is handed over beside the number, so a row whose value changes needs its
            // text changed too, as 12 goes with "+12".
            control->setValue (s.value, s.text);
            addAndMakeVisible (*control);
            controls.push_back (std::move (control));
        }
    }

    void addBoxes()
    {
        struct Spec
        {
            int style;
            float x, y, w, h;
            int minimum, maximum, value, code;
            const char* label;
        };
        const Spec specs[] = {
            { 0, 400, 0, 110, 40, 0, 127, 64, 0, "Cutoff" },
            { 50, 520, 0, 110, 40, 0, 127, 99, 0, "Depth" },
            { 55, 640, 0, 110, 40, 36, 96, 60, 777, "Low Key" },
            { 53, 760, 20, 110, 22, -12, 12, -7, 780, "" },
            { 54, 400, 56, 190, 40, 0, 1, 1, 778, "Arpeggiator" },
            { 8, 600, 56, 210, 40, 0, 127, 12, 0, "Velocity" },
            { 1, 400, 112, 120, 24, 0, 1, 1, 0, "Key Trigger" },
            { 101, 530, 108, 60, 34, 0, 1, 1, 0, "Mute" },
            { 40, 600, 108, 260, 40, 0, 127, 80, 0, "Rate" },
            { 51, 880, 20, 34, 11, 0, 1, 0, 0, "" },
            { 52, 924, 20, 34, 11, 0, 1, 1, 0, "" },
            { 3, 400, 160, 80, 84, 0, 127, 90, 0, "Resonance" },
            { 4, 500, 160, 60, 186, 0, 127, 100, 0, "Level" },
        };
        for (const auto& s : specs)
        {
            auto box = std::make_unique<OrvCont> (state.get());
            box->setParameter (1, s.label, s.minimum, s.maximum, s.code);
            box->setStyle (s.style, s.x, s.y, s.w, s.h);
            // A row with an empty label, such as styles 51 to 53, hides the label.
            box->hideLabel = juce::String (s.label).isEmpty();
            box->setValue (s.value);
            addAndMakeVisible (*box);
            boxes.push_back (std::move (box));
        }
    }

    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        // A change broadcaster may merge several changes into one callback, so the whole queue is
        // drained here. Kinds other than the two below are dropped.
        for (auto e : live->takePendingEvents())
        {
            if (ControlEvents::kindOf (e) == ControlEventKind::valueBoxEdited)
                context.log ("box-value " + juce::String (ControlEvents::signedValueOf (e)));
            else if (ControlEvents::kindOf (e) == ControlEventKind::valueChooserRequested)
                openChooser();
        }
    }

    /** What the hub does on kind 19: the chooser over the whole window, for the box. */
    void openChooser()
    {
        // The chooser becomes a child of the window, not of this panel, so it can cover
        // everything. It is added once, still invisible, and stays there for later openings.
        auto* top = getTopLevelComponent();
        if (chooser->getParentComponent() != top)
            top->addChildComponent (*chooser);
        // The chooser's panel is 768 pixels tall.
        if (top->getHeight() < 768)
            top->setSize (top->getWidth(), 768);
        chooser->showForBox (top->getWidth(), top->getHeight(), live.get());
        auto& list = chooser->getList();
        // Picks a row three below the selected one, so that clicking it changes the value, but
        // stays within the list: with 128 rows, selected row 64 gives 67, and 126 gives 127.
        const int row = juce::jmin (list.getSelectedIndex() + 3, list.getCount() - 1);
        // Rows are 30 pixels high and 15 reaches the middle of one. With first row 60, row 67 lies
        // 7 * 30 + 15 = 225 pixels below the list's top.
        const int y = list.getY() + (row - list.getFirstRow()) * 30 + 15;
        context.log ("chooser-open");
        context.log ("chooser-row " + juce::String (list.valueOfRow (row)) + " " + juce::String (list.getX() + 100) + " " + juce::String (y));
        chooserWasShown = true;
    }

    void timerCallback() override
    {
        int value = 0;
        // The value counts only when the call returns true. Sampling happens at each tick, so what
        // gets logged is the value held at that moment.
        if (sim->getState().getAddressValue (0, 1, 0, 0, 0, 7, value) && value != lastSimValue)
        {
            lastSimValue = value;
            context.log ("sim-value " + juce::String (value));
        }
        // Logs the closing once for each opening, since openChooser sets the flag and this clears
        // it.
        if (chooserWasShown && ! chooser->isShown())
        {
            chooserWasShown = false;
            context.log ("chooser-hidden");
        }
    }

    KitWindowContext& context;
    std::shared_ptr<SimulatedInstrument> sim;
    std::unique_ptr<MidiCntrState> state;
    std::vector<std::unique_ptr<WynCont>> controls;
    std::vector<std::unique_ptr<OrvCont>> boxes;
    std::unique_ptr<OrvCont> live;
    std::unique_ptr<i_Control> chooser;
    // Lies outside the box's range of 0 to 127, so the first value found is logged even when it is
    // 0.
    int lastSimValue = -100000;
    bool chooserWasShown = false;
};

// The panel, with its ports and simulator, is built when the function is called, not when this
// constant is initialised at start-up.
const KitWindowRegistrar valueControls ({ "value-controls", panelWidth, panelHeight, [] (KitWindowContext& c, juce::Rectangle<int> b) {
                                             return std::make_unique<ValueControlsPanel> (c, b);
                                         } });
} // namespace
