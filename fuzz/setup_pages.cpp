// Arbitrary bytes as the setup in the multi edit buffer, then shown by the Zone, Mix,
// Common and Multi FX pages, the controller pages, the Ribbon page and the Riff page: every
// refresh reads inside the buffer whatever the zone count (0 and above 16 included), every
// value shown lies in its box's range, the Mix page shows a strip of each zone the setup has
// and only Status beyond them, the Common page shows Tempo and Fraction exactly with the
// internal clock, the Multi FX page keeps the columns it was built with, a row shows the
// boxes of the mode it read, and refreshing sends and posts nothing.
// Input: the setup bytes; byte 1 also names the zone the Zone page loads.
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
#include "sim/HeadlessLink.h"

#include <array>

namespace
{
void check (bool condition)
{
    if (! condition)
        __builtin_trap();
}

void checkRanges (const SetupPage& page)
{
    for (auto* box : page.boxes)
        check (box->getValue() >= box->getMinimum() && box->getValue() <= box->getMaximum());
    check (page.pending.isEmpty());
}

void checkRows (const ControllerPage& page)
{
    checkRanges (page);
    for (auto* row : page.rows)
    {
        const auto view = row->currentView();
        for (int i = 0; i < row->boxes.size(); ++i)
        {
            const auto* box = row->boxes[i];
            check (box->getValue() >= box->getMinimum() && box->getValue() <= box->getMaximum());
            check (box->pending.isEmpty());
            if (view.listed)
                check (box->isVisible() == (((view.visible >> i) & 1u) != 0));
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static HeadlessLink link ("vx9lt-fuzz-setup-pages");
    static Setp_Zone zonePage (&link.getState());
    static Setp_Mix mixPage (&link.getState());
    static Setp_Common commonPage (&link.getState());
    static Setp_FX fxPage (&link.getState());
    static Setp_Wheel wheel (&link.getState());
    static Setp_Sliders sliders (&link.getState());
    static Setp_Switches switches (&link.getState());
    static Setp_PedalSW pedals (&link.getState());
    static Setp_Pads pads (&link.getState());
    static Setp_KeyTrig keyTriggers (&link.getState());
    static Setp_CCPedal ccPedal (&link.getState());
    static Setp_Pressure pressure (&link.getState());
    static Setp_Knobs knobs (&link.getState());
    static Setp_Ribbon ribbon (&link.getState());
    static Setp_Riff riff (&link.getState());
    static const std::array<ControllerPage*, 10> controllerPages { &wheel,       &sliders, &switches, &pedals, &pads,
                                                                   &keyTriggers, &ccPedal, &pressure, &knobs,  &ribbon };
    // A page renders its image again whenever a box appears or goes, as most inputs make
    // some do: a page one pixel wide draws all the same with next to no pixels to fill,
    // where at its own width the filling would be nearly all of an input's time.
    static const bool narrowed = [] {
        for (SetupPage* page : std::initializer_list<SetupPage*> { &zonePage, &mixPage, &commonPage, &fxPage, &riff })
            page->setSize (1, page->getHeight());
        for (auto* page : controllerPages)
            page->setSize (1, page->getHeight());
        return true;
    }();
    juce::ignoreUnused (narrowed);
    auto& multi = *link.getState().model.multiEdit;

    multi.loadSetupBytes (juce::MemoryBlock (data, size));
    const int count = multi.getZoneCount();
    check (count >= 0 && count <= ObjMultiClass::maxZones);

    const int zone = size > 1 ? data[1] % 18 - 1 : 0; // -1 and 16 too
    zonePage.refreshValues (zone);
    checkRanges (zonePage);
    check (zonePage.zoneActive == (zonePage.boxes[Setp_Zone::status]->getValue() == 2));

    mixPage.refresh();
    checkRanges (mixPage);
    check (mixPage.page == 0 && mixPage.pageBar->isVisible() == (count >= 5));
    for (int k = count; k < Setp_Mix::strips; ++k)
        check (mixPage.boxAt (Setp_Mix::status, k).getValue() == 1);
    for (int k = 0; k < Setp_Mix::stripsShown; ++k)
        for (int c = Setp_Mix::volume; c < Setp_Mix::columnCount; ++c)
            check (mixPage.boxAt (c, k).isVisible() == (mixPage.boxAt (Setp_Mix::status, k).getValue() > 1));
    mixPage.layOutPage (size > 2 ? data[2] % 4 : 0);

    commonPage.refresh();
    checkRanges (commonPage);
    const bool internal = commonPage.box (Setp_Common::clockSource).getValue() == 0;
    check (commonPage.box (Setp_Common::tempo).isVisible() == internal);
    check (commonPage.box (Setp_Common::fraction).isVisible() == internal);

    const int shown = fxPage.getShownColumns();
    fxPage.refresh();
    checkRanges (fxPage);
    check (fxPage.columnBar->isVisible() == (shown >= Setp_FX::columnsShown));
    for (int k = 0; k < Setp_FX::columns; ++k)
        check (fxPage.boxAt (Setp_FX::aux1Row, k).isVisible() == (k < shown));
    fxPage.showHalf (size > 3 && (data[3] & 1) != 0);

    for (auto* page : controllerPages)
    {
        page->refreshValues (zone);
        checkRows (*page);
    }
    check (ribbon.rows[1]->isVisible() == (ribbon.sectionCount().getValue() != 0));

    riff.refreshValues (zone);
    checkRanges (riff);
    check (riff.riffActive == (riff.box (Setp_Riff::active).getValue() == 1));
    check (riff.box (Setp_Riff::tempo).isVisible()
           == (riff.riffActive && riff.box (Setp_Riff::tempoSource).getValue() == 1));
    return 0;
}
