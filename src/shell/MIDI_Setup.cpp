/*
 * Shows the chosen MIDI ports and turns presses on its boxes and buttons into a code and a value
 * for its listeners; opening ports and closing the page are left to them. setDeviceLists supplies
 * the names, and choosePort lets the user pick one, stores its index and reports it. Positions are
 * written for an unshifted panel, and placePanel works out the shift that layout, painting and
 * hit-testing share.
 */
#include "MIDI_Setup.h"
#include "kit/KitFont.h"
#include "kit/PagePicture.h"
#include "link/MidiCntrState.h"
#include "model/ModalPopupMenuShower.h"
#include "model/ValueMenu.h"

MIDI_Setup::MIDI_Setup (MidiCntrState& s) : state (s)
{
    PagePicture::keep (*this);
    statusLabel = std::make_unique<WynLabel>();
    statusLabel->setup ("------", "Arial", 24.0f, (int) 0xFFFFFFFF, juce::Font::plain, juce::Justification::centred);
    addAndMakeVisible (*statusLabel);
    for (auto* b : { &okButton, &pollButton, &receiveButton, &transmitButton })
    {
        b->addListener (this);
        addAndMakeVisible (b);
    }
    transmitButton.setVisible (false);
    const std::pair<juce::Component*, int> boxes[] = { { &inputBox, inputBoxY }, { &outputBox, outputBoxY }, { &thirdBox, thirdBoxY } };
    for (auto [box, y] : boxes)
    {
        // The boxes only mark places for the menus; presses go to the page, which finds the box
        // from the coordinates.
        box->setInterceptsMouseClicks (false, false);
        box->setBounds (boxX, y, boxWidth, boxHeight);
        addChildComponent (box);
    }
}

void MIDI_Setup::setDeviceLists (const juce::StringArray& inputs, const juce::StringArray& outputs)
{
    // The selections keep their indexes. A StringArray gives an empty string for an index past its
    // end, so a selection beyond a shorter list is painted blank.
    inputNames = { "NONE" };
    inputNames.addArray (inputs);
    outputNames = { "NONE" };
    outputNames.addArray (outputs);
}

void MIDI_Setup::placePanel (int top, int width, int height)
{
    setBounds (0, top, width, height);
    // Needed before the placing below: a width of 1028 or less gives 0, and 1228 gives 100.
    shift = panelShift (width);
    statusLabel->setBounds (214 + shift, 130, 600, 40);
    okButton.setHomeBounds (684 + shift, 480, 100, 36);
    pollButton.setHomeBounds (534 + shift, 480, 100, 36);
    pollButton.setVisible (false);
    receiveButton.setHomeBounds (234 + shift, 480, 140, 36);
    transmitButton.setHomeBounds (394 + shift, 480, 140, 36);
    // x is set from the fixed boxX and not added to, so repeated calls do not pile up the shift; y
    // stays as the constructor set it.
    for (auto* box : { &inputBox, &outputBox, &thirdBox })
        box->setTopLeftPosition (boxX + shift, box->getY());
    setVisible (true);
}

void MIDI_Setup::setStatusText (const juce::String& text)
{
    statusLabel->setText (text);
}

void MIDI_Setup::notifyListeners (int code, int value)
{
    // A listener may delete the page while it is being told, and the check then ends the round.
    // Callers therefore notify as their last act and touch no member afterwards.
    juce::Component::SafePointer<MIDI_Setup> self (this);
    listeners.callWhile ([&self] { return self != nullptr; },
                         [code, value] (MIDI_SetupListener& l) { l.midiSetupChanged (code, value); });
}

void MIDI_Setup::buttonClicked (WynBut* source, int)
{
    // Buttons carry no value of their own, so 0 goes with their codes.
    if (source == &okButton)
        notifyListeners (203, 0);
    else if (source == &pollButton)
        notifyListeners (201, 0);
    else if (source == &receiveButton)
        notifyListeners (2012, 0);
    else if (source == &transmitButton)
        notifyListeners (2013, 0);
}

