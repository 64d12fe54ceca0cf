#include "ProgramTWXEdit.h"

ProgramTWXEdit::ProgramTWXEdit (PlugLTAudioProcessor& p) : ProgramEdit (p, true)
{
    drawbars = std::make_unique<B3drawers> (p);
    // As high as its framed panel: any higher and it runs out of a 704-pixel page.
    drawbars->setBounds (14, 180, 944, 352);
    // Behind the command buttons, which it would cover from y 180 on.
    addAndMakeVisible (*drawbars, 0);
}

void ProgramTWXEdit::refreshForChannel (int ch)
{
    ProgramEdit::refreshForChannel (ch);
    if (ch == channel)
        drawbars->refreshForChannel (ch);
}
