#include "NativeFileDialogs.h"

#include <juce_gui_basics/juce_gui_basics.h>

bool NativeFileDialogs::chooseFileToOpen (const juce::String& title, const juce::File& start, const juce::String& patterns, juce::File& chosen)
{
    juce::FileChooser chooser (title, start, patterns, true);
    if (! chooser.browseForFileToOpen())
        return false;
    chosen = chooser.getResult();
    return true;
}

bool NativeFileDialogs::chooseFileToSave (const juce::String& title, const juce::File& start, const juce::String& patterns, juce::File& chosen)
{
    juce::FileChooser chooser (title, start, patterns, true);
    if (! chooser.browseForFileToSave (true))
        return false;
    chosen = chooser.getResult();
    return true;
}
