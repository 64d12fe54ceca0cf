#pragma once

#include "B3drawers.h"
#include "ProgramEdit.h"

/** The editor window for an organ-mode program (1151): the FX panel and the drawbar
    panel, and the requests of ProgramEdit but for the layer import. */
class ProgramTWXEdit : public ProgramEdit
{
public:
    explicit ProgramTWXEdit (PlugLTAudioProcessor& processor);

    bool takesProgram (bool organMode) const override { return organMode; }
    int getPageId() const override { return 1151; }
    void refreshForChannel (int channel) override;

    std::unique_ptr<B3drawers> drawbars;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramTWXEdit)
};
