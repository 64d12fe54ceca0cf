// The contact sheet's cells of the message box, the step progress bar and the rename panel.
#include "KitSheet.h"
#include "kit/Message_Box.h"
#include "kit/RenameCnt.h"
#include "kit/progBarSM.h"

namespace
{
// The builder lambda belongs to a namespace-scope constant, so constructing that object hands it
// over and no function here has to be called.
const KitSheetRegistrar dialogBoxes ("Message_Box", 68, [] (KitSheetContext&, std::vector<KitSheetCell>& cells) {
    cells.push_back (componentCell ("question", std::make_shared<Message_Box> ("Delete zone 3?", deleteZoneQuestion, 0, 0, 400, 200)));
    // Held in a variable because both buttons must be hidden after construction, which the other
    // two cells do not need.
    auto waiting = std::make_shared<Message_Box> ("Receiving...", receivingWait, 0, 0, 400, 200);
    waiting->getOkButton().setVisible (false);
    waiting->getCancelButton().setVisible (false);
    cells.push_back (componentCell ("waiting, buttons hidden", waiting));
    // This box is also narrower than the others, 300 instead of 400, which leaves the long text
    // still less room.
    cells.push_back (componentCell ("a message too long for its line",
                                    std::make_shared<Message_Box> ("Duplicate zone 12 of this multi into the next free zone and keep all its settings?",
                                                                   duplicateZoneQuestion, 0, 0, 300, 160)));
});

const KitSheetRegistrar bars ("progBarSM", 69, [] (KitSheetContext&, std::vector<KitSheetCell>& cells) {
    // Shows the bar at step 0, partway, and at one less than its count of 8.
    for (int step : { 0, 3, 7 })
    {
        auto bar = std::make_shared<progBarSM> (8, 300, 40);
        bar->setStep (step);
        cells.push_back (componentCell ("8 steps, step " + juce::String (step), bar));
    }
});

const KitSheetRegistrar rename ("RenameCnt", 70, [] (KitSheetContext&, std::vector<KitSheetCell>& cells) {
    cells.push_back (componentCell ("with a name", std::make_shared<RenameCnt> (0, 0, "Grand Piano")));
    // The empty string shows the panel with no name to edit.
    cells.push_back (componentCell ("empty", std::make_shared<RenameCnt> (0, 0, juce::String())));
});
} // namespace
