// Start-up to the first painted window: the application (the simulated instrument, the
// factory library, every image) against an empty framework window built the same way.
// Every run is a fresh process, so nothing is warm but the file cache. It needs a display:
//     xvfb-run -a build/bench/bench_startup [runs]
// It prints each kind's median in milliseconds and their ratio; the aim is 1.5 or less.

#include "shell/HelloWorldWindow.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
/** The framework's own window with the main window's settings and an empty content. */
class EmptyWindow : public juce::DocumentWindow
{
public:
    EmptyWindow() : juce::DocumentWindow ("Orvanne VX9 LT", juce::Colour (0xFF191919), 0, true)
    {
        auto* content = new juce::Component();
        content->setSize (1024, 798);
        setContentOwned (content, true);
        setTitleBarHeight (0);
        setResizable (true, false);
        setVisible (true);
        setBounds (0, 0, 1024, 768);
    }
};

/** The child: a framework application, as the program is, that builds one window, paints
    it once, prints the milliseconds since the parent started it and quits. Being an
    application also gives it the framework's own handling of the display's errors. */
class StartupChild : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "bench_startup"; }
    const juce::String getApplicationVersion() override { return "1"; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String&) override
    {
        const auto args = getCommandLineParameterArray();
        const auto kind = args.size() > 1 ? args[1] : juce::String();
        const double startedAt = args.size() > 2 ? args[2].getDoubleValue() : 0.0;
        if (kind == "app")
            window = std::make_unique<HelloWorldWindow> (true);
        else
            window = std::make_unique<EmptyWindow>();
        auto* peer = window->getPeer();
        if (peer == nullptr)
        {
            setApplicationReturnValue (1);
            quit();
            return;
        }
        peer->performAnyPendingRepaintsNow();
        std::printf ("%.3f\n", juce::Time::getMillisecondCounterHiRes() - startedAt);
        std::fflush (stdout);
        quit();
    }

    void shutdown() override { window.reset(); }

private:
    std::unique_ptr<juce::DocumentWindow> window;
};

juce::JUCEApplicationBase* createStartupChild()
{
    return new StartupChild();
}

double median (std::vector<double> v)
{
    std::sort (v.begin(), v.end());
    return v.empty() ? 0.0 : (v.size() % 2 == 1 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0);
}

/** One start of a child, or a negative number when it failed. */
double timeStart (const juce::File& self, const char* kind)
{
    juce::ChildProcess child;
    const juce::String startedAt (juce::Time::getMillisecondCounterHiRes(), 3);
    if (! child.start (juce::StringArray { self.getFullPathName(), "--child", kind, startedAt }, juce::ChildProcess::wantStdOut))
        return -1.0;
    const auto output = child.readAllProcessOutput();
    return child.getExitCode() == 0 ? output.getDoubleValue() : -1.0;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc == 4 && std::strcmp (argv[1], "--child") == 0)
    {
        juce::JUCEApplicationBase::createInstance = &createStartupChild;
        return juce::JUCEApplicationBase::main (argc, const_cast<const char**> (argv));
    }

    if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty())
    {
        std::fprintf (stderr, "bench_startup needs a display: xvfb-run -a %s\n", argv[0]);
        return 2;
    }
    const int runs = argc > 1 ? juce::jmax (1, juce::String (argv[1]).getIntValue()) : 7;
    // The application's files go to a folder of its own, never the user's.
    const auto folder = juce::File::createTempFile ("vx9lt-bench");
    folder.createDirectory();
#if JUCE_WINDOWS
    _putenv_s ("VX9LT_APPDATA", folder.getFullPathName().toRawUTF8());
#else
    setenv ("VX9LT_APPDATA", folder.getFullPathName().toRawUTF8(), 1);
#endif
    const auto self = juce::File::getSpecialLocation (juce::File::currentExecutableFile);

    std::vector<double> app, empty;
    for (int i = 0; i < runs + 1; ++i)
    {
        // The first pair warms the file cache and is not counted.
        const double a = timeStart (self, "app"), e = timeStart (self, "empty");
        if (a < 0.0 || e < 0.0)
        {
            std::fprintf (stderr, "a start failed\n");
            folder.deleteRecursively();
            return 1;
        }
        if (i > 0)
        {
            app.push_back (a);
            empty.push_back (e);
        }
    }
    folder.deleteRecursively();
    const double ma = median (app), me = median (empty);
    std::printf ("start-up to the first painted window, median of %d runs\n", runs);
    std::printf ("  application  %8.1f ms\n  empty window %8.1f ms\n  ratio        %8.2f (aim: 1.5 or less)\n", ma, me,
                 me > 0.0 ? ma / me : 0.0);
    return 0;
}
