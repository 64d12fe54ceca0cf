// The whole factory library, loaded into the edit buffers, shows inside the ranges of the
// boxes that show it: the program editors' panels, the program page and every setup page.
// A box clamps what it is given, so each page is refreshed a second time with every box's
// range opened wide: a box then keeps the value its page gave it, and that value must lie
// in the box's own range.
#include "editors/program/B3drawers.h"
#include "editors/program/LayerSumCont.h"
#include "editors/program/PrgSelClass.h"
#include "editors/program/ProgComm_CommonCont.h"
#include "editors/program/ProgComm_FXCont.h"
#include "editors/program/ProgramEdit.h"
#include "editors/program/ProgramTWXEdit.h"
#include "editors/setup/Setp_CCPedal.h"
#include "editors/setup/Setp_Common.h"
#include "editors/setup/Setp_FX.h"
#include "editors/setup/Setp_KeyTrig.h"
#include "editors/setup/Setp_Knobs.h"
#include "editors/setup/Setp_Mix.h"
#include "editors/setup/Setp_Pads.h"
#include "editors/setup/Setp_PedalSW.h"
#include "editors/setup/Setp_Pressure.h"
#include "editors/setup/Setp_Ribbon.h"
#include "editors/setup/Setp_Riff.h"
#include "editors/setup/Setp_Sliders.h"
#include "editors/setup/Setp_Switches.h"
#include "editors/setup/Setp_Wheel.h"
#include "editors/setup/Setp_Zone.h"
#include "kit/OrvCont.h"
#include "kit/WynCont.h"
#include "link/PlugLTAudioProcessor.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramBankClass.h"
#include "model/ObjSetupBankClass.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
constexpr int wide = 1000000;

/** Shown as far as `root`: the component and each parent up to it are visible. */
bool shownUnder (const juce::Component& c, const juce::Component& root)
{
    for (auto* p = &c; p != nullptr; p = p->getParentComponent())
    {
        if (! p->isVisible())
            return false;
        if (p == &root)
            return true;
    }
    return false;
}

template <typename Control>
std::vector<Control*> shownControls (juce::Component& root)
{
    std::vector<Control*> found;
    std::function<void (juce::Component&)> walk = [&] (juce::Component& c) {
        if (auto* control = dynamic_cast<Control*> (&c); control != nullptr && shownUnder (c, root))
            found.push_back (control);
        for (auto* child : c.getChildren())
            walk (*child);
    };
    walk (root);
    return found;
}

/** Refreshes the page, then again with every box's range wide open, and adds a line for
    each shown box whose value lies outside the range it had, but for the values `byDesign`
    allows; the ranges are put back. */
void checkValueBoxes (juce::Component& root, const std::function<void()>& refresh, const juce::String& where, juce::StringArray& faults,
                      const std::function<bool (const OrvCont&)>& byDesign = {})
{
    refresh();
    auto boxes = shownControls<OrvCont> (root);
    std::vector<std::pair<int, int>> ranges;
    for (auto* box : boxes)
    {
        ranges.emplace_back (box->getMinimum(), box->getMaximum());
        box->setRange (-wide, wide);
    }
    refresh();
    for (size_t i = 0; i < boxes.size(); ++i)
    {
        auto* box = boxes[i];
        const auto [minimum, maximum] = ranges[i];
        if (box->getMinimum() != -wide)
            faults.add (where + " " + box->getComponentID() + ": its page set its range while refreshing, so a clamp cannot be seen");
        else if ((box->getValue() < minimum || box->getValue() > maximum) && ! (byDesign && byDesign (*box)))
            faults.add (where + " " + box->getComponentID() + " \"" + box->getLabel() + "\": " + juce::String (box->getValue()) + " outside "
                        + juce::String (minimum) + " ... " + juce::String (maximum));
        box->setRange (minimum, maximum);
    }
}

void report (const juce::StringArray& faults, int checked)
{
    EXPECT_GT (checked, 0);
    EXPECT_TRUE (faults.isEmpty()) << faults.size() << " values outside their boxes' ranges, the first:\n"
                                   << faults.joinIntoString ("\n", 0, 40);
}
} // namespace

