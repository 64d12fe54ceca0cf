#pragma once

#include "kit/WynBut.h"
#include "kit/WynGrid.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

/** A program list over the program bank with bank, category and number keys and CLOSE: a
    passive container. It registers no listener on its controls; its owner does, and acts
    on what they report. Message thread only. */
class ProgPanel : public juce::Component
{
public:
    static constexpr int group = 11;
    static constexpr int categoryCount = 15;
    static constexpr int panelHeight = 598;
    static constexpr juce::uint32 organCaptionColour = 0xFF00ABDF;
    static const juce::Rectangle<int> gridHome;

    explicit ProgPanel (MidiCntrState& state);

    /** Stores the channel, comes to the front, makes 122 current, lays the controls out in
        the panel rectangle (0, 0, width, 598) and shows itself at (0, 0, width, height). */
    void showAt (int channel, int width, int height);
    /** Lists the program bank by the filter mode and value in the grid. */
    void setFilter (int mode, int value);

    /** Where category button c stands in the panel rectangle; hidden categories stand
        outside, those beyond FM have no place (an empty rectangle). */
    static juce::Rectangle<int> categoryButtonBounds (int category);

    void paint (juce::Graphics& g) override;
    void resized() override;

    MidiCntrState& state;
    bool open = false;
    /** FACTORY, USER, ALL. */
    juce::OwnedArray<WynBut> bankButtons;
    /** Categories 0 to 14. */
    juce::OwnedArray<WynBut> categoryButtons;
    /** "1" to "9", "Clear", "0", "Enter", "+", "-". */
    juce::OwnedArray<WynBut> keypadButtons;
    std::unique_ptr<WynGrid> grid;
    juce::OwnedArray<WynBut> closeButtons;
    WynBut* closeButton = nullptr;
    int channel = 0;
    int filterMode = 0, filterValue = 0;
    juce::Rectangle<int> panelArea;
    juce::Rectangle<int> gridFrame;

private:
    void placeControls();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgPanel)
};
