#include "FavoriteCont.h"
#include "kit/KitFont.h"
#include "shell/PageParking.h"
#include "link/FavoritesFile.h"
#include "link/MidiCntrState.h"
#include "model/BigEndian.h"

FavoriteCont::FavoriteCont (MidiCntrState& s, int m) : state (s), mode (m)
{
    for (auto* b : { &closeButton, &recallButton, &assignButton })
        addAndMakeVisible (b);
    closeButton.setHomeBounds (912, 540, 60, 36);
    recallButton.setHomeBounds (700, 540, 90, 36);
    assignButton.setHomeBounds (800, 540, 90, 36);

    assignBox = std::make_unique<OrvCont> (&state);
    if (mode == 0)
        assignBox->setParameter (0, "Program Assign", 0, 8191, 2100);
    else
        assignBox->setParameter (93, "Multi Assign", 0, 8191, 2800);
    addChildComponent (*assignBox);

    loadFavorites();
}

FavoriteCont::~FavoriteCont()
{
    stopTimer();
}

void FavoriteCont::loadFavorites()
{
    block = FavoritesFile::loadFavoritesBlock();
}

bool FavoriteCont::saveFavorites() const
{
    return FavoritesFile::saveFavoritesBlock (block);
}

bool FavoriteCont::storeFavoriteSlot (int slot, int kind, int number)
{
    if (slot < 0 || slot >= numSlots)
        return false;
    auto* bytes = static_cast<juce::uint8*> (block.getData());
    BigEndian::write (bytes, block.getSize(), 3 * slot, 1, (juce::uint32) kind);
    BigEndian::write (bytes, block.getSize(), 3 * slot + 1, 2, (juce::uint32) number);
    return saveFavorites();
}

int FavoriteCont::getSlotKind (int slot) const
{
    if (slot < 0 || slot >= numSlots)
        return 0;
    return (int) BigEndian::read8 (static_cast<const juce::uint8*> (block.getData()), block.getSize(), 3 * slot);
}

int FavoriteCont::getSlotNumber (int slot) const
{
    if (slot < 0 || slot >= numSlots)
        return 0;
    return (int) BigEndian::read16 (static_cast<const juce::uint8*> (block.getData()), block.getSize(), 3 * slot + 1);
}

void FavoriteCont::openPopup (int width, int height)
{
    closeButton.setHomeBounds (912, 540, 60, 36);
    keepInFront (*this);
    setBounds (0, 0, width, height);
    setVisible (true);
}

void FavoriteCont::attachTo (juce::Component& browser, wynbutListener& buttonListener, juce::ChangeListener& boxListener)
{
    browser.addChildComponent (*this);
    closePopup();
    for (auto* b : { &closeButton, &recallButton, &assignButton })
        b->addListener (&buttonListener);
    assignBox->addChangeListener (&boxListener);
}

void FavoriteCont::closePopup()
{
    setVisible (false);
    setBounds (-100, -100, 0, 0);
}

FavoriteCont::Request FavoriteCont::buttonPressed (WynBut* source)
{
    Request r;
    r.slot = currentSlot;
    if (source == &closeButton)
    {
        closePopup();
        r.kind = Request::handled;
    }
    else if (source == &assignButton)
    {
        assignSlot = currentSlot;
        r.kind = Request::assign;
    }
    else if (source == &recallButton && getSlotNumber (currentSlot) > 0)
    {
        r.number = getSlotNumber (currentSlot);
        r.kind = getSlotKind (currentSlot) == mode ? Request::recallOwn : Request::recallOther;
    }
    return r;
}

int FavoriteCont::takeAssignment()
{
    for (auto event : assignBox->takePendingEvents())
    {
        if (ControlEvents::kindOf (event) == 19)
            return -1;
        if (ControlEvents::kindOf (event) == 17)
        {
            const int number = assignBox->getValue();
            storeFavoriteSlot (assignSlot, mode, number);
            return number;
        }
    }
    return -1;
}

void FavoriteCont::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF191919));
    g.setColour (juce::Colour (0xFFF0F0F0));
    g.setFont (kitFont (23.2f));
    g.drawText ("Favorites", 24, 0, 200, 30, juce::Justification::centredLeft, true);
    g.setColour (juce::Colour (0xFF858383));
    g.setFont (kitFont (15.0f));
    g.drawText ("To reassign favorite Program or Multi press and hold", 180, 0, 300, 30,
                juce::Justification::centredLeft, true);
    g.setColour (juce::Colour (0xFFCCCCCC));
    g.drawText ("Slot " + juce::String (currentSlot + 1) + ": " + juce::String (getSlotNumber (currentSlot)), 24, 40, 300, 20,
                juce::Justification::centredLeft, true);
}

void FavoriteCont::timerCallback()
{
    stopTimer();
    recallButton.notifyButtonListeners();
}
