#include "ModalPopupMenuShower.h"

int ModalPopupMenuShower::showAndWait (juce::PopupMenu& menu, juce::LookAndFeel& look)
{
    menu.setLookAndFeel (&look);
    // The modal loop returns after the menu window has been deleted.
    const auto result = menu.showMenu (juce::PopupMenu::Options().withMousePosition());
    menu.setLookAndFeel (nullptr);
    return result;
}
