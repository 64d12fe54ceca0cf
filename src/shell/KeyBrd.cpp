/*
 * Builds the drawer's controls once, then turns their change messages, clicks and drags into calls
 * on the shared MidiCntrState. Octave, channel and touch mode live in that state, and the captions
 * here are rewritten after a change. A change on the octave strip runs setOctave and then
 * allNotesOff, while one from the channel label opens the menu of chooseChannel. The mouse
 * handlers slide the whole drawer up and down by its header band and broadcast when the hold ends.
 */
#include "KeyBrd.h"
#include "link/MidiCntrState.h"
#include "model/ModalPopupMenuShower.h"
#include "model/ValueMenu.h"

namespace
{
// Each key's x in the drawer, by semitone; the second octave lies 420 pixels on.
constexpr int drawerKeyX[12] = { 130, 162, 190, 239, 250, 310, 343, 370, 411, 430, 477, 490 };
// Semitones 1, 3, 6, 8 and 10 are black, so index 0 of each octave is a C.
constexpr bool drawerKeyIsBlack[12] = { false, true, false, true, false, false, true, false, true, false, true, false };

juce::String touchCaption (bool on)
{
    return on ? "Touch Mode ON" : "Touch Mode OFF";
}
} // namespace

int KeyBrd::keyX (int index)
{
    // Indexes outside the two octaves are clamped, so 30 is treated as 23, the last key.
    const int i = juce::jlimit (0, 23, index);
    // Index 13 is semitone 1 of the second octave: 162 + 420 = 582.
    return drawerKeyX[i % 12] + 420 * (i / 12);
}

bool KeyBrd::isBlackKey (int index)
{
    return drawerKeyIsBlack[juce::jlimit (0, 23, index) % 12];
}

KeyBrd::KeyBrd (MidiCntrState& s) : state (s)
{
    // An opaque component must cover its whole area itself; paint does so by filling with a colour
    // of full alpha.
    setOpaque (true);

    headerBand = std::make_unique<i_Image> (i_Image::headerBand);
    headerBand->setBounds (0, 0, 1024, 51);
    // The band covers the drawer's top and would take the presses there, so the drawer listens to
    // it and gets them in its own mouse handlers.
    headerBand->addMouseListener (this, false);
    addAndMakeVisible (*headerBand);
    sidePanel = std::make_unique<i_Image> (i_Image::sidePanel);
    sidePanel->setBounds (0, 51, 129, 400);
    addAndMakeVisible (*sidePanel);

    for (int i = 0; i < 24; ++i)
    {
        auto& key = keys[(size_t) i];
        key = std::make_unique<PianoKey> (&state);
        key->setup (isBlackKey (i) ? PianoKey::black : PianoKey::white, i, keyX (i), keyTop);
        addAndMakeVisible (*key);
    }
    // Black keys lie over the white ones.
    for (auto& key : keys)
        if (key->getType() == PianoKey::black)
            key->toFront (false);

    octaveStrip = std::make_unique<OctaveKeyClass>();
    octaveStrip->setScale (1.2f);
    octaveStrip->addChangeListener (this);
    addAndMakeVisible (*octaveStrip);

    pitchWheel = std::make_unique<WheelCnt> (64, true);
    pitchWheel->setBoundsF (12.0f, 160.0f, 44.0f, 200.0f);
    addAndMakeVisible (*pitchWheel);
    modWheel = std::make_unique<WheelCnt> (0, false);
    modWheel->setBoundsF (76.0f, 160.0f, 44.0f, 200.0f);
    addAndMakeVisible (*modWheel);

    for (int j = 0; j < 14; ++j)
    {
        auto& label = noteLabels[(size_t) j];
        label = std::make_unique<WynLabel>();
        label->setup ({}, "Arial", 9.0f, (int) 0xFFBBBBBB, juce::Font::bold, juce::Justification::centred);
        // One label per white key, 60 pixels apart: label 7 stands at 130 + 420 = 550, the x of
        // the second octave's C.
        label->setBounds (130 + 60 * j, 51, 60, 10);
        addAndMakeVisible (*label);
    }

    channelLabel = std::make_unique<WynLabel>();
    channelLabel->setup ({}, "Arial", 14.0f, (int) 0xFFFFFFFF, juce::Font::plain, juce::Justification::centred);
    channelLabel->setStatusColours();
    channelLabel->setBounds (878, 20, 84, 24);
    channelLabel->addChangeListener (this);
    addAndMakeVisible (*channelLabel);
    showCurrentChannel();

    touchButton = std::make_unique<WynBut> (touchCaption (state.keyboardTouchMode), 1, false, 12.0f, 20);
    touchButton->setHomeBounds (8, 70, 106, 22);
    touchButton->addListener (this);
    addAndMakeVisible (*touchButton);

    // Comes last because it writes to the strip and the note labels, which must exist by then. It
    // also replaces the octave the state held before.
    setOctave (3);
}

