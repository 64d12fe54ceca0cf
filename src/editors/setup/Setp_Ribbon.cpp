#include "Setp_Ribbon.h"
#include "Multi_Ribbon.h"

#include "kit/KitFont.h"

const SetupBoxSpec Setp_Ribbon::sectionCountSpec = { "Number of Sections", 15, 0, 1, 340, 0, 0, 2, 0,
                                                     26, 36, 110, 40, true, false, 3, 4 };

Setp_Ribbon::Setp_Ribbon (MidiCntrState* s)
    : ControllerPage (s, RowClass::ribbon, sectionTable, (int) std::size (sectionTable), { 0, 0, 0 })
{
    // The page draws this caption itself, a pixel higher than the pattern's.
    addBox (sectionCountSpec, 0).hideLabel = true;
    updateBackground();
}

void Setp_Ribbon::placeOnFrame()
{
    setBounds (110, 160, pageWidth, pageHeight);
    for (int i = 0; i < rows.size(); ++i)
        if (auto* section = dynamic_cast<Multi_Ribbon*> (rows[i]))
            section->setRowBounds (firstSectionY + Multi_Ribbon::sectionHeight * i);
}

void Setp_Ribbon::refreshValues (int)
{
    refreshValues();
}

void Setp_Ribbon::refreshValues()
{
    sectionCount().loadFromSetup (0);
    const bool three = sectionCount().getValue() != 0;
    for (int i = 1; i < rows.size(); ++i)
        rows[i]->setVisible (three);
    for (auto* row : rows)
        row->refreshValues (0);
    repaint();
}

void Setp_Ribbon::boxBroadcast (int)
{
    auto& box = sectionCount();
    box.pending.clearQuick();
    box.storeToSetup (0);
    refreshValues();
}

void Setp_Ribbon::paintPanel (juce::Graphics& g)
{
    const auto& box = sectionCount();
    const auto b = box.getBounds();
    g.setColour (box.labelColour);
    g.setFont (kitFont (box.labelFontHeight * scale));
    g.drawText (box.getLabel(), b.getX() + b.getWidth() / 2 - 100, b.getY() - 17, 200, 12, juce::Justification::centred, false);
}
