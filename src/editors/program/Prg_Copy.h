#pragma once

#include "LayerSumSm.h"
#include "editors/CopyDialogFrame.h"
#include "kit/LscrollClass.h"
#include "model/ObjProgramEditClass.h"

#include <memory>

/** The copy-to-layer dialog for one channel and target layer: the stored programs as a
    list; choosing one shows its layers, and a click on a layer's row copies that layer
    into the target layer of the channel's edit buffer and sends it to the instrument, as
    often as the user clicks. The chosen program is read into a private buffer; the bank
    never changes. */
class Prg_Copy : public CopyDialogFrame
{
public:
    static const Layout dialogLayout;
    /** A program of more layers than this shows the scroller. */
    static constexpr int layersInView = 15;

    Prg_Copy (MidiCntrState& state, int channel, int targetLayer, int importFlag);
    ~Prg_Copy() override;

    void listAllPrograms() { listAll(); }
    /** Shows the layers of stored program `program` and makes it the source; a number the
        bank does not hold changes nothing but the first showing of the layer list. */
    void selectSourceProgram (int program);
    /** "<source name>: layer <row + 1>: <row's layer name>" for the layer list's selected row. */
    juce::String statusText() const override;
    /** Copies the source's layer into the target layer and sends it; nothing without a
        source, or for a layer the source does not hold whole. */
    void copyLayer (int layerIndex);
    /** The scroller's maximum for a program of n layers (0 when all fit). */
    static int scrollMaximum (int layers) { return juce::jmax (0, LayerSumSm::rowPitch * layers - scrollerHeight); }

    juce::String getTitle() const override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    const int targetLayer, channel, importFlag;
    std::unique_ptr<LayerSumSm> layerList;
    std::unique_ptr<LscrollClass> scroller;
    juce::String sourceName;
    int sourceProgram = -1;

protected:
    void sourceChosen (int number) override { selectSourceProgram (number); }
    juce::Rectangle<int> detailFrame() const override;

private:
    static constexpr int scrollerHeight = 600;

    juce::CriticalSection privateLock;
    std::unique_ptr<ObjProgramEditClass> privateProgram;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Prg_Copy)
};
