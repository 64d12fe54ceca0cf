// The contact sheet's cells of the zone overview: a factory multi with a muted zone, in
// edit mode and in select mode with a picked row.
#include "editors/setup/ZonesArray.h"
#include "kit/KitSheet.h"
#include "kit/SyntheticMouse.h"
#include "model/ObjMultiClass.h"
#include "model/ObjSetupBankClass.h"

namespace
{
/** An overview of five rows (the part of it that holds anything) over factory setup 2. */
std::shared_ptr<ZonesArray> sheetOverview (const std::shared_ptr<MidiCntrState>& state, bool selectMode)
{
    struct Held : ZonesArray
    {
        Held (std::shared_ptr<MidiCntrState> s, bool select) : ZonesArray (s.get(), select), state (std::move (s)) {}
        std::shared_ptr<MidiCntrState> state;
    };
    auto overview = std::make_shared<Held> (state, selectMode);
    juce::CriticalSection lock;
    ObjMultiClass multi (lock);
    state->model.setupBank->copySetupTo (2, multi);
    overview->setSize (600, 152);
    overview->loadSetup (&multi);
    return overview;
}

const KitSheetRegistrar overviews ("ZonesArray", 80, [] (KitSheetContext&, std::vector<KitSheetCell>& cells) {
    auto state = kitSheetState();
    cells.push_back (componentCell ("edit mode, zone 3 muted", sheetOverview (state, false)));
    auto select = sheetOverview (state, true);
    // A press on row 2's strip picks the row once its change message arrives.
    auto& strip = select->getKeyStrip (1);
    strip.mouseDown (mouseAt (strip, 20, 7));
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    cells.push_back (componentCell ("select mode, row 2 picked", select));
});
} // namespace
