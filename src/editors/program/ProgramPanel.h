#pragma once

#include "kit/KeptPictures.h"
#include "kit/KitPaintCache.h"
#include "kit/OrvCont.h"
#include "kit/PendingControlEvents.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** One parameter box of a program editor panel, as its table gives it. */
struct PanelBoxSpec
{
    const char* label;
    int paramId, minimum, maximum, displayCode;
    int sendKind, a1, a2, a3; // the burst's kind and address bytes 1-3 (part 0 until a refresh)
    int objectId, modelCode;
    int style, x, y, width, height;
    const char* componentId; // how the box is named to the window's probe
};

namespace ProgramPanels
{
/** Builds a box from its table row (channel 0, part 0), named by its component id. */
std::unique_ptr<OrvCont> buildBox (MidiCntrState& state, const PanelBoxSpec& spec);

/** The box's pending events in order: the first value-chooser request is appended to
    `target` (which broadcasts) and the walk stops there, returning true; `edited` sees
    each kind-17 event before it. The box's list is emptied in every case. */
bool forwardFirstChooserRequest (OrvCont& box, PendingControlEvents& target, const std::function<void()>& edited = {});
} // namespace ProgramPanels

/** What the Common and FX panels share: a row of parameter boxes over a framed face of
    944 x 106 with a title, set from a channel's program edit buffer, passing value-chooser
    requests up to their window. Message thread only. */
class ProgramPanel : public juce::Component,
                     public juce::ChangeListener,
                     public PendingControlEvents,
                     public KeepsPictures
{
public:
    void releasePictures() override { face.forget(); }
    static constexpr int faceWidth = 944, faceHeight = 106;

    ProgramPanel (MidiCntrState& state, const juce::String& title, juce::Rectangle<int> titleArea);
    ~ProgramPanel() override;

    /** The face, as every paint draws it and the boxes take their backgrounds from. */
    juce::Image renderFace();
    /** The box whose chooser request went up last; null before any. */
    OrvCont* getRequestingBox() const { return boxes[requestingBox]; }

    void paint (juce::Graphics& g) override;

    MidiCntrState& state;
    int channel = 0;
    int requestingBox = -1;
    juce::OwnedArray<OrvCont> boxes;
    float scale = 1.0f;

protected:
    OrvCont& addBox (const PanelBoxSpec& spec);
    /** Gives every box its background from the face; after the last box is added. */
    void takeBackgrounds();
    /** Every box sends on the channel from now on. */
    void setSendChannel (int channel);
    /** A copy of the channel's program bytes, read once per refresh. */
    juce::MemoryBlock programOf (int channel) const;
    /** Box i's events: the first chooser request goes up; `edited` (i) for each edit before it. */
    void forwardEvents (int i, const std::function<void()>& edited);
    /** Labels that the face draws for boxes that do not draw their own. */
    virtual void drawFaceLabels (juce::Graphics&) {}
    /** The label of `box` centred above it in its own font height and colour. */
    void drawLabelAbove (juce::Graphics& g, const OrvCont& box);

private:
    juce::String title;
    juce::Rectangle<int> titleArea;
    CachedFace face { CachedFace::coversEveryPixel };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramPanel)
};