int MIDI_Setup::listCodeAt (int x, int y)
{
    // The edges themselves do not count: x must be 235 to 783, and for the input box y must be 221
    // to 259. A press at (300, 240) gives 300.
    if (x <= 234 || x >= 784)
        return 0;
    if (y > inputBoxY && y < inputBoxY + boxHeight)
        return inputListCode;
    if (y > thirdBoxY && y < thirdBoxY + boxHeight)
        return thirdListCode;
    if (y > outputBoxY && y < outputBoxY + boxHeight)
        return outputListCode;
    return 0;
}

void MIDI_Setup::mouseDown (const juce::MouseEvent& e)
{
    // The shift is taken off first: with a shift of 100, a press at x 400 is tested as 300.
    if (const int code = listCodeAt (e.x - shift, e.y); code != 0)
        choosePort (code);
}

void MIDI_Setup::choosePort (int code)
{
    // The third list offers the input names too, but keeps a selection of its own.
    const auto& names = code == outputListCode ? outputNames : inputNames;
    // With only "NONE" in the list there is nothing to choose.
    if (names.size() < 2)
        return;
    const int current = code == inputListCode ? inputSelection : code == thirdListCode ? thirdSelection : outputSelection;
    juce::PopupMenu menu;
    // Ids are one above the indexes because 0 means no choice: entry 2 has id 3, and chosen - 1
    // leads back to it.
    for (int i = 0; i < names.size(); ++i)
        menu.addItem (i + 1, names[i], true, i == current);

    const auto look = makePopupMenuLook();
    ModalPopupMenuShower screen (code == inputListCode ? &inputBox : code == thirdListCode ? &thirdBox : &outputBox);
    // A shower set from outside takes the place of the one on screen. The cast gives both branches
    // the same type, so a reference can bind to either.
    auto& shower = menuShower != nullptr ? *menuShower : static_cast<PopupMenuShower&> (screen);
    const int chosen = shower.showAndWait (menu, *look);
    if (chosen < 1 || chosen > names.size())
        return;
    const int index = chosen - 1;
    if (code == inputListCode)
        inputSelection = index;
    else if (code == thirdListCode)
        thirdSelection = index;
    else
        outputSelection = index;
    // Asked for before the listeners are told, as the page may be gone after that. Choosing the
    // current entry again is reported too.
    repaint();
    notifyListeners (code, index);
}

void MIDI_Setup::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0x66000000));
    // From here on the drawing uses the unshifted coordinates that listCodeAt tests.
    g.setOrigin (shift, 0);
    const juce::Rectangle<float> panel (214.0f, 120.0f, 600.0f, 425.0f);
    g.setColour (juce::Colour (0xDD15222A));
    g.fillRoundedRectangle (panel, 10.0f);
    g.setColour (juce::Colour (0xDD457089));
    g.drawRoundedRectangle (panel, 10.0f, 3.0f);

    g.setFont (kitFont (18.0f));
    g.setColour (juce::Colour (0xFFF3F3F3));
    g.drawSingleLineText ("MIDI In Port", boxX, 214);
    g.drawSingleLineText ("MIDI Out Port", boxX, 304);

    paintDeviceBox (g, inputBoxY, inputNames[inputSelection], inputOpen);
    paintDeviceBox (g, outputBoxY, outputNames[outputSelection], outputOpen);
}

void MIDI_Setup::paintDeviceBox (juce::Graphics& g, int y, const juce::String& name, bool open) const
{
    g.setColour (juce::Colour (0xFF282626));
    g.fillRect (boxX, y, boxWidth, boxHeight);
    g.setColour (juce::Colour (0xFFFBFFFF));
    g.drawRect (boxX, y, boxWidth, boxHeight, 1);
    g.setColour (juce::Colours::white);
    g.setFont (kitFont (18.0f));
    g.drawText (name, boxX + 10, y, boxWidth, boxHeight, juce::Justification::centredLeft, true);

    // For the input box at y 220 the lamp spans x 744 to 776 and y 230 to 246, inside the box's
    // right end at 784.
    const auto lamp = lampArea (y).toFloat();
    const juce::Colour dark (0xFF432D24);
    // An open port has a red lamp with a dark rim, a closed one a dark lamp with a black rim.
    g.setColour (open ? juce::Colour (0xFFFF0000) : dark);
    g.fillRoundedRectangle (lamp, 4.0f);
    g.setColour (open ? dark : juce::Colour (0xFF000000));
    g.drawRoundedRectangle (lamp, 4.0f, 1.0f);
}