TEST (FactoryLibrary, EveryProgramShowsInsideItsBoxesRanges)
{
    PlugLTAudioProcessor processor;
    auto& state = processor.getState();
    auto& bank = state.model.programBank->bank;
    const auto numbers = bank.buildIdList (1, 0);
    ASSERT_GT (numbers.size(), 200);

    ProgramEdit editor (processor);
    ProgramTWXEdit organEditor (processor);
    for (auto* e : { &editor, static_cast<ProgramEdit*> (&organEditor) })
    {
        e->setBounds (0, 0, 1024, 704);
        e->setVisible (true);
    }
    PrgSelClass page (processor);
    page.showAt (0, 0, 0, 1024, 704);

    juce::StringArray faults;
    int organPrograms = 0;
    for (int number : numbers)
    {
        const juce::String where = "program " + juce::String (number);
        state.setChannelProgram (number, 0);
        const bool organ = state.model.programBank->isOrganMode (number);
        organPrograms += organ ? 1 : 0;
        auto& window = organ ? static_cast<ProgramEdit&> (organEditor) : editor;
        checkValueBoxes (window, [&] { window.refreshForChannel (0); }, where, faults);

        // The drawbars show the registration that the program's table assigns.
        const auto& program = *state.model.programEdit[0];
        for (int r = 0, n = program.getVptRowCount(); organ && r < n; ++r)
            for (int k = 0; k < B3drawers::numDrawbars; ++k)
                if (program.getVptRowByte3 (r) == B3drawers::controllerOf (k)
                    && (program.getVptRowByte2 (r) < 0 || program.getVptRowByte2 (r) > 127))
                    faults.add (where + " drawbar " + B3drawers::footageText (k) + ": " + juce::String (program.getVptRowByte2 (r)));

        // The program page shows the channel's rows of the control map.
        page.showChannelProgram (0, number);
        for (int i = 0; i < page.controlCount; ++i)
        {
            const auto& control = *page.controls[i];
            const int value = state.controlMap.getValue (page.controlRows[(size_t) i]);
            if (control.isVisible() && (value < control.getMinimum() || value > control.getMaximum()))
                faults.add (where + " page " + control.getComponentID() + ": " + juce::String (value) + " outside "
                            + juce::String (control.getMinimum()) + " ... " + juce::String (control.getMaximum()));
        }
    }
    EXPECT_GT (organPrograms, 0);
    report (faults, numbers.size());
    state.saveStateAndClosePorts();
}

TEST (FactoryLibrary, EverySetupShowsInsideItsBoxesRanges)
{
    MidiCntrState state;
    const auto numbers = state.model.setupBank->bank.buildIdList (1, 0);
    ASSERT_GT (numbers.size(), 20);

    struct Page
    {
        const char* name;
        std::unique_ptr<SetupPage> page;
        std::function<void (int zone)> refresh;
        bool perZone;
    };
    std::vector<Page> pages;
    auto zoned = [&] (const char* name, auto page) {
        auto* p = page.get();
        pages.push_back ({ name, std::move (page), [p] (int zone) { p->refreshValues (zone); }, true });
    };
    auto whole = [&] (const char* name, auto page) {
        auto* p = page.get();
        pages.push_back ({ name, std::move (page), [p] (int) { p->refresh(); }, false });
    };
    zoned ("Zone", std::make_unique<Setp_Zone> (&state));
    whole ("Mix", std::make_unique<Setp_Mix> (&state));
    whole ("Common", std::make_unique<Setp_Common> (&state));
    whole ("FX", std::make_unique<Setp_FX> (&state));
    zoned ("Riff", std::make_unique<Setp_Riff> (&state));
    zoned ("Wheel", std::make_unique<Setp_Wheel> (&state));
    zoned ("Sliders", std::make_unique<Setp_Sliders> (&state));
    zoned ("Switches", std::make_unique<Setp_Switches> (&state));
    zoned ("Pedal switches", std::make_unique<Setp_PedalSW> (&state));
    zoned ("Pads", std::make_unique<Setp_Pads> (&state));
    zoned ("Key triggers", std::make_unique<Setp_KeyTrig> (&state));
    zoned ("CC pedals", std::make_unique<Setp_CCPedal> (&state));
    zoned ("Pressure", std::make_unique<Setp_Pressure> (&state));
    zoned ("Knobs", std::make_unique<Setp_Knobs> (&state));
    zoned ("Ribbon", std::make_unique<Setp_Ribbon> (&state));
    for (auto& p : pages)
    {
        p.page->setBounds (0, 0, SetupPage::pageWidth, SetupPage::pageHeight);
        p.page->setVisible (true);
    }

    // A Status box ranges over muted and active, yet its texts name the solo statuses 5 and 6 too.
    auto soloStatus = [] (const OrvCont& box) { return box.getLabel() == "Status" && (box.getValue() == 5 || box.getValue() == 6); };
    // A controller row whose list item the zone does not carry (past the list's count, or a
    // short item, its mode byte the 0xFF marker) reads 0 in every field, the curve too.
    auto uncarriedCurve = [&] (const OrvCont& box, int zone) {
        const auto a = box.getAddress();
        const auto* z = state.model.multiEdit->getZone (zone);
        return box.getLabel() == "Curve" && box.getValue() == 0
               && (a.address2 >= z->getListACount() || state.model.multiEdit->getParameter (zone, 10 * a.address2 + 7, a.group) == -1);
    };
    juce::StringArray faults;
    int stepZones = 0;
    for (int number : numbers)
    {
        state.copyMultiToEditBuffer (number);
        const int zones = juce::jmax (1, state.model.multiEdit->getZoneCount());
        for (auto& p : pages)
            for (int zone = 0; zone < (p.perZone ? zones : 1); ++zone)
            {
                // A step-mode arpeggiator's chain ends 8 bytes into the riff block, so there the page reads the chain, not a riff.
                const bool stepZone = state.model.multiEdit->getParameter (zone, 9, 470) == 1;
                if (juce::String (p.name) == "Riff" && stepZone)
                {
                    ++stepZones;
                    continue;
                }
                checkValueBoxes (*p.page, [&] { p.refresh (zone); },
                                 "setup " + juce::String (number) + " zone " + juce::String (zone + 1) + " " + p.name, faults,
                                 [&] (const OrvCont& box) { return soloStatus (box) || uncarriedCurve (box, zone); });
            }
    }
    EXPECT_GT (stepZones, 0);
    report (faults, numbers.size());
}
