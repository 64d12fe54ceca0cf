#include "ModalPopupMenuShower.h"

int ModalPopupMenuShower::showAndWait (juce::PopupMenu& menu, juce::LookAndFeel& look)
{
    menu.setLookAndFeel (&look);
    const auto options = target != nullptr ? juce::PopupMenu::Options().withTargetComponent (target)
                                           : juce::PopupMenu::Options().withMousePosition();
    // The modal loop returns after the menu window has been deleted.
    const auto result = menu.showMenu (options);
    menu.setLookAndFeel (nullptr);
    return result;
}
