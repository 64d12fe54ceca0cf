#include "ProgComm_FXCont.h"
#include "link/MidiCntrState.h"

namespace
{
struct ChainBox
{
    int paramId;
    const char* label;
    int addressKind, a1, a2, a3; // the burst after the kind: part 0, then a1 a2 a3
    juce::Rectangle<int> bounds;
};

const ChainBox chainBoxes[] = {
    { 84, "Insert FX", 1, 5, 0, 1, { 60, 30, 160, 38 } },
    { 96, "Aux 1", 1, 5, 1, 1, { 375, 10, 160, 38 } },
    { 108, "Aux 2", 0, 0, 0, 0, { 685, 10, 160, 38 } },
};
} // namespace

ProgComm_FXCont::ProgComm_FXCont (MidiCntrState& s) : state (s)
{
    std::unique_ptr<OrvCont>* boxes[] = { &insertChainBox, &aux1ChainBox, &aux2ChainBox };
    for (size_t i = 0; i < 3; ++i)
    {
        const auto& b = chainBoxes[i];
        auto& box = *boxes[i];
        box = std::make_unique<OrvCont> (&state);
        box->setParameter (b.paramId, b.label, 0, 8192, 2200);
        box->setAddress (b.addressKind, 0, 0, 0, b.a1, b.a2, b.a3);
        box->setStyle (54, (float) b.bounds.getX(), (float) b.bounds.getY(), (float) b.bounds.getWidth(),
                       (float) b.bounds.getHeight());
        box->applyColours (1);
        box->hideLabel = false;
        box->addChangeListener (this);
        addAndMakeVisible (*box);
    }
}

ProgComm_FXCont::~ProgComm_FXCont()
{
    for (auto* box : { insertChainBox.get(), aux1ChainBox.get(), aux2ChainBox.get() })
        box->removeChangeListener (this);
}

void ProgComm_FXCont::refreshFromModel (int channel)
{
    if (channel < 0 || channel > 15)
        return;
    const auto& program = *state.model.programEdit[channel];
    const int chains[] = { program.getInsertFxChain(), program.getAux1FxChain(), program.getAux2FxChain() };
    OrvCont* boxes[] = { insertChainBox.get(), aux1ChainBox.get(), aux2ChainBox.get() };
    for (size_t i = 0; i < 3; ++i)
    {
        const auto& b = chainBoxes[i];
        boxes[i]->setAddress (b.addressKind, 0, channel, 0, b.a1, b.a2, b.a3);
        boxes[i]->setValue (chains[i]);
    }
}

void ProgComm_FXCont::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (auto* box : { insertChainBox.get(), aux1ChainBox.get(), aux2ChainBox.get() })
    {
        if (source != box)
            continue;
        for (auto event : box->takePendingEvents())
            if (ControlEvents::kindOf (event) == valueChooserRequested)
            {
                requestingBox = box;
                postEvent (event);
            }
    }
}

void ProgComm_FXCont::paint (juce::Graphics& g)
{
    state.frameLook.drawFramedPanel (g, getWidth(), getHeight(), juce::Colour (0xFF000000));
}
