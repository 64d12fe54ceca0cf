#include "ProgramTWXEdit.h"

ProgramTWXEdit::ProgramTWXEdit (PlugLTAudioProcessor& p) : ProgramEdit (p, true)
{
    drawbars = std::make_unique<B3drawers> (p);
    drawbars->setBounds (14, 180, 944, 600);
    addAndMakeVisible (*drawbars);
}

void ProgramTWXEdit::refreshForChannel (int ch)
{
    ProgramEdit::refreshForChannel (ch);
    if (ch == channel)
        drawbars->refreshForChannel (ch);
}
