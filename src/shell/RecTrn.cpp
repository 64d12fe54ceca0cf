#include "RecTrn.h"
#include "MIDI_Setup.h"
#include "kit/PageButtons.h"
#include "link/MidiCntrState.h"
#include "kit/FeelAndLook.h"

RecTrn::RecTrn (MidiCntrState& s) : state (s)
{
    closeButton = &addCommandButton (*this, buttons, *this, "CLOSE", 1111, { 660, 240, 100, 30 }, 16.0f);
    addCommandButton (*this, buttons, *this, "All Objects", 999, { 120, 40, 140, 30 }, 16.0f);
    addCommandButton (*this, buttons, *this, "Programs", 138, { 120, 90, 140, 30 }, 16.0f);
    addCommandButton (*this, buttons, *this, "Multi", 155, { 120, 140, 140, 30 }, 16.0f);
    addCommandButton (*this, buttons, *this, "FX Chains", 156, { 120, 190, 140, 30 }, 16.0f);
    addCommandButton (*this, buttons, *this, "Key Maps", 133, { 120, 240, 140, 30 }, 16.0f);
    setOpaque (true);
    setWantsKeyboardFocus (true);
}

RecTrn::~RecTrn()
{
    stopTimer();
    if (panel != nullptr)
        closeTransferPanel();
}

void RecTrn::showPanel (int m, int width, int height)
{
    mode = m;
    placeAt (width, height);
    setVisible (true);
    if (isShowing())
        grabKeyboardFocus();
}

void RecTrn::placeAt (int width, int height)
{
    setBounds (0, 64, width, height);
    const int newShift = MIDI_Setup::panelShift (width);
    for (auto* button : buttons)
        button->setPosition (button->getHomeBounds().getX() + newShift - shift, button->getHomeBounds().getY());
    shift = newShift;
    if (panel != nullptr)
    {
        panel->setBounds (getLocalBounds());
        panel->shiftControls (shift);
    }
}

bool RecTrn::keyPressed (const juce::KeyPress& key)
{
    if (! key.isKeyCode (juce::KeyPress::escapeKey) || panel != nullptr)
        return false;
    closeButton->notifyButtonListeners();
    return true;
}

void RecTrn::buttonClicked (WynBut* source, int buttonId)
{
    if (panel != nullptr && source == &panel->cancelButton)
    {
        // The panel has ended its run already; what arrives in the 200 ms changes nothing.
        if (state.transferRouting)
            startTimer (closeDelayMs);
        return;
    }
    if (source == closeButton)
    {
        resultCode = 1111;
        sendChangeMessage();
        return;
    }
    openTransferPanel (buttonId, mode);
}

void RecTrn::openTransferPanel (int type, int m)
{
    if (panel != nullptr)
        return;
    panel = std::make_unique<ProgBar> (state, getWidth(), getHeight());
    panel->shiftControls (shift);
    addAndMakeVisible (*panel);
    state.transferRouting = true;
    panel->setAlwaysOnTop (true);
    panel->setFillWidth (1);
    panel->cancelButton.addListener (this);
    // Nothing else in the window, the bar's quit included, takes input while it runs. An end
    // that does not come from the window (a termination signal, the session's end) closes
    // this dialog, which ends the run as CANCEL does; what came in is written with the caches.
    panel->enterModalState (true);
    panel->startTransfer (type, m, false);
    closeButton->setVisible (false);
}

void RecTrn::timerCallback()
{
    stopTimer();
    closeTransferPanel();
}

void RecTrn::closeTransferPanel()
{
    state.transferRouting = false;
    closeButton->setVisible (true);
    if (panel == nullptr)
        return;
    panel->exitModalState (0);
    removeChildComponent (panel.get());
    panel.reset();
}

juce::Rectangle<int> RecTrn::backdropArea (int width)
{
    // The buttons and the transfer panel's controls lie within x 120-840 and y 40-370.
    return { 50, 10, juce::jmax (840, width - 100), 400 };
}

void RecTrn::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (backgroundColour));
    const auto area = backdropArea (getWidth());
    state.frameLook.drawDarkFramedPanel (g, area.getX(), area.getY(), area.getWidth(), area.getHeight());
}
