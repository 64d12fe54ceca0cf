#include "Lib_Manager_Comp.h"
#include "link/PlugLTAudioProcessor.h"
#include "link/ProgramFolder.h"

Lib_Manager_Comp::Lib_Manager_Comp (PlugLTAudioProcessor& p) : processor (p)
{
    doneButton.addListener (this);
    addAndMakeVisible (doneButton);
    captionButtons = std::make_unique<WinMovCan> (false, false, false);
    captionButtons->addWinToolListener (this);
    addAndMakeVisible (*captionButtons);
    notePlayer = std::make_unique<KeyPlayClass> (processor.getState());
    notePlayer->backgroundColour = juce::Colour (0x000A0A0A);
    notePlayer->textColour = juce::Colour (0xFFFFFFFF);
    notePlayer->setBounds (100, 4, 200, 20);
    addAndMakeVisible (*notePlayer);
    libraryButton.addListener (this);
    addAndMakeVisible (libraryButton);
}

void Lib_Manager_Comp::libButtonClicked (LibBut*, int buttonId)
{
    if (buttonId == 1217)
        showLibraryPage();
}

void Lib_Manager_Comp::showLibraryPage()
{
    if (libraryPage == nullptr)
    {
        libraryPage = std::make_unique<LibClass> (ProgramFolder::getLibraryFile(), &processor);
        addAndMakeVisible (*libraryPage);
        caption = "LIBRARY";
        repaint();
    }
    resized();
}

void Lib_Manager_Comp::askToClose()
{
    messageCode = 1113;
    sendChangeMessage();
}

void Lib_Manager_Comp::buttonClicked (WynBut* source, int)
{
    if (source == &doneButton)
        askToClose();
}

void Lib_Manager_Comp::windowToolCommand (int command)
{
    auto* window = dynamic_cast<juce::DocumentWindow*> (getTopLevelComponent());
    if (command == 'z')
        askToClose();
    else if (command == 'x' && window != nullptr)
        window->setMinimised (true);
    else if (command == 'y' && window != nullptr)
        window->setFullScreen (! window->isFullScreen());
}

void Lib_Manager_Comp::resized()
{
    doneButton.setHomeBounds (getWidth() - 120, getHeight() - 40, 100, 30);
    captionButtons->setBounds (getWidth() - 30, 4, 17, 30);
    libraryButton.place (130, 22);
    if (libraryPage != nullptr)
        libraryPage->setBounds (0, 50, getWidth(), getHeight() - 92);
}

void Lib_Manager_Comp::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF191919));
    processor.getState().frameLook.drawFramedPanel (g, getWidth(), getHeight(), juce::Colour (0xFF000000));
    g.setColour (juce::Colour (0xFF0A0A0A));
    g.fillRect (0, 4, getWidth(), 20);
    g.setColour (juce::Colour (0xFFEDE9E9));
    g.setFont (juce::Font (15.0f));
    g.drawText ("VX9 LT CHANNELS ARRANGEMENTS: " + caption, 0, 4, getWidth(), 20, juce::Justification::centred, true);
    doneButton.drawDropShadow (g, 0, 0, 2.0f, 3.0f);
}
