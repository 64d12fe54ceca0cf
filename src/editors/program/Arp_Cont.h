#pragma once

#include "SeqArp_Cont.h"
#include "kit/LscrollClass.h"
#include "kit/OrvCont.h"
#include "kit/PendingControlEvents.h"
#include "kit/WynBut.h"
#include "kit/ZoneKeyClass.h"

/** The arpeggiator page: 23 parameter boxes, the large preset box, the key-range strip,
    the step-sequence editor with its scroll bar and CLOSE, laid into a 950-pixel area
    centred in the page. It keeps no copy of the data: every edit goes to the instrument
    at once, and each block that arrives is shown by loadArpSettings. Its boxes, requests
    and lanes all use the target of the moment it was built. Value-chooser requests go up
    on its pending list with chooserBoxIndex. Message thread only. */
class Arp_Cont : public juce::Component,
                 public juce::ChangeListener,
                 public PendingControlEvents
{
public:
    enum Layout { off = -1, classic = 0, stepSequence = 1 };
    static constexpr int numBoxes = 24;
    static constexpr int areaWidth = 950;
    static constexpr int presetBoxId = 93;

    explicit Arp_Cont (MidiCntrState* state);
    ~Arp_Cont() override;

    void buildArpControls();
    /** Places every control at its home place plus the area's offset. */
    void layoutControls();
    void applyLayout (int mode);
    void loadArpSettings (const juce::MemoryBlock& block);
    void requestArpData();
    void updateScrollBar();
    /** The left edge of the centred 950-pixel area. */
    int areaOffset() const { return juce::jmax (0, (getWidth() - areaWidth) / 2); }
    OrvCont& box (int i) { return *boxes[i]; }
    OrvCont* getChooserBox() const { return boxes[chooserBoxIndex]; }
    MidiCntrState::ArpTarget getTarget() const { return target; }

    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    MidiCntrState* state;
    int chooserBoxIndex = 0;
    std::unique_ptr<WynBut> closeButton;
    std::unique_ptr<OrvCont> presetBox;
    juce::OwnedArray<OrvCont> boxes;
    std::unique_ptr<SeqArp_Cont> stepEditor;
    float scale = 1.0f;
    int visibleSteps = 16;
    std::unique_ptr<LscrollClass> scrollBar;
    std::unique_ptr<ZoneKeyClass> keyStrip;

private:
    bool forZone() const { return target.kind == 13; }
    void showBoxes (std::initializer_list<int> indices, bool show);
    void applyShiftMode();
    void applyVelocityRule();
    void applyDurationRule();
    void applyFractionRule();
    void setKeyStripFromBoxes();
    /** Home places: (x, y) of each control before the area's offset. */
    void place (OrvCont& b, int style, int x, int y, int w, int h);

    MidiCntrState::ArpTarget target;
    std::map<OrvCont*, int> homeX;
    juce::Point<int> keyStripHome;
    juce::Rectangle<int> stepEditorHome { 10, 100, 600, 100 };
    juce::Rectangle<int> scrollBarHome { 10, 60, 600, 20 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Arp_Cont)
};