KeyBrd::~KeyBrd() = default;

void KeyBrd::setOctave (int octave)
{
    state.keyboardOctave = octave;
    // The strip takes a note number: octave 3 becomes note 36.
    octaveStrip->setNote (12 * octave);
    static const char* const letters[7] = { "C-", "D-", "E-", "F-", "G-", "A-", "B-" };
    // The octave number goes up after seven letters: from octave 3 the labels run C-3 to B-3, then
    // C-4 to B-4.
    for (int j = 0; j < 14; ++j)
        noteLabels[(size_t) j]->setText (letters[j % 7] + juce::String (octave + j / 7));
}

void KeyBrd::allNotesOff()
{
    for (int note = 0; note < 128; ++note)
        state.sendNoteOff (state.currentChannel, note);
}

void KeyBrd::showCurrentChannel()
{
    channelLabel->setText ("Channel  " + juce::String (state.currentChannel));
}

void KeyBrd::chooseChannel()
{
    ModalPopupMenuShower shower (channelLabel.get());
    chooseChannel (shower);
}

void KeyBrd::chooseChannel (PopupMenuShower& shower)
{
    juce::PopupMenu menu;
    for (int n = 1; n <= 16; ++n)
        menu.addItem (n, "Channel " + juce::String (n));
    // Held in a local so that the look outlives the menu, which uses it by reference.
    const auto look = makePopupMenuLook();
    const int chosen = shower.showAndWait (menu, *look);
    // A menu closed without a choice gives 0 in JUCE, which is why the ids start at 1; channel and
    // caption then stay as they were.
    if (chosen < 1 || chosen > 16)
        return;
    // selectChannel counts from 0 while the captions count from 1: "Channel 5" passes 4.
    state.selectChannel (chosen - 1);
    channelLabel->setText ("Channel  " + juce::String (chosen));
}

void KeyBrd::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == octaveStrip.get())
    {
        setOctave (octaveStrip->octave);
        // The sweep goes through all 128 notes, so notes begun under the previous octave are ended
        // too, on the current channel.
        allNotesOff();
    }
    else if (source == channelLabel.get())
    {
        chooseChannel();
    }
}

void KeyBrd::buttonClicked (WynBut* button, int)
{
    if (button != touchButton.get())
        return;
    state.keyboardTouchMode = ! state.keyboardTouchMode;
    touchButton->text = touchCaption (state.keyboardTouchMode);
    // The caption is assigned straight to a member, so the redraw has to be asked for.
    touchButton->repaint();
}

bool KeyBrd::isGripPoint (int x, int y) const
{
    const bool overStrip = x >= octaveStrip->getX() && x < octaveStrip->getRight();
    // The grip ends at y 45, a little above the band's lower edge at 51, and leaves out the
    // strip's columns so that the strip can be used without moving the drawer.
    return y <= 45 && ! overStrip;
}

void KeyBrd::mouseDown (const juce::MouseEvent& e)
{
    // The event may come from the drawer or from the band, so its position is converted to the
    // drawer's space first.
    const auto p = e.getEventRelativeTo (this).getPosition();
    if (! isGripPoint (p.x, p.y))
        return;
    dragging = true;
    dragStartY = p.y;
}

void KeyBrd::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging)
        return;
    const int y = e.getEventRelativeTo (this).y;
    // y is measured in the drawer, which moves along, so the difference is only what is still to
    // be moved. Held at 20 with the top at 400, a pointer at 50 gives 50 - 20 + 400 = 430. Each
    // move also runs moved(), which refreshes the channel caption.
    setTopLeftPosition (getX(), y - dragStartY + getY());
}

void KeyBrd::mouseUp (const juce::MouseEvent&)
{
    if (! dragging)
        return;
    // Set before the broadcast, since change messages arrive later and listeners read the code
    // then. A press and release without movement is announced as well.
    releaseCode = gripDrawerReleaseCode;
    dragging = false;
    sendChangeMessage();
}

void KeyBrd::mouseMove (const juce::MouseEvent& e)
{
    const auto p = e.getEventRelativeTo (this).getPosition();
    const auto cursor = isGripPoint (p.x, p.y) ? juce::MouseCursor::DraggingHandCursor : juce::MouseCursor::NormalCursor;
    setMouseCursor (cursor);
    // The band lies under the pointer here, so it needs the same cursor as the drawer.
    headerBand->setMouseCursor (cursor);
}

void KeyBrd::resized()
{
    // No wider than the drawer: a band past its edge would run out of the page.
    headerBand->setBounds (0, 0, getWidth(), 51);
}

void KeyBrd::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (fillColour));
    // The note labels stand on black.
    g.setColour (juce::Colours::black);
    g.fillRect (130, 51, 60 * 14, 10);
}
