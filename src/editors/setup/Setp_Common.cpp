#include "Setp_Common.h"

#include "link/FIFO_Class.h"
#include "link/MidiCntrState.h"

namespace
{
constexpr int commonObject = 3, commonKind = 4, tempoObject = 4, tempoKind = 5;
constexpr int internalClock = 0;
} // namespace

// Places from the origin (20, 20); Mutes stands left of the page, where it is never seen.
const SetupBoxSpec Setp_Common::table[boxCount] = {
    { "Mutes", 16, 0, 1, 320, 0, 0, 3, 50, -460, 64, 110, 40, false, false, commonObject, commonKind },
    { "AUX FX Channel", 22, 0, 15, 324, 0, 0, 9, 0, 240, 64, 110, 40, false, false, commonObject, commonKind },
    { "TWX Channel", 24, 0, 15, 324, 0, 0, 10, 0, 370, 64, 110, 40, false, false, commonObject, commonKind },
    { "Tempo", 100, 20, 400, 359, 5, 0, 24, 3, 70, 114, 60, 80, false, false, tempoObject, tempoKind },
    { "Clock Source", 101, 0, 1, 368, 5, 0, 24, 0, 80, 64, 100, 40, false, false, tempoObject, tempoKind },
    { "Fraction", 102, 0, 99, 99, 5, 0, 25, 0, 150, 131, 40, 40, false, false, tempoObject, tempoKind },
};

Setp_Common::Setp_Common (MidiCntrState* s) : SetupPage (s, 20.0f, 20.0f)
{
    for (const auto& spec : table)
        addBox (spec, 0);
    box (clockSource).modelCode = clockSourceModelCode;
    applyClockRule();
    updateBackground();
}

void Setp_Common::refresh()
{
    for (auto b : { clockSource, fraction, tempo, mutes, auxFxChannel, twxChannel })
        box (b).loadFromSetup (0);
    applyClockRule();
    repaint();
}

void Setp_Common::zoneSelected()
{
    requestHeadAndMaster();
    refresh();
}

void Setp_Common::requestHeadAndMaster()
{
    if (state == nullptr)
        return;
    state->sendObjectMessage (FIFO_Class::buildSetupEditRequest());
    state->sendObjectMessage (FIFO_Class::buildMasterRequest());
}

juce::Rectangle<int> Setp_Common::clockArea() const
{
    return { 50, box (tempo).getY() - 30, 160, 100 };
}

juce::Rectangle<int> Setp_Common::groupFrameArea() const
{
    // Around the boxes and their captions: Tempo's caption is the leftmost, the top row's the highest.
    const auto t = box (tempo).getBounds();
    const auto c = box (clockSource).getBounds();
    return { t.getX() - 40, c.getY() - 46, groupWidth, groupHeight };
}

void Setp_Common::applyClockRule()
{
    const bool internal = box (clockSource).getValue() == internalClock;
    box (tempo).setVisible (internal);
    box (fraction).setVisible (internal);
    updateBackground();
    repaint (clockArea());
}

void Setp_Common::boxEdited (int index)
{
    if (index != clockSource)
        return;
    // The instrument now runs at the tempo that went out: the box shows it.
    if (box (clockSource).getValue() == internalClock && state != nullptr)
    {
        const auto& a = box (tempo).getAddress();
        box (tempo).setValue (state->applyMultiModelCode (clockSourceModelCode, a.addressKind, a.part, a.address1, a.address2,
                                                          a.address3, internalClock));
    }
    applyClockRule();
}

void Setp_Common::mouseDown (const juce::MouseEvent&)
{
    refresh();
}

void Setp_Common::paintPanel (juce::Graphics& g)
{
    drawPanel (g, panelHeight);
    drawGroupFrame (g, groupFrameArea());
    drawTitle (g, "Common", { 44, 16, 90, 14 }, juce::Justification::centredLeft);
}
