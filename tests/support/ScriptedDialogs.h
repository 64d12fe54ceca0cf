#pragma once

#include "link/FileDialogs.h"
#include "link/FileMan.h"

/** Answers the file dialogs as a user would, and remembers what they were shown. */
struct ScriptedDialogs : FileDialogs
{
    bool answer = true;
    juce::File pick;
    juce::String title, patterns;
    juce::File start;
    int opens = 0, saves = 0;

    bool chooseFileToOpen (const juce::String& t, const juce::File& s, const juce::String& p, juce::File& chosen) override
    {
        ++opens;
        return record (t, s, p, chosen);
    }
    bool chooseFileToSave (const juce::String& t, const juce::File& s, const juce::String& p, juce::File& chosen) override
    {
        ++saves;
        return record (t, s, p, chosen);
    }
    bool record (const juce::String& t, const juce::File& s, const juce::String& p, juce::File& chosen)
    {
        title = t;
        start = s;
        patterns = p;
        if (answer)
            chosen = pick;
        return answer;
    }
};

/** Installs the scripted dialogs for the lifetime of the object. */
struct ScopedScriptedDialogs
{
    ScriptedDialogs dialogs;
    ScopedScriptedDialogs() { FileMan::setDialogs (&dialogs); }
    ~ScopedScriptedDialogs() { FileMan::setDialogs (nullptr); }
};
