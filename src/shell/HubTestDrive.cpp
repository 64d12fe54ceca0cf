#include "HubTestDrive.h"
#include "MainComp.h"
#include "UiProbe.h"
#include "browsers/FxcSelClass.h"
#include "editors/setup/SetupEdit.h"
#include "kit/ControlEvent.h"
#include "sim/SimulatorPorts.h"

HubTestDrive::HubTestDrive (MainComp& h) : hub (&h) {}

void HubTestDrive::onHub (std::function<void (MainComp&)> what)
{
    juce::MessageManager::callAsync ([safe = hub, what = std::move (what)] {
        // The hub goes before the link and the simulator: once it is gone nothing is done.
        if (auto* h = safe.getComponent())
            what (*h);
    });
}

void HubTestDrive::probeRequested()
{
    // After a change of playing mode the link does not listen to the instrument for a
    // while: a test waits for the end of that before it makes the instrument speak.
    onHub ([] (MainComp& h) {
        UiProbe::writeIfAsked (h, { juce::String ("midi input\tlistening\t\t") + (h.state.isIgnoringInput() ? "0" : "1") + "\t" });
    });
}

void HubTestDrive::selectorEditRequested()
{
    onHub ([] (MainComp& h) { postSelectorEditRequest (h); });
}

void HubTestDrive::setupButtonRequested (int buttonId)
{
    onHub ([buttonId] (MainComp& h) { pressSetupEditorButton (h, buttonId); });
}

void HubTestDrive::multiComparisonRequested()
{
    onHub ([] (MainComp& h) { SimulatorPorts::recordMultiComparison (h.state); });
}

void HubTestDrive::postSelectorEditRequest (MainComp& h)
{
    auto* selector = h.fxChainSelector.get();
    if (! h.fxChainSelectorOpen || selector == nullptr || ! selector->isShown())
        return;
    selector->postEvent (ControlEvents::makeGridEvent (15, selector->slotType, selector->channel, selector->chainNumber));
}

void HubTestDrive::pressSetupEditorButton (MainComp& h, int buttonId)
{
    auto* editor = h.multiEditor.get();
    if (editor == nullptr || ! editor->isOpen())
        return;
    for (auto* button : editor->commandButtons)
        if (button->buttonId == buttonId)
        {
            editor->buttonClicked (button, buttonId);
            return;
        }
}

int HubTestDrive::numDrains (const MainComp& h)
{
    return h.numDrains;
}

int HubTestDrive::numRetiredPages (const MainComp& h)
{
    return (int) h.retiredPages.size();
}

void HubTestDrive::keepLibraryManagerOffDesktop (MainComp& h)
{
    h.libraryManagerOnDesktop = false;
}
