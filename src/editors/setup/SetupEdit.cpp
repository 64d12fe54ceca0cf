#include "SetupEdit.h"
#include "shell/PageId.h"
#include "shell/PageButtons.h"
#include "link/MidiCntrState.h"

SetupEdit::SetupEdit (MidiCntrState& s) : state (s)
{
    setOpaque (true);
    closeButton = &addCommandButton (*this, buttons, *this, "CLOSE", 1111, { 883, 470, 60, 36 });
    writeButton = &addCommandButton (*this, buttons, *this, "WRITE", 969, { 140, 14, 100, 38 });
    importButton = &addCommandButton (*this, buttons, *this, "IMPORT ZONE", 968, { 580, 14, 100, 38 });
    // Until the setup pages are built: one button asks for the chooser over a zone value.
    valueButton = &addCommandButton (*this, buttons, *this, "VALUE", 0, { 690, 14, 100, 38 });

    lcd = std::make_unique<LCD_Comp> (1, 212, 103);
    lcd->setContent (0, 0, 0, "Nam", {}, {}, {});
    lcd->setPositionAndScale (14, 14, 1.0f);
    addAndMakeVisible (*lcd);

    requestingBox = std::make_unique<OrvCont> (&state);
    requestingBox->setParameter (2, "Zone Status", 0, 6, 0);
    requestingBox->setAddress (5, 43, 0, 0, 0, 0, 0);
    addChildComponent (*requestingBox);

    state.model.multiEdit->addChangeListener (this);
}

SetupEdit::~SetupEdit()
{
    state.model.multiEdit->removeChangeListener (this);
}

void SetupEdit::showAt (int number, int x, int y, int width, int height)
{
    makePageCurrent (state, 114);
    currentZone = 0;
    lcd->moveFromHome (280, 0);
    const auto& multi = *state.model.multiEdit;
    juce::String name;
    {
        const juce::ScopedLock sl (multi.getLock());
        name = multi.getCommon().getName();
    }
    lcd->setContent (number, multi.getCommonByte53(), 0, name, {}, {}, {});
    open = true;
    setVisible (true);
    setBounds (x + (width - panelWidth) / 2, y + (height - panelHeight) / 2, panelWidth, panelHeight);
    repaint();
}

void SetupEdit::hideEditor()
{
    parking.park (*this);
    open = false;
}

void SetupEdit::restore()
{
    parking.restore (*this);
    open = true;
    setVisible (true);
}

void SetupEdit::setupPartReceived()
{
    auto& multi = *state.model.multiEdit;
    if (multi.getChangeCode() >= 16 || ! multi.getReorderedFlag (currentZone))
        return;
    multi.clearReorderedFlag (currentZone);
    juce::MemoryBlock zone;
    multi.getZoneData (currentZone, zone);
    state.sendSetupZone (currentZone, zone);
}

void SetupEdit::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == state.model.multiEdit.get())
        setupPartReceived();
}

void SetupEdit::buttonClicked (WynBut* source, int)
{
    const int multi = state.getCurrentMulti();
    if (source == closeButton)
        postEvent (ControlEvents::make (13, 0, 0, 0, 0));
    else if (source == writeButton)
        postEvent (ControlEvents::makeValueEvent (20, 0, 114, 0, multi));
    else if (source == importButton)
        postEvent (ControlEvents::makeValueEvent (22, 0, 114, currentZone, multi));
    else if (source == valueButton)
        postEvent (ControlEvents::makeChooserRequest (requestingBox->getAddress().paramId, currentZone));
}

void SetupEdit::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF191919));
    state.frameLook.drawFramedPanel (g, getWidth(), getHeight(), juce::Colour (0x44000000));
    drawButtonShadows (g, buttons);
}

void SetupEdit::resized()
{
    closeButton->setHomeBounds (getWidth() - 67, getHeight() - 46, 60, 36);
}
