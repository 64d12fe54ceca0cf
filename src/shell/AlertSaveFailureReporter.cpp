/*
 * Shows a warning window without blocking and calls `read` once the user has dismissed it.
 */
#include "AlertSaveFailureReporter.h"

void AlertSaveFailureReporter::show (const juce::String& title, const juce::String& message, std::function<void()> read)
{
    const auto options = juce::MessageBoxOptions()
                             .withIconType (juce::MessageBoxIconType::WarningIcon)
                             .withTitle (title)
                             .withMessage (message)
                             .withButton ("OK")
                             .withAssociatedComponent (associated.getComponent());
    // The callback holds its own copy of `read` and nothing of the reporter, so it does not depend
    // on the reporter's lifetime.
    juce::AlertWindow::showAsync (options, [read] (int) {
        if (read)
            read();
    });
}
