#pragma once

#include "PopupMenuShower.h"

/** Shows the menu on the screen (message thread only): at the target component when one
    is given, otherwise at the mouse position; modally, or with the framework's
    asynchronous call. */
class ModalPopupMenuShower : public PopupMenuShower
{
public:
    /** The target is not owned; it must outlive the call of showAndWait, and the menu of
        showAsync (the framework dismisses a menu whose target goes away). */
    explicit ModalPopupMenuShower (juce::Component* target = nullptr) : target (target) {}

    int showAndWait (juce::PopupMenu& menu, juce::LookAndFeel& look) override;
    void showAsync (juce::PopupMenu& menu, std::shared_ptr<juce::LookAndFeel> look, std::function<void (int)> done) override;

private:
    juce::PopupMenu::Options options() const;

    juce::Component* target;
};
