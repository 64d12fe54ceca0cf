#include "HelloWorldWindow.h"
#include "AboutPanel.h"
#include "HubTestDrive.h"
#include "MainComp.h"
#include "WindowFit.h"
#include "WindowSizeHints.h"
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
    // At the top-left of the primary display's usable area (no taskbar or panel over it),
    // and never larger than that area, nor its minimum.
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    const auto fit = WindowFit::forUsableArea (display != nullptr ? display->userArea : juce::Rectangle<int>());
    setResizeLimits (fit.getWidth(), fit.getHeight(), 32768, 32768);
    setVisible (true);
    setBounds (fit);
    // Bounds the window had already make no move or resize, which would tell it.
    WindowSizeHints::tellMinimum (*this);
    // The splash is painted on the message loop's first turn, not at the display's next
    // frame tick, up to a frame later. Where a window manager maps the window later, the
    // display asks for the paint again when it does. The framework's first paint sends the
    // window's bounds again, and with them size hints without the minimum: told once more.
    juce::MessageManager::callAsync ([hub = juce::Component::SafePointer<MainComp> (hub),
                                      window = juce::Component::SafePointer<HelloWorldWindow> (this)] {
        if (hub != nullptr)
            hub->paintNow();
        if (window != nullptr)
            WindowSizeHints::tellMinimum (*window);
    });
}

HelloWorldWindow::~HelloWorldWindow()
{
    // The hub still uses the link while it goes, so it goes before the processor.
    clearContentComponent();
    processor.reset();
    SimulatorPorts::remove();
}

void HelloWorldWindow::moved()
{
    juce::DocumentWindow::moved();
    WindowSizeHints::tellMinimum (*this);
}

void HelloWorldWindow::resized()
{
    juce::DocumentWindow::resized();
    WindowSizeHints::tellMinimum (*this);
}

void HelloWorldWindow::closeButtonPressed()
{
    if (auto* app = juce::JUCEApplicationBase::getInstance())
        app->systemRequestedQuit();
}
