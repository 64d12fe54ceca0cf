#include "HelloWorldWindow.h"
#include "AboutPanel.h"
#include "HubTestDrive.h"
#include "MainComp.h"
#include "kit/KitFont.h"
#include "sim/SimulatorPorts.h"

WindowPreparation::WindowPreparation (bool useSimulatedInstrument)
{
    AboutPanel::startDecodingBackground();
    startChoosingKitFontFamily();
    // The processor is the program's state, as a host builds it: nothing in it waits for
    // the message thread, which meanwhile opens the display.
    building = std::async (std::launch::async, [useSimulatedInstrument] {
        if (useSimulatedInstrument)
            SimulatorPorts::install();
        auto made = std::make_unique<PlugLTAudioProcessor>();
        if (useSimulatedInstrument)
            SimulatorPorts::openWhenNoDeviceOpen (made->getState());
        return made;
    });
}

std::unique_ptr<PlugLTAudioProcessor> WindowPreparation::takeProcessor()
{
    return building.get();
}

HelloWorldWindow::HelloWorldWindow (bool useSimulatedInstrument)
    : WindowPreparation (useSimulatedInstrument),
      juce::DocumentWindow ("Orvanne VX9 LT", juce::Colour (0xFF191919), 0, true),
      processor (takeProcessor())
{
    // The hub lays out text, so it waits for the fonts too.
    kitFontFamily();

    auto* hub = new MainComp (*processor);
    setContentOwned (hub, true);
    hub->setWindow (this);
    if (useSimulatedInstrument)
        SimulatorPorts::setTestDrive (std::make_shared<HubTestDrive> (*hub));
    setTitleBarHeight (0);
    setResizable (true, false);
    setVisible (true);
    setBounds (0, 0, 1024, 768);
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
