#pragma once

#include "kit/KeptPictures.h"
#include "kit/KitPaintCache.h"
#include "kit/WynCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <vector>

class PlugLTAudioProcessor;

/** The drawbar panel of the organ-mode program editor: nine drawbars, one per footage,
    each on its controller of the edited channel. A drag sends the controller at once; the
    controller's row, changed by the instrument or elsewhere, moves the drawbar; a refresh
    shows the registration that the program's virtual parameter table assigns. */
class B3drawers : public juce::Component,
                  public WynContListener,
                  public juce::ChangeBroadcaster,
                  public KeepsPictures
{
public:
    void releasePictures() override { face.forget(); }
    static constexpr int numDrawbars = 9;
    static constexpr int faceWidth = 944, faceHeight = 600;

    explicit B3drawers (PlugLTAudioProcessor& processor);

    /** The drawbars take the channel's controllers and the program's registration. */
    void refreshForChannel (int channel);
    /** A row of the panel's channel moves the drawbars bound to it; nothing is sent. */
    void parameterChanged (int row, int value);
    void controlChanged (WynCont* control, ControlEvent event) override;

    /** The footage of drawbar `index` (0-8), empty outside. */
    static juce::String footageText (int index);
    /** The handle picture of drawbar `index` (0-8): brown, white or black by its footage. */
    static juce::Image handleImage (int index);
    /** The controller of drawbar `index`, from the link's default controller table. */
    static int controllerOf (int index);
    /** The registration value of `controller` in assignment rows of (value, controller):
        the first row of it counts; a negative value counts as 0 and one above 127 as 127. */
    static int registrationValue (const std::vector<std::pair<int, int>>& assignments, int controller);

    juce::Image renderFace();
    void paint (juce::Graphics& g) override;

    PlugLTAudioProcessor& processor;
    std::array<int, numDrawbars> drawbarX {};
    int channel = 0;
    float scale = 1.0f;
    juce::OwnedArray<WynCont> drawbars;
    std::vector<int> assignedControllers, assignedValues;

private:
    CachedFace face { CachedFace::coversEveryPixel };

    /** Each drawbar's events carry its controller row on the panel's channel. */
    void bindToChannel();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (B3drawers)
};
