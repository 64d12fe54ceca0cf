// Start-up to the first painted window: the application (the simulated instrument, the
// factory library, every image) against an empty framework window built the same way.
// Every run is a fresh process, so nothing is warm but the file cache. It needs a display:
//     xvfb-run -a build/bench/bench_startup [runs]
// It prints each kind's median in milliseconds and their ratio (aim: 1.3 or less); the
// message thread's time from the splash's close to the program browser's first paint (aim:
// one frame, 16 ms), and its time behind the still splash before that; and the resident
// memory a few seconds after start (aim: 35 MB).

#include "shell/AboutPanel.h"
#include "shell/HelloWorldWindow.h"
#include "shell/MainComp.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#if ! JUCE_WINDOWS
 #include <time.h>
#endif
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
/** How long a child runs on after its first paint before its memory is read. */
constexpr int settleMilliseconds = 3500;

/** The calling thread's CPU time in milliseconds (wall time where there is no such clock). */
double threadMilliseconds()
{
#if ! JUCE_WINDOWS
    timespec t {};
    if (clock_gettime (CLOCK_THREAD_CPUTIME_ID, &t) == 0)
        return (double) t.tv_sec * 1000.0 + (double) t.tv_nsec / 1.0e6;
#endif
    return juce::Time::getMillisecondCounterHiRes();
}

/** The process's resident memory in MB; 0 where it cannot be read. */
double residentMegabytes()
{
    std::ifstream status ("/proc/self/status");
    for (std::string line; std::getline (status, line);)
        if (line.rfind ("VmRSS:", 0) == 0)
            return std::atof (line.c_str() + 6) / 1024.0;
    return 0.0;
}

/** A transparent layer over the whole window, painted last in every paint of the window,
    that notes what each paint showed and when, and when the splash closed. */
class PaintWatch : public juce::Component, private juce::ComponentListener
{
public:
    explicit PaintWatch (MainComp* h) : hub (h)
    {
        setInterceptsMouseClicks (false, false);
        setAlwaysOnTop (true);
        if (hub != nullptr && hub->aboutPanel != nullptr)
            hub->aboutPanel->addComponentListener (this);
    }

    void paint (juce::Graphics&) override
    {
        const double now = threadMilliseconds();
        if (hub == nullptr)
            return;
        if (hub->aboutOpen)
            lastSplashPaint = now;
        else if (splashClosed >= 0.0 && firstBrowserPaint < 0.0 && hub->programBrowserOpen)
            firstBrowserPaint = now;
    }

    /** The message thread's milliseconds from the splash's close to the browser's first paint. */
    double freeze() const { return splashClosed >= 0.0 && firstBrowserPaint >= 0.0 ? firstBrowserPaint - splashClosed : -1.0; }
    /** Its milliseconds of work while the splash stood still, from its last paint to its close. */
    double behindSplash() const { return lastSplashPaint >= 0.0 && splashClosed >= 0.0 ? splashClosed - lastSplashPaint : -1.0; }

private:
    void componentVisibilityChanged (juce::Component& c) override
    {
        if (! c.isVisible() && splashClosed < 0.0)
            splashClosed = threadMilliseconds();
    }

    MainComp* hub;
    double lastSplashPaint = -1.0, splashClosed = -1.0, firstBrowserPaint = -1.0;
};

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
        watch = std::make_unique<PaintWatch> (dynamic_cast<MainComp*> (window->getContentComponent()));
        window->addAndMakeVisible (*watch);
        watch->setBounds (window->getLocalBounds());
        peer->performAnyPendingRepaintsNow();
        firstPaint = juce::Time::getMillisecondCounterHiRes() - startedAt;
        juce::Timer::callAfterDelay (settleMilliseconds, [this] {
            std::printf ("%.3f %.3f %.3f %.3f\n", firstPaint, watch->freeze(), residentMegabytes(), watch->behindSplash());
            std::fflush (stdout);
            quit();
        });
    }

    void shutdown() override
    {
        watch.reset();
        window.reset();
    }

private:
    std::unique_ptr<juce::DocumentWindow> window;
    std::unique_ptr<PaintWatch> watch;
    double firstPaint = 0.0;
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

struct Start
{
    double firstPaint = -1.0, freeze = -1.0, resident = 0.0, behindSplash = -1.0;
};

/** One start of a child; a negative first paint when it failed. */
Start timeStart (const juce::File& self, const char* kind)
{
    juce::ChildProcess child;
    const juce::String startedAt (juce::Time::getMillisecondCounterHiRes(), 3);
    if (! child.start (juce::StringArray { self.getFullPathName(), "--child", kind, startedAt }, juce::ChildProcess::wantStdOut))
        return {};
    const auto output = juce::StringArray::fromTokens (child.readAllProcessOutput(), " \n", {});
    if (child.getExitCode() != 0 || output.size() < 4)
        return {};
    return { output[0].getDoubleValue(), output[1].getDoubleValue(), output[2].getDoubleValue(), output[3].getDoubleValue() };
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

    std::vector<double> app, empty, freeze, behind, appMemory, emptyMemory;
    for (int i = 0; i < runs + 1; ++i)
    {
        // The first pair warms the file cache and is not counted.
        const auto a = timeStart (self, "app"), e = timeStart (self, "empty");
        if (a.firstPaint < 0.0 || e.firstPaint < 0.0)
        {
            std::fprintf (stderr, "a start failed\n");
            folder.deleteRecursively();
            return 1;
        }
        if (i > 0)
        {
            app.push_back (a.firstPaint);
            empty.push_back (e.firstPaint);
            freeze.push_back (a.freeze);
            behind.push_back (a.behindSplash);
            appMemory.push_back (a.resident);
            emptyMemory.push_back (e.resident);
        }
    }
    folder.deleteRecursively();
    const double ma = median (app), me = median (empty);
    std::printf ("start-up to the first painted window, median of %d runs\n", runs);
    std::printf ("  application  %8.1f ms\n  empty window %8.1f ms\n  ratio        %8.2f (aim: 1.3 or less)\n", ma, me,
                 me > 0.0 ? ma / me : 0.0);
    const double mf = median (freeze);
    std::printf ("message thread from the splash's close to the program browser's first paint, median\n");
    if (*std::min_element (freeze.begin(), freeze.end()) < 0.0)
        std::printf ("  (in some run the browser did not follow the splash)\n");
    std::printf ("  application  %8.1f ms\n  one frame    %8.1f ms\n  ratio        %8.2f (aim: 1 or less)\n", mf, 16.0, mf / 16.0);
    std::printf ("  and before it, behind the still splash (its last paint to its close) %.1f ms\n", median (behind));
    const double ra = median (appMemory), re = median (emptyMemory);
    std::printf ("resident memory %.1f s after the first paint, median\n", settleMilliseconds / 1000.0);
    std::printf ("  application  %8.1f MB\n  empty window %8.1f MB\n  ratio        %8.2f\n  aim          %8.1f MB or less\n", ra, re,
                 re > 0.0 ? ra / re : 0.0, 35.0);
    return 0;
}
