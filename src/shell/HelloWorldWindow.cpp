#include "HelloWorldWindow.h"
#include "AboutPanel.h"
#include "HubTestDrive.h"
#include "MainComp.h"
#include "model/VX7Class.h"
#include "sim/SimulatorPorts.h"

WindowPreparation::WindowPreparation()
{
    // Plain data only: the workers make no component, look-and-feel or font. The banks
    // first, which the processor needs before the splash needs its picture.
    VX7Class::startLoadingBanks();
    AboutPanel::startDecodingBackground();
}

std::unique_ptr<PlugLTAudioProcessor> HelloWorldWindow::makeProcessor (bool useSimulatedInstrument)
{
    // Built here, on the message thread: the processor holds the skin holders (components),
    // a timer and the ports, none of which may be made on a worker.
    if (useSimulatedInstrument)
        SimulatorPorts::install();
    auto made = std::make_unique<PlugLTAudioProcessor>();
    if (useSimulatedInstrument)
        SimulatorPorts::openWhenNoDeviceOpen (made->getState());
    return made;
}

HelloWorldWindow::HelloWorldWindow (bool useSimulatedInstrument)
    : juce::DocumentWindow ("Orvanne VX9 LT", juce::Colour (0xFF191919), 0, true),
      processor (makeProcessor (useSimulatedInstrument))
{
    auto* hub = new MainComp (*processor);
    setContentOwned (hub, true);
    hub->setWindow (this);
    if (useSimulatedInstrument)
        SimulatorPorts::setTestDrive (std::make_shared<HubTestDrive> (*hub));
    setTitleBarHeight (0);
    setResizable (true, false);
    // Below 1024 x 768 the bar's tabs run over the logo and the pages are cut on both sides.
    setResizeLimits (1024, 768, 32768, 32768);
    setVisible (true);
    setBounds (0, 0, 1024, 768);
    // The splash is painted on the message loop's first turn, not at the display's next
    // frame tick, up to a frame later. Where a window manager maps the window later, the
    // display asks for the paint again when it does.
    juce::MessageManager::callAsync ([hub = juce::Component::SafePointer<MainComp> (hub)] {
        if (hub != nullptr)
            hub->paintNow();
    });
}

HelloWorldWindow::~HelloWorldWindow()
{
    // The hub still uses the link while it goes, so it goes before the processor.
    clearContentComponent();
    processor.reset();
    SimulatorPorts::remove();
}

void HelloWorldWindow::closeButtonPressed()
{
    if (auto* app = juce::JUCEApplicationBase::getInstance())
        app->systemRequestedQuit();
}
