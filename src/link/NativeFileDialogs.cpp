#include "NativeFileDialogs.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
/** The chooser lives as long as this: its destruction closes the dialog (or ends the
    desktop's chooser program) without an answer. */
struct ShownChooser : FileDialogs::Shown
{
    ShownChooser (const juce::String& title, const juce::File& start, const juce::String& patterns)
        : chooser (title, start, patterns, true)
    {
    }
    juce::FileChooser chooser;
};

std::unique_ptr<FileDialogs::Shown> launch (const juce::String& title, const juce::File& start, const juce::String& patterns,
                                            int flags, FileDialogs::Answer answer)
{
    auto shown = std::make_unique<ShownChooser> (title, start, patterns);
    // The framework moves this callback out before it calls it, so the answer may destroy
    // the chooser (a page that opens the next one, or goes).
    shown->chooser.launchAsync (flags, [answer = std::move (answer)] (const juce::FileChooser& c) {
        // The chooser's window has gone; the display's notice that the windows under it are
        // uncovered may wait unread until the display sends more (a move of the pointer), and
        // they would show its picture until then.
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* window = desktop.getComponent (i); window != nullptr && window->isShowing())
                window->repaint();
        if (answer)
            answer (c.getResult());
    });
    return shown;
}
} // namespace

std::unique_ptr<FileDialogs::Shown> NativeFileDialogs::chooseFileToOpen (const juce::String& title, const juce::File& start,
                                                                        const juce::String& patterns, Answer answer)
{
    return launch (title, start, patterns, juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                   std::move (answer));
}

std::unique_ptr<FileDialogs::Shown> NativeFileDialogs::chooseFileToSave (const juce::String& title, const juce::File& start,
                                                                        const juce::String& patterns, Answer answer)
{
    return launch (title, start, patterns,
                   juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                       | juce::FileBrowserComponent::warnAboutOverwriting,
                   std::move (answer));
}
