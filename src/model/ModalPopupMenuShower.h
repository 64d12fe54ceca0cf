#pragma once

#include "PopupMenuShower.h"

/** Shows the menu modally (message thread only): at the target component when one is
    given, otherwise at the mouse position. */
class ModalPopupMenuShower : public PopupMenuShower
{
public:
    /** The target is not owned; it must outlive the call of showAndWait. */
    explicit ModalPopupMenuShower (juce::Component* target = nullptr) : target (target) {}

    int showAndWait (juce::PopupMenu& menu, juce::LookAndFeel& look) override;

private:
    juce::Component* target;
};
