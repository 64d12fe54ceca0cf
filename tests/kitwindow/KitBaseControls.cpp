// The push buttons of the kit window: one that reports its presses and releases, and a
// toggled one whose border the script looks for on screen.
#include "KitWindow.h"
#include "kit/WynBut.h"

namespace
{
/** Logs every press the button reports and every release it sees. */
class LoggedButton : public WynBut, private wynbutListener
{
public:
    LoggedButton (KitWindowContext& c, const juce::String& nameToLog, const juce::String& caption, int id, bool toggled)
        : WynBut (caption, id, false, 12.0f, 20), context (c), logName (nameToLog)
    {
        addListener (this);
        setToggleState (toggled);
    }

    void mouseUp (const juce::MouseEvent& e) override
    {
        WynBut::mouseUp (e);
        context.log ("released " + logName);
    }

private:
    void buttonClicked (WynBut*, int id) override { context.log ("pressed " + logName + " " + juce::String (id)); }

    KitWindowContext& context;
    juce::String logName;
};

std::unique_ptr<juce::Component> makeButton (KitWindowContext& c, juce::Rectangle<int> bounds, const juce::String& name,
                                             const juce::String& caption, int id, bool toggled)
{
    auto button = std::make_unique<LoggedButton> (c, name, caption, id, toggled);
    button->setHomeBounds (bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight());
    if (toggled)
    {
        // The middle of the border's top line, in window coordinates.
        const auto box = WynBut::boxArea (bounds.getWidth(), bounds.getHeight(), button->boxHeight);
        c.log ("probe " + name + "-border " + juce::String (bounds.getX() + bounds.getWidth() / 2) + " "
               + juce::String (bounds.getY() + box.getY()));
    }
    return button;
}

const KitWindowRegistrar infoButton ({ "button-info", 96, 24, [] (KitWindowContext& c, juce::Rectangle<int> b) {
                                    return makeButton (c, b, "button-info", "INFO", 78, false);
                                } });
const KitWindowRegistrar arpButton ({ "button-arp", 96, 24, [] (KitWindowContext& c, juce::Rectangle<int> b) {
                                   return makeButton (c, b, "button-arp", "ARP", 971, true);
                               } });
const KitWindowRegistrar writeButton ({ "button-write", 96, 24, [] (KitWindowContext& c, juce::Rectangle<int> b) {
                                     return makeButton (c, b, "button-write", "WRITE", 969, false);
                                 } });
} // namespace
