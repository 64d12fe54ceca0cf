#include "ModalPopupMenuShower.h"

juce::PopupMenu::Options ModalPopupMenuShower::options() const
{
    return target != nullptr ? juce::PopupMenu::Options().withTargetComponent (target)
                             : juce::PopupMenu::Options().withMousePosition();
}

int ModalPopupMenuShower::showAndWait (juce::PopupMenu& menu, juce::LookAndFeel& look)
{
    menu.setLookAndFeel (&look);
    // The modal loop returns after the menu window has been deleted.
    const auto result = menu.showMenu (options());
    menu.setLookAndFeel (nullptr);
    return result;
}

void ModalPopupMenuShower::showAsync (juce::PopupMenu& menu, std::shared_ptr<juce::LookAndFeel> look,
                                      std::function<void (int)> done)
{
    menu.setLookAndFeel (look.get());
    menu.showMenuAsync (options(), [look, done = std::move (done)] (int result) mutable {
        // The menu window may still be on its way out when this runs: the look goes a turn later.
        juce::MessageManager::callAsync ([look] {});
        done (result);
    });
    menu.setLookAndFeel (nullptr);
}
