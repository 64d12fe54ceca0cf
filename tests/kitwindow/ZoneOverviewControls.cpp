// The zone overview of the kit window, in edit mode over the multi edit buffer of a link on
// the simulated instrument, at its place on a multi page; three buttons put factory multis
// 1-3 into the edit buffer and show them, as the multi browser does. It logs
//   "probe low-0 X Y", "probe strip-0 X Y"      row 0's low box and key strip
//   "probe multi-N X Y"                         the button of factory multi N
//   "keysample R KEY X Y REFX REFY"             a key of row R's strip, and the same place in
//                                               row 0's strip (which spans all keys)
//   "probe dim-R X Y", "probe open-R X Y"       below row R's program box, and the same in row 0
//   "shown N"                                   multi N is loaded and shown
//   "burst CH A1 A2 A3 A4 A5 V"                 every address burst the simulator received
//   "low-0 V", "strip-0 L H"                    row 0's values after each change
//   "sim-low-0 V"                               what the simulator holds for row 0's low key
//   "edit-buffer-changed"                       the multi edit buffer differs from the loaded multi
#include "KitWindow.h"
#include "editors/setup/ZonesArray.h"
#include "kit/ScrollKeysSkin.h"
#include "kit/WynBut.h"
#include "link/MidiCntrState.h"
#include "link/MidiDevices.h"
#include "model/ObjMultiClass.h"
#include "model/ObjSetupBankClass.h"
#include "sim/SimulatedInstrument.h"

namespace
{
constexpr int zonePageWidth = 980, zonePageHeight = 650;

class ZoneOverviewPanel : public juce::Component, private wynbutListener, private juce::Timer
{
public:
    ZoneOverviewPanel (KitWindowContext& c, juce::Rectangle<int> bounds) : context (c), origin (bounds.getPosition())
    {
        MidiDevices::setPlatformDevicesEnabled (false);
        sim = SimulatedInstrument::install();
        state = std::make_unique<MidiCntrState>();
        state->selectInputPort (MidiCntrState::findMidiInputDevice (SimulatedInstrument::portName));
        state->selectOutputPort (MidiCntrState::findMidiOutputDevice (SimulatedInstrument::portName));

        overview = std::make_unique<ZonesArray> (state.get(), false);
        overview->setDefaultBounds();
        addAndMakeVisible (*overview);
        overview->showAllRows();

        for (int n = 1; n <= 3; ++n)
        {
            auto button = std::make_unique<WynBut> ("MULTI " + juce::String (n), n, false, 12.0f, 20);
            button->setHomeBounds (40, 174 + 40 * (n - 1), 120, 30);
            button->addListener (this);
            addAndMakeVisible (*button);
            say ("probe multi-" + juce::String (n), button->getBounds().getCentre());
            buttons.push_back (std::move (button));
        }
        say ("probe low-0", overview->getLowBox (0).getBounds().getCentre() + overview->getPosition());
        say ("probe strip-0", overview->getKeyStrip (0).getBounds().getCentre() + overview->getPosition());
        show (1);
        startTimer (40);
    }

    ~ZoneOverviewPanel() override
    {
        stopTimer();
        buttons.clear();
        overview.reset();
        state->saveStateAndClosePorts();
        state.reset();
        sim->uninstall();
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xFF0E0E0E)); }

