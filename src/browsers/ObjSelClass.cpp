/*
 * Fills the shared selector frame with one bank of objects, which each derived selector names
 * through a function on the state.
 */
#include "ObjSelClass.h"
#include "link/MidiCntrState.h"

SelectorLayout ObjSelClass::objectLayout (int pageId, juce::Point<int> displayAt, juce::Rectangle<int> parkedAt, bool listed)
{
    // An unlisted member gets a list area of zero width and height.
    return { pageId,
             950,
             598,
             LCD_Comp::smallStyle,
             216,
             48,
             displayAt,
             320,
             84,
             { 30, 132, listed ? 274 : 0, listed ? 476 : 0 },
             { 654, 30 },
             { 784, 28, 46, 36, 44, 34, { 654, 136 }, { 714, 136 }, 40, 34 },
             parkedAt,
             true };
}

ObjSelClass::ObjSelClass (MidiCntrState& s, const SelectorLayout& l, int type, BankOf bank)
    : SelectorFrame (s, l), memberType (type), bankOf (bank)
{
    // The order of these calls sets the positions that okIndex, factoryIndex and allIndex refer
    // to.
    addCommandButton ("OK", 0, { 820, 518, 60, 20 });
    addFilterButton ({}, 0, { 426, 28, 54, 34 });
    addFilterButton ("ALL", 200, { 370, 136, 54, 34 });
}

void ObjSelClass::initGrid()
{
    // Written even for a member without a bank, which then keeps its grid as it was.
    objectType = memberType;
    if (bankOf == nullptr)
        return;
    // The bank is looked up at each call, not stored at construction.
    replaceGrid (*bankOf (state));
    buildGridPage();
}

void ObjSelClass::buildGridPage()
{
    for (auto* button : filterButtons)
        button->setVisible (true);
    display->setContent (0, 0, 0, "Nam", {}, {}, {});
    display->setPositionAndScale (0, 0, 1.0f);
    display->setVisible (true);
}

void ObjSelClass::commandClicked (int index)
{
    if (index == okIndex)
        postOwnEvent();
}
