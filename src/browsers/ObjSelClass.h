#pragma once

#include "SelectorFrame.h"

/** The object selectors' common part: a 950 x 598 panel with the bank's list, a small
    display that shows "Nam" after each open, OK, and the factory and ALL filters. The
    list's events carry the object type as group; OK posts 13. */
class ObjSelClass : public SelectorFrame
{
public:
    using BankOf = const ObjBank* (*) (const MidiCntrState&);

    /** A bank of null: the member lists nothing. */
    ObjSelClass (MidiCntrState& state, const SelectorLayout& layout, int memberType, BankOf bankOf);

    /** Writes the object type and builds a new list on the bank, then the list page. */
    void initGrid();
    bool hasList() const { return bankOf != nullptr; }

    /** The row of the member table of an object selector. */
    static SelectorLayout objectLayout (int pageId, juce::Point<int> displayAt, juce::Rectangle<int> parkedAt, bool listed);

    const int memberType;
    // Indexes into the command and filter lists.
    static constexpr int okIndex = 0, factoryIndex = 0, allIndex = 1;

protected:
    void commandClicked (int index) override;

private:
    void buildGridPage();

    BankOf bankOf;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjSelClass)
};
