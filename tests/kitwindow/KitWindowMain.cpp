// A top-level window of live kit controls, driven by tests/kitwindow/kit_window.sh.
// Prints "control <name> <x> <y> <w> <h>" for every control once it is on screen, then
// whatever the controls log, and "ready"; it quits after the given number of seconds.
// A second argument names the window to show (0 when absent).
#include "KitWindow.h"

#include <juce_events/juce_events.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#if JUCE_LINUX
 #include <X11/Xlib.h>
 #include <unistd.h>
 // Xlib's event names would rename the framework's KeyPress in the sources built after this one.
 #undef KeyPress
 #undef KeyRelease
#endif

std::vector<KitWindowControl>& kitWindowControls()
{
    static std::vector<KitWindowControl> controls;
    return controls;
}

namespace
{
// A script that ends the program with SIGTERM gets an orderly close: the controls are
// deleted as at the end of the run, so pages that save on closing do.
volatile std::sig_atomic_t terminationRequested = 0;
void kitWindowTerminationSignal (int) { terminationRequested = 1; }

void say (const juce::String& line)
{
    std::printf ("%s\n", line.toRawUTF8());
    std::fflush (stdout);
}

#if JUCE_LINUX
// The program's own handlers: an X error is reported and survived; losing the display
// ends the program at once with a code of its own instead of hanging.
int onXError (Display*, XErrorEvent* event)
{
    say ("x-error code " + juce::String ((int) event->error_code) + " request " + juce::String ((int) event->request_code));
    return 0;
}

int onXIOError (Display*)
{
    say ("x-connection-lost");
    _exit (3);
}
#endif

class KitWindow : public juce::Component, private juce::Timer
{
public:
    KitWindow (KitWindowContext& contextToUse, int window) : context (contextToUse)
    {
        setName ("VX9 Kit Window");
        setOpaque (true);
        constexpr int width = 1600, gap = 16; // the virtual display is 1920 x 1200
        int x = gap, y = gap, rowHeight = 0;
        for (auto& control : kitWindowControls())
        {
            if (control.window != window)
                continue;
            if (x + control.width > width - gap && x > gap)
            {
                x = gap;
                y += rowHeight + gap;
                rowHeight = 0;
            }
            const juce::Rectangle<int> bounds (x, y, control.width, control.height);
            auto component = control.make (context, bounds);
            if (component != nullptr)
            {
                component->setBounds (bounds);
                addAndMakeVisible (*component);
                placed.push_back ({ control.name, bounds });
                components.push_back (std::move (component));
            }
            x += control.width + gap;
            rowHeight = std::max (rowHeight, control.height);
        }
        setSize (width, std::max (200, y + rowHeight + gap));
    }

    void showAndReport (int seconds)
    {
        addToDesktop (juce::ComponentPeer::windowAppearsOnTaskbar);
        setTopLeftPosition (0, 0);
        setVisible (true);
        for (auto& [name, bounds] : placed)
            say ("control " + name + " " + juce::String (bounds.getX()) + " " + juce::String (bounds.getY()) + " "
                 + juce::String (bounds.getWidth()) + " " + juce::String (bounds.getHeight()));
        addMouseListener (this, true);
        say ("ready");
        endTime = juce::Time::getMillisecondCounter() + (juce::uint32) seconds * 1000u;
        startTimer (100);
    }

    void paint (juce::Graphics& g) override
    {
        context.look.drawFramedPanel (g, getWidth(), getHeight(), juce::Colours::black);
    }

    // The first pointer motion the window sees, over it or any control: the script waits
    // for it before driving, so that no press goes to a window not yet taking input.
    void mouseMove (const juce::MouseEvent&) override
    {
        if (! pointerSeen)
        {
            pointerSeen = true;
            say ("pointer-seen");
        }
    }

private:
    bool pointerSeen = false;

    void timerCallback() override
    {
        if (terminationRequested == 0 && juce::Time::getMillisecondCounter() < endTime)
            return;
        stopTimer();
        juce::MessageManager::getInstance()->stopDispatchLoop();
    }

    KitWindowContext& context;
    juce::uint32 endTime = 0;
    std::vector<std::pair<juce::String, juce::Rectangle<int>>> placed;
    std::vector<std::unique_ptr<juce::Component>> components;
};
} // namespace

int main (int argc, char** argv)
{
    const int seconds = argc > 1 ? std::max (1, std::atoi (argv[1])) : 60;
    const int window = argc > 2 ? std::atoi (argv[2]) : 0;
    juce::ScopedJuceInitialiser_GUI framework;
    std::signal (SIGTERM, kitWindowTerminationSignal);
   #if JUCE_LINUX
    // The framework installs X error handlers only for an application object of its own;
    // without them, Xlib's default ends the program on the first failed request.
    XSetErrorHandler (onXError);
    XSetIOErrorHandler (onXIOError);
   #endif
    {
        WynResor resor;
        FeelAndLook look;
        KitWindowContext context { resor, look, say };
        KitWindow kitWindow (context, window);
        kitWindow.showAndReport (seconds);
        juce::MessageManager::getInstance()->runDispatchLoop();
    }
    say ("closed");
    return 0;
}
