/*
 * Loads a chosen stored program into a private buffer and copies single layers from it into one
 * layer of a channel's edit buffer. Choosing a source fills the buffer, the layer list and the
 * status text. A change from the layer list then refreshes the status and hands the selected row
 * to copyLayer, which writes the model first and sends the same bytes as an object message. The
 * scroller only moves the list, and copyLayer does nothing until a source has been chosen.
 */
#include "Prg_Copy.h"
#include "link/MidiCntrState.h"
#include "model/ProgramLayout.h"

const CopyDialogFrame::Layout Prg_Copy::dialogLayout {
    { 10, 80 }, 274, 476, { 820, 704, 80, 36 }, { 820, 704, 80, 36 }, { 40, 50, 400, 14 }, { 362, 50, 500, 24 }, 14.0f, true,
    0xFF191919
};

Prg_Copy::Prg_Copy (MidiCntrState& s, int ch, int layer, int flag)
    : CopyDialogFrame (s, s.model.programBank->bank, dialogLayout), targetLayer (layer), channel (ch), importFlag (flag)
{
    setBufferedToImage (true);
    layerList = std::make_unique<LayerSumSm> (state);
    layerList->addChangeListener (this);
    place (*layerList, { 342, 84, 556, 600 });

    scroller = std::make_unique<LscrollClass>();
    scroller->setStyleAndBounds (LscrollClass::vertical, 920, 84, 36, scrollerHeight, LscrollClass::scrollBar);
    scroller->maximum = 1300;
    scroller->addChangeListener (this);
    place (*scroller, { 920, 84, 36, scrollerHeight });

    // The buffer works under privateLock, which the class declares before it, so the lock is
    // destroyed after the buffer.
    privateProgram = std::make_unique<ObjProgramEditClass> (privateLock);
}

Prg_Copy::~Prg_Copy()
{
    layerList->removeChangeListener (this);
    scroller->removeChangeListener (this);
}

juce::String Prg_Copy::getTitle() const
{
    return titleFor (state.model.programBank->getName (0), "Layer", targetLayer);
}

void Prg_Copy::selectSourceProgram (int program)
{
    revealDetails (*layerList);
    const auto& bank = *state.model.programBank;
    // On an absent number the earlier source, its buffer and its name stay in place, so a later
    // row click still copies from them.
    if (! bank.exists (program))
        return;
    privateProgram->setProgramData (bank.bank.copyEntry (program));

    // Every row of a long program can be brought into the 600-pixel list; any program
    // starts at its first row.
    const int layers = privateProgram->getLayerCount();
    scroller->position = 0;
    layerList->scroll (0);
    if (layers > layersInView)
    {
        scroller->maximum = scrollMaximum (layers);
        scroller->setVisible (true);
        scroller->repaint();
    }
    else
        scroller->setVisible (false);

    sourceProgram = program;
    layerList->noSelection = true;
    layerList->showLayers (program);
    layerList->repaint();
    repaint();
    // The status text is built from sourceName and the list's rows, so it is set only after both
    // describe the new program.
    sourceName = privateProgram->getName().trimEnd();
    setStatus (statusText());
}

juce::String Prg_Copy::statusText() const
{
    const int row = layerList->selectedRow;
    // A row the chosen program does not fill shows a stale name: it reads none.
    const auto* shown = row >= 0 && row < layerList->layerCount ? layerList->rows[row] : nullptr;
    return sourceName + ": layer " + juce::String (row + 1) + ": " + (shown != nullptr ? shown->getName().trimEnd() : juce::String());
}

void Prg_Copy::copyLayer (int layerIndex)
{
    // A layer past the source's count would be what an earlier program left in the buffer.
    if (sourceProgram < 0 || layerIndex < 0 || layerIndex >= privateProgram->getLayerCount())
        return;
    if (channel < 0 || channel >= state.model.programEdit.size() || targetLayer < 0 || targetLayer >= ObjProgramEditClass::numLayers)
        return;
    // A stored program cut short reads zeros for the layers it lacks: those are not copied.
    const auto bytes = privateProgram->getLayerData (layerIndex);
    // The layer's end is compared with the stored size, not its start: a layer that begins inside
    // the data but runs past the end is refused too.
    const auto stored = (int) privateProgram->getProgramData().getSize();
    if ((int) bytes.getSize() != ProgramLayout::layerSize || ProgramLayout::layerOffset (layerIndex) + ProgramLayout::layerSize > stored)
        return;
    state.model.programEdit[channel]->setLayerData (targetLayer, bytes);
    juce::MemoryBlock message;
    VX7Class::buildObjectMessage (message, 2, channel, 1, targetLayer, bytes, 1);
    state.sendObjectMessage (message);
    reportCopy (true);
}

void Prg_Copy::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == scroller.get())
        layerList->scroll (scroller->position);
    else if (source == layerList.get())
    {
        // The status is set before the copy, so the report of a successful copy comes after it.
        setStatus (statusText());
        copyLayer (layerList->selectedRow);
    }
    else
        CopyDialogFrame::changeListenerCallback (source);
}

juce::Rectangle<int> Prg_Copy::detailFrame() const
{
    // The frame leaves 4 pixels on each side: list bounds of 342, 84, 556, 600 give 338, 80, 564,
    // 608. It is empty until the details are shown.
    return detailsShown ? layerList->getBounds().expanded (4) : juce::Rectangle<int>();
}
