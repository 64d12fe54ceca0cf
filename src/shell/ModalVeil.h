#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** What stands right behind the dialog that holds the hub: it covers the whole hub at every
    size, so that no press, wheel or drag meant for what lies under the dialog reaches it,
    and dims the window around the dialog in the dialog's own colour. The hub sizes it on
    every resize; it follows its dialog out of sight. Message thread only. */
class ModalVeil : public juce::Component,
                  private juce::ComponentListener
{
public:
    ModalVeil();
    ~ModalVeil() override;

    /** Shows the veil right behind the dialog, a sibling of it, with the colour painted
        where the dialog does not cover the hub. */
    void showBehind (juce::Component& dialog, juce::Colour colour);
    /** Hides the veil and lets go of its dialog. */
    void lift();
    const juce::Component* getDialog() const { return dialog.getComponent(); }

    /** Called when the dialog hides or goes: the hub puts the veil behind the next one. */
    std::function<void()> onDialogGone;

    void paint (juce::Graphics& g) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}

private:
    void componentVisibilityChanged (juce::Component& c) override;
    void componentMovedOrResized (juce::Component& c, bool, bool) override;
    void componentBeingDeleted (juce::Component& c) override;
    void dialogGone();

    juce::Component::SafePointer<juce::Component> dialog;
    juce::Colour colour;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModalVeil)
};
