/*
 * Runs the library manager's two pages and its window controls. Button presses and caption
 * commands end up in the same few methods, which swap the page, change the window or ask to be
 * closed. A page is destroyed before the other is built, and resized gives the new one its place.
 * The caption also serves as the key for the cached background, so it changes together with the
 * page.
 */
#include "Lib_Manager_Comp.h"
#include "Lib_Manager_Win.h"
#include "kit/PagePicture.h"
#include "link/PlugLTAudioProcessor.h"
#include "link/ProgramFolder.h"

Lib_Manager_Comp::Lib_Manager_Comp (PlugLTAudioProcessor* p) : processor (p)
{
    PagePicture::keep (*this);
    setOpaque (true);
    // The order must match ButtonIndex, since resized and the line that opens the first page pick
    // buttons by position.
    for (auto [caption, id] : { std::pair<const char*, int> { "DONE", doneId }, { "PRESET BANK", presetBankId }, { "LIBRARY", libraryId } })
    {
        auto* b = buttons.add (new LibBut (caption, id, 12.0f));
        addAndMakeVisible (b);
        b->addListener (this);
    }
    captionButtons = std::make_unique<WinMovCan> (false, false, false);
    addAndMakeVisible (*captionButtons);
    captionButtons->addWinToolListener (this);

    // This calls resized, which uses the caption button and all three page buttons, so they must
    // exist by now.
    setSize (500, 620);
    // Goes through the button's listeners, this component among them, so the first page opens by
    // the same route as a later switch.
    buttons[presetBankIndex]->notifyListeners();

    // The note player needs the processor's state; without a processor it stays null.
    if (processor != nullptr)
    {
        notePlayer = std::make_unique<KeyPlayClass> (processor->getState());
        addAndMakeVisible (*notePlayer);
        notePlayer->backgroundColour = juce::Colour (0x000A0A0A);
        notePlayer->textColour = juce::Colour (0xFFFFFFFF);
        notePlayer->setBounds (100, 4, 200, 20);
    }
}

// The page shown goes first, while the note player and the buttons still stand: its
// destructor writes its file.
Lib_Manager_Comp::~Lib_Manager_Comp()
{
    presetBankPage.reset();
    libraryPage.reset();
}

void Lib_Manager_Comp::libButtonClicked (LibBut*, int buttonId)
{
    switch (buttonId)
    {
        case doneId: askToClose(); break;
        case libraryId: showLibraryPage(); break;
        case presetBankId: showPresetBankPage(); break;
        default: break;
    }
}

void Lib_Manager_Comp::showLibraryPage()
{
    // The old page goes first, so its file is written before the new page is built.
    presetBankPage.reset();
    // Choosing the page already shown keeps it, with its selection, and only lays it out again.
    if (libraryPage == nullptr)
    {
        libraryPage = std::make_unique<LibClass> (ProgramFolder::getLibraryFile(), processor);
        addAndMakeVisible (*libraryPage);
        caption = "LIBRARY";
        repaint();
    }
    resized();
}

void Lib_Manager_Comp::showPresetBankPage()
{
    libraryPage.reset();
    if (presetBankPage == nullptr)
    {
        presetBankPage = std::make_unique<Plugin_Bank> (processor);
        addAndMakeVisible (*presetBankPage);
        caption = "PRESET BANK";
        repaint();
    }
    resized();
}

void Lib_Manager_Comp::askToClose()
{
    // The code is set before the broadcast so that a listener can read it. The message is
    // delivered asynchronously, so the click handler returns before the window is deleted.
    messageCode = closeCode;
    sendChangeMessage();
}

void Lib_Manager_Comp::windowToolCommand (int command)
{
    // Closing works without a window; the other two commands need one.
    if (command == WinMovCan::quitCode)
        askToClose();
    else if (command == WinMovCan::minimiseCode && window != nullptr)
        window->setMinimised (true);
    else if (command == WinMovCan::fullScreenCode && window != nullptr)
        window->setFullScreen (! window->isFullScreen());
}

void Lib_Manager_Comp::resized()
{
    const int w = getWidth(), h = getHeight();
    // Pages leave 50 above for the caption and page buttons and 42 below for DONE: at a height of
    // 620 a page gets 528.
    captionButtons->setBounds (w - 32, 6, 18, 22);
    if (presetBankPage != nullptr)
        presetBankPage->setBounds (0, 50, w, h - 92);
    if (libraryPage != nullptr)
        libraryPage->setBounds (0, 50, w, h - 92);
    buttons[presetBankIndex]->place (20, 22);
    buttons[libraryIndex]->place (130, 22);
    buttons[doneIndex]->place (w - 120, h - 40);
}

void Lib_Manager_Comp::paint (juce::Graphics& g)
{
    FaceKey key;
    key.add (caption);
    face.draw (g, getWidth(), getHeight(), key.value, [this] (juce::Graphics& fg) {
        fg.fillAll (juce::Colour (backgroundColour));
        fg.setColour (juce::Colour (stripColour));
        fg.fillRect (0, 4, getWidth(), 20);
        fg.setColour (juce::Colour (captionColour));
        fg.setFont (juce::Font (15.0f));
        fg.drawText ("VX9 LT CHANNELS ARRANGEMENTS: " + caption, 0, 4, getWidth(), 20, juce::Justification::centred, true);
    });
}

void Lib_Manager_Comp::mouseMove (const juce::MouseEvent& e)
{
    setMouseCursor (e.y < stripBottom ? juce::MouseCursor::DraggingHandCursor : juce::MouseCursor::NormalCursor);
}

void Lib_Manager_Comp::mouseDown (const juce::MouseEvent& e)
{
    pressX = e.x;
    pressY = e.y;
    dragging = e.y < stripBottom;
}

void Lib_Manager_Comp::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging || window == nullptr)
        return;
    dragX = e.x;
    dragY = e.y;
    // Mouse positions are relative to this component, which moves with the window. Pressed at x 50
    // and dragged to 60, a window at 200 goes to 210, and the pointer then reads 50 again, so
    // pressX stays valid for the whole drag.
    window->setTopLeftPosition (window->getX() - pressX + dragX, window->getY() - pressY + dragY);
}
