#include "PrgSelClass.h"
#include "shell/PageId.h"
#include "shell/PageButtons.h"
#include "link/PlugLTAudioProcessor.h"

PrgSelClass::PrgSelClass (PlugLTAudioProcessor& p) : processor (p)
{
    setOpaque (true);
    lcd = std::make_unique<LCD_Comp> (0, 280, 150);
    lcd->setPositionAndScale (50, 34, 1.0f);
    addAndMakeVisible (*lcd);
    editButton = &addCommandButton (*this, buttons, *this, "EDIT", 0, { 516, 190, 86, 36 });
    infoButton = &addCommandButton (*this, buttons, *this, "INFO", 78, { 618, 190, 86, 36 });
    closeButton = &addCommandButton (*this, buttons, *this, "CLOSE", 1111, { 500, 530, 86, 36 });
}

PrgSelClass::~PrgSelClass()
{
    stopTimer();
}

void PrgSelClass::showAt (int ch, int x, int y, int width, int height)
{
    channel = ch;
    open = true;
    keepInFront (*this);
    setVisible (true);
    makePageCurrent (processor.getState(), 122);
    setBounds (x, y, width, height);
}

void PrgSelClass::hideSelector()
{
    parking.park (*this);
    open = false;
}

void PrgSelClass::showChannelProgram (int ch, int program)
{
    if (ch != channel)
        return;
    const auto& programs = *processor.getState().model.programBank;
    const int category = programs.bank.getCategoryByte (program);
    lcd->setContent (program, category, programs.bank.getSubCategoryByte (program), programs.getName (program),
                     programCategoryName (category), "Ch. " + juce::String (ch + 1), programs.getEngineName (program));
    shownProgram = program;
    repaint();
}

void PrgSelClass::scheduleRefresh (int ch, int program)
{
    refreshChannel = ch;
    refreshProgram = program;
    startTimer (50);
}

void PrgSelClass::timerCallback()
{
    stopTimer();
    showChannelProgram (refreshChannel, refreshProgram);
}

void PrgSelClass::parameterChanged (int row, int value)
{
    const auto& map = processor.getState().controlMap;
    if (map.getChannel (row) == channel && map.getSendKind (row) == 2)
        scheduleRefresh (channel, value);
}

void PrgSelClass::buttonClicked (WynBut* source, int)
{
    const int kind = source == closeButton ? 13 : source == editButton ? 15 : source == infoButton ? 16 : 0;
    if (kind == 0)
        return;
    const auto event = ControlEvents::makeValueEvent (kind, 0, kind == 13 ? 0 : 11, channel, 0);
    listeners.call ([event] (PrgSelListener& l) { l.programPageEvent (event); });
}

void PrgSelClass::paint (juce::Graphics& g)
{
    if (! open)
        return;
    g.fillAll (juce::Colour (0xFF131313));
    processor.getState().frameLook.drawDarkFramedPanel (g, 0, 0, getWidth(), getHeight());
    drawButtonShadows (g, buttons);
}
