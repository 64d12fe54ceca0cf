#pragma once

#include "ContainerClass.h"
#include "WynBut.h"
#include "i_Grid.h"
#include "iScrollClass.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

class MidiCntrState;
class OrvCont;

/** The value chooser: a panel laid over the whole window for one value box, listing every
    value of the box with its text. A value is picked by a row, by the slider, by typing
    its number on the keypad or by stepping, and each pick is set on the box at once, with
    its edit notification and sending. One per main window; shown and hidden, never
    deleted while the window lives. */
class i_Control : public juce::Component,
                  private juce::ChangeListener,
                  private wynbutListener
{
public:
    explicit i_Control (MidiCntrState* state);
    ~i_Control() override;

    /** Opens over (0, 0, width, height) in front of its siblings for `box`, which must
        outlive the showing: fills the list, the slider and the labels from the box. */
    void showForBox (int width, int height, OrvCont* box);
    /** Parks the chooser off-screen and hides it. */
    void hideChooser();
    /** Sets the value on the box with posting and sending, then shows its text. */
    void pickValue (int value);

    /** From the list to the slider and back, keeping both on the same row; posts nothing. */
    void toggleMode();
    /** A keypad key by its button id: 0-9, -1 "-", 99 "C", 100 "ENTER", 200 "DEC", 201 "INC". */
    void handleKey (int buttonId);

    bool isShown() const { return shown; }
    int getSliderMode() const { return sliderMode; }
    OrvCont* getBox() const { return box; }
    /** The left edge of the panel: max (width, 1024) - 280. */
    int panelLeft() const { return juce::jmax (getWidth(), 1024) - 280; }
    static constexpr int columnWidth = 240;

    i_Grid& getList() { return list; }
    iScrollClass& getSlider() { return slider; }
    juce::Label& getNameLabel() { return nameLabel; }
    juce::Label& getValueLabel() { return valueLabel; }
    juce::Label& getEntryLabel() { return entryLabel; }
    WynBut& getModeButton() { return modeButton; }
    /** Where the keypad buttons stand, x from the panel's left edge. */
    struct KeyPlace
    {
        const char* caption;
        int buttonId;
        float fontHeight;
        int x, y, width, height;
    };
    static const std::vector<KeyPlace>& keyPlaces();

    /** The keypad button with this id; null for none. The mode button is not among them. */
    WynBut* getKey (int buttonId) const;
    int getNumKeys() const { return (int) keypad.size(); }

    static constexpr juce::uint32 veilColour = 0x66000000;
    static constexpr juce::uint32 panelColour = 0xFF222222;
    static constexpr juce::uint32 outlineColour = 0xDD457089;
    static constexpr juce::uint32 labelColour = 0xFFDADADA;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent& e) override;
    /** Escape closes the chooser as a click beside its panel does; Return is the keypad's ENTER. */
    bool keyPressed (const juce::KeyPress& key) override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (WynBut* source, int buttonId) override;
    void layOut();
    void moveSliderToSelection();
    void typeDigit (int digit);
    void setupLabel (juce::Label& label);

    bool shown = false;
    int sliderMode = 0;
    OrvCont* box = nullptr;

    ContainerClass backing;
    iScrollClass slider;
    juce::Label nameLabel, valueLabel, entryLabel;
    i_Grid list;
    std::vector<std::unique_ptr<WynBut>> keypad;
    WynBut modeButton { "SLIDER", 200, false, 13.0f, 20 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (i_Control)
};
