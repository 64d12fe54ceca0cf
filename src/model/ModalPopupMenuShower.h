#pragma once

#include "PopupMenuShower.h"

/** Shows the menu modally at the mouse position (message thread only). */
class ModalPopupMenuShower : public PopupMenuShower
{
public:
    int showAndWait (juce::PopupMenu& menu, juce::LookAndFeel& look) override;
};