private:
    void say (const juce::String& what, juce::Point<int> inPanel)
    {
        const auto p = inPanel + origin;
        context.log (what + " " + juce::String (p.x) + " " + juce::String (p.y));
    }

    /** Multi n into the edit buffer and on show, as the hub does when it sets the current multi. */
    void show (int n)
    {
        auto& editBuffer = *state->model.multiEdit;
        state->model.setupBank->copySetupTo (n, editBuffer);
        loadedZones = zoneBytes();
        overview->loadSetup (&editBuffer);
        lastLow = lastStripLow = lastStripHigh = -1;

        const auto at = overview->getPosition();
        for (int r = 1; r < ZonesArray::rowCount; ++r)
        {
            const auto& strip = overview->getKeyStrip (r);
            const int y = strip.getY() + 4;
            const int refY = overview->getKeyStrip (0).getY() + 4;
            // A key in the range and, when the range leaves room, one below it.
            for (int key : { (strip.getLowKey() + strip.getHighKey()) / 2, strip.getLowKey() / 2 })
            {
                if (key == strip.getLowKey() / 2 && strip.getLowKey() < 8)
                    continue;
                const int x = strip.getX() + (ScrollKeysSkin::keyX (ZonesArray::stripWidth, key) + ScrollKeysSkin::keyX (ZonesArray::stripWidth, key + 1)) / 2;
                const auto p = juce::Point<int> (x, y) + at + origin;
                const auto ref = juce::Point<int> (x, refY) + at + origin;
                context.log ("keysample " + juce::String (r) + " " + juce::String (key) + " " + juce::String (p.x) + " " + juce::String (p.y)
                             + " " + juce::String (ref.x) + " " + juce::String (ref.y));
            }
            say ("probe dim-" + juce::String (r), juce::Point<int> (100, ZonesArray::rowTop (r) + 23) + at);
        }
        say ("probe open-0", juce::Point<int> (100, ZonesArray::rowTop (0) + 23) + at);
        context.log ("shown " + juce::String (n));
    }

    std::vector<juce::MemoryBlock> zoneBytes() const
    {
        std::vector<juce::MemoryBlock> out;
        for (int z = 0; z < ObjMultiClass::maxZones; ++z)
            out.push_back (state->model.multiEdit->getZoneBytes (z));
        return out;
    }

    void buttonClicked (WynBut*, int id) override { show (id); }

    void timerCallback() override
    {
        logNewBursts();
        const auto& low = overview->getLowBox (0);
        const auto& strip = overview->getKeyStrip (0);
        if (low.getValue() != lastLow)
        {
            lastLow = low.getValue();
            context.log ("low-0 " + juce::String (lastLow));
        }
        if (strip.getLowKey() != lastStripLow || strip.getHighKey() != lastStripHigh)
        {
            lastStripLow = strip.getLowKey();
            lastStripHigh = strip.getHighKey();
            context.log ("strip-0 " + juce::String (lastStripLow) + " " + juce::String (lastStripHigh));
        }
        int held = 0;
        if (sim->getState().getAddressValue (0, 5, 0, 0, 0, 15, held) && held != lastSimLow)
        {
            lastSimLow = held;
            context.log ("sim-low-0 " + juce::String (held));
        }
        if (! editBufferChanged && zoneBytes() != loadedZones)
        {
            editBufferChanged = true;
            context.log ("edit-buffer-changed");
        }
    }

    /** Reads the simulator's record as address bursts: controllers 110-114 carry the five
        address bytes and 118/119 the value, offset by 8192, on the burst's channel. */
    void logNewBursts()
    {
        const auto messages = sim->getReceivedMessages();
        for (; readUpTo < messages.size(); ++readUpTo)
        {
            const auto& m = messages[readUpTo];
            if (m.size() != 3 || (m[0] & 0xF0) != 0xB0)
                continue;
            const int controller = m[1];
            if (controller == 110)
                burst.assign (1, m[2]);
            else if (! burst.empty() && ((controller >= 111 && controller <= 114) || controller == 118 || controller == 119))
                burst.push_back (m[2]);
            if (burst.size() == 7 && controller == 119)
            {
                juce::String line ("burst " + juce::String (m[0] & 0x0F));
                for (size_t i = 0; i < 5; ++i)
                    line << " " << burst[i];
                line << " " << (burst[5] * 128 + burst[6] - 8192);
                context.log (line);
                burst.clear();
            }
        }
    }

    KitWindowContext& context;
    juce::Point<int> origin;
    std::shared_ptr<SimulatedInstrument> sim;
    std::unique_ptr<MidiCntrState> state;
    std::unique_ptr<ZonesArray> overview;
    std::vector<std::unique_ptr<WynBut>> buttons;
    std::vector<juce::MemoryBlock> loadedZones;
    std::vector<int> burst;
    size_t readUpTo = 0;
    int lastLow = -1, lastStripLow = -1, lastStripHigh = -1, lastSimLow = -100000;
    bool editBufferChanged = false;
};

const KitWindowRegistrar zoneOverview ({ "zone-overview", zonePageWidth, zonePageHeight,
                                         [] (KitWindowContext& c, juce::Rectangle<int> b) {
                                             return std::make_unique<ZoneOverviewPanel> (c, b);
                                         },
                                         1 });
} // namespace
