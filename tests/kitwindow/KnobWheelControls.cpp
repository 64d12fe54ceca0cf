// The wheel, the big dial and the rename panel of the kit window. Each logs what its
// owner reads: the wheel's and the dial's values after their change messages, and the
// rename editor's text after every edit.
#include "KitWindow.h"
#include "kit/BigKnob.h"
#include "kit/RenameCnt.h"
#include "kit/WheelCnt.h"

namespace
{
/** Logs "<name> <value>" whenever its broadcaster reports a change. */
class ValueLogger : private juce::ChangeListener
{
public:
    // The reader is passed in because a ChangeBroadcaster has no value of its own. It runs at each
    // callback, so the line shows the value at that moment. The broadcaster must outlive the
    // logger, whose destructor unregisters from it.
    ValueLogger (KitWindowContext& c, juce::ChangeBroadcaster& b, const juce::String& n, std::function<int()> read)
        : context (c), source (b), name (n), value (std::move (read))
    {
        source.addChangeListener (this);
    }
    ~ValueLogger() override { source.removeChangeListener (this); }

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { context.log (name + " " + juce::String (value())); }

    KitWindowContext& context;
    juce::ChangeBroadcaster& source;
    juce::String name;
    std::function<int()> value;
};

class LoggedWheel : public WheelCnt
{
public:
    // The base class is complete by the time the logger registers with it, and the logger, being a
    // member, is destroyed before the base. Both ends of the listening thus meet a live
    // broadcaster.
    LoggedWheel (KitWindowContext& c) : WheelCnt (64, true), logger (c, *this, "wheel", [this] { return (int) getValue(); }) {}

private:
    ValueLogger logger;
};

class LoggedKnob : public BigKnob
{
public:
    LoggedKnob (KitWindowContext& c) : logger (c, *this, "knob", [this] { return getValue(); }) {}

private:
    ValueLogger logger;
};

// Registered during static initialisation, before main; the function only runs when the window
// builds its controls.
const KitWindowRegistrar wheel ({ "wheel-pitch", 40, 160, [] (KitWindowContext& c, juce::Rectangle<int> b) {
                                     auto w = std::make_unique<LoggedWheel> (c);
                                     w->setBoundsF ((float) b.getX(), (float) b.getY(), (float) b.getWidth(), (float) b.getHeight());
                                     return std::unique_ptr<juce::Component> (std::move (w));
                                 } });

const KitWindowRegistrar knob ({ "knob-dial", 120, 120, [] (KitWindowContext& c, juce::Rectangle<int> b) {
                                    auto k = std::make_unique<LoggedKnob> (c);
                                    k->setHomeBounds (b.getX(), b.getY(), b.getHeight());
                                    // The dial's centre, (50, 50) in the knob.
                                    c.log ("probe knob-centre " + juce::String (b.getX() + 50) + " " + juce::String (b.getY() + 50));
                                    return std::unique_ptr<juce::Component> (std::move (k));
                                } });

const KitWindowRegistrar rename ({ "rename-panel", 216, 43, [] (KitWindowContext& c, juce::Rectangle<int> b) {
                                      auto r = std::make_unique<RenameCnt> (b.getX(), b.getY(), "Grand");
                                      // The handler is stored in the editor it points to, so the
                                      // raw pointer cannot outlast its target. The context is
                                      // captured by reference and must outlive the panel; main
                                      // declares it before the window.
                                      r->editor->onTextChange = [&c, editor = r->editor.get()] { c.log ("rename-text " + editor->getText()); };
                                      // A point inside the 216 by 43 panel, 180 across and 12
                                      // down, given in window coordinates.
                                      c.log ("probe rename-editor " + juce::String (b.getX() + 180) + " " + juce::String (b.getY() + 12));
                                      return std::unique_ptr<juce::Component> (std::move (r));
                                  } });
} // namespace
