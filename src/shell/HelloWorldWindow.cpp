#include "HelloWorldWindow.h"
#include "AboutPanel.h"
#include "HubTestDrive.h"
#include "MainComp.h"
#include "kit/KitFont.h"
#include "sim/SimulatorPorts.h"

HelloWorldWindow::HelloWorldWindow (bool useSimulatedInstrument)
    : juce::DocumentWindow ("Orvanne VX9 LT", juce::Colour (0xFF191919), 0, true)
{
    // The splash's picture decodes and the installed fonts are read while the processor
    // loads its banks; the hub, which lays out text, waits for the fonts.
    AboutPanel::startDecodingBackground();
    startChoosingKitFontFamily();
    if (useSimulatedInstrument)
        SimulatorPorts::install();
    processor = std::make_unique<PlugLTAudioProcessor>();
    if (useSimulatedInstrument)
        SimulatorPorts::openWhenNoDeviceOpen (processor->getState());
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
