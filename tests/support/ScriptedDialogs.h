#pragma once

#include "link/FileDialogs.h"
#include "link/FileMan.h"

#include <memory>
#include <utility>

/** Answers the file dialogs as a user would, and remembers what they were shown. With
    `holdAnswers` a dialog stays on screen until `answerHeld` (or until its caller closes it). */
struct ScriptedDialogs : FileDialogs
{
    bool answer = true;
    juce::File pick;
    juce::String title, patterns;
    juce::File start;
    int opens = 0, saves = 0;

    bool holdAnswers = false;
    /** The answer of the dialog on screen, kept while it shows; empty once it was closed. */
    std::shared_ptr<Answer> held;

    std::unique_ptr<Shown> chooseFileToOpen (const juce::String& t, const juce::File& s, const juce::String& p, Answer a) override
    {
        ++opens;
        return record (t, s, p, std::move (a));
    }
    std::unique_ptr<Shown> chooseFileToSave (const juce::String& t, const juce::File& s, const juce::String& p, Answer a) override
    {
        ++saves;
        return record (t, s, p, std::move (a));
    }

    /** A dialog on screen until its caller destroys it, which forgets its answer. */
    struct ShownDialog : Shown
    {
        std::weak_ptr<Answer> answer;
        ~ShownDialog() override
        {
            if (auto a = answer.lock())
                *a = nullptr;
        }
    };

    std::unique_ptr<Shown> record (const juce::String& t, const juce::File& s, const juce::String& p, Answer a)
    {
        title = t;
        start = s;
        patterns = p;
        auto shown = std::make_unique<ShownDialog>();
        if (holdAnswers)
        {
            held = std::make_shared<Answer> (std::move (a));
            shown->answer = held;
        }
        else
            a (answer ? pick : juce::File());
        return shown;
    }

    /** Whether a held dialog is still on screen (its caller has not closed it). */
    bool isHolding() const { return held != nullptr && *held != nullptr; }
    /** Answers the held dialog as `answer` and `pick` say; nothing when it was closed. */
    void answerHeld()
    {
        if (! isHolding())
            return;
        auto a = std::exchange (*held, nullptr);
        a (answer ? pick : juce::File());
    }
};

/** Installs the scripted dialogs for the lifetime of the object. */
struct ScopedScriptedDialogs
{
    ScriptedDialogs dialogs;
    ScopedScriptedDialogs() { FileMan::setDialogs (&dialogs); }
    ~ScopedScriptedDialogs() { FileMan::setDialogs (nullptr); }
};
