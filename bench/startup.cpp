// Start-up to the first painted window: the application (the simulated instrument, the
// factory library, every image) against an empty framework window built the same way.
// Every run is a fresh process, so nothing is warm but the file cache. It needs a display:
//     xvfb-run -a build/bench/bench_startup [runs]
// Each child starts as the program does: its window is painted by the message loop, never
// ahead of it. The two kinds start in turn (application, empty, application, ...), so a
// change in the machine's load falls on both. It prints each kind's median in milliseconds
// and their ratio: to the window's first paint into its back buffer, and to the first pixel
// on the screen watched from outside through the display (the aim: 1.3 or less); the
// message thread's time from the splash's close to the program browser's first paint (aim:
// one frame, 16 ms), by its CPU clock and by the wall clock with the count of runs under a
// frame, and its time behind the still splash before that; and the resident
// memory a few seconds after start (aim: 35 MB); and, after that, the times a second the
// process's threads went to sleep and woke at rest (voluntary context switches; aim: 1.05
// times the empty window's).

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
#include <set>
#include <vector>
#if JUCE_LINUX
 #include <X11/Xlib.h>
 #include <X11/Xutil.h>
#endif

namespace
{
/** How long a child runs on after its first paint before its memory is read. */
constexpr int settleMilliseconds = 3500;

/** How long a child stays at rest, after its memory is read, while its wake-ups are counted. */
constexpr int restMilliseconds = 3000;

/** The voluntary context switches of every thread of this process so far (Linux; 0 elsewhere). */
long long wakeupsSoFar()
{
    long long total = 0;
    for (const auto& task : juce::File ("/proc/self/task").findChildFiles (juce::File::findDirectories, false))
    {
        std::ifstream status (task.getChildFile ("status").getFullPathName().toStdString());
        for (std::string line; std::getline (status, line);)
            if (line.rfind ("voluntary_ctxt_switches:", 0) == 0)
                total += std::atoll (line.c_str() + 24);
    }
    return total;
}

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
        if (firstPaintWall < 0.0)
            firstPaintWall = juce::Time::getMillisecondCounterHiRes();
        if (hub == nullptr)
            return;
        if (hub->aboutOpen)
            lastSplashPaint = now;
        else if (splashClosed >= 0.0 && firstBrowserPaint < 0.0 && hub->programBrowserOpen)
        {
            firstBrowserPaint = now;
            firstBrowserPaintWall = juce::Time::getMillisecondCounterHiRes();
        }
    }

    /** The wall clock at the window's first paint; -1 before it. */
    double firstPaint() const { return firstPaintWall; }
    /** The message thread's milliseconds from the splash's close to the browser's first paint. */
    double freeze() const { return splashClosed >= 0.0 && firstBrowserPaint >= 0.0 ? firstBrowserPaint - splashClosed : -1.0; }
    /** The same by the wall clock. */
    double freezeWall() const
    {
        return splashClosedWall >= 0.0 && firstBrowserPaintWall >= 0.0 ? firstBrowserPaintWall - splashClosedWall : -1.0;
    }
    /** Its milliseconds of work while the splash stood still, from its last paint to its close. */
    double behindSplash() const { return lastSplashPaint >= 0.0 && splashClosed >= 0.0 ? splashClosed - lastSplashPaint : -1.0; }

private:
    void componentVisibilityChanged (juce::Component& c) override
    {
        if (! c.isVisible() && splashClosed < 0.0)
        {
            splashClosed = threadMilliseconds();
            splashClosedWall = juce::Time::getMillisecondCounterHiRes();
        }
    }

    MainComp* hub;
    double lastSplashPaint = -1.0, splashClosed = -1.0, firstBrowserPaint = -1.0;
    double splashClosedWall = -1.0, firstBrowserPaintWall = -1.0, firstPaintWall = -1.0;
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

/** The child: a framework application, as the program is, that builds one window, lets
    the message loop paint it, prints the milliseconds from its start to that paint and
    quits. Being an application also gives it the framework's own handling of the display's
    errors. */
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
        juce::Timer::callAfterDelay (settleMilliseconds, [this, startedAt] {
            resident = residentMegabytes();
            atRest = wakeupsSoFar();
            juce::Timer::callAfterDelay (restMilliseconds, [this, startedAt] {
                const auto after = wakeupsSoFar();
                const double perSecond = (double) (after - atRest) * 1000.0 / restMilliseconds;
                const double firstPaint = watch->firstPaint() >= 0.0 ? watch->firstPaint() - startedAt : -1.0;
                std::printf ("%.3f %.3f %.3f %.3f %.1f %.3f\n", firstPaint, watch->freeze(), resident, watch->behindSplash(), perSecond,
                             watch->freezeWall());
                std::fflush (stdout);
                quit();
            });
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
    double resident = 0.0;
    long long atRest = 0;
};

juce::JUCEApplicationBase* createStartupChild()
{
    return new StartupChild();
}

#if JUCE_LINUX
/** Watches the display from outside the child: the milliseconds from its start to the
    first pixel that its window shows and the screen did not show there before it started
    (rows across every new viewable top-level window, read every 2 ms); -1 when none shows
    within 20 s or there is no display. The framework's windows have no background of their
    own, so a window just mapped shows what was under it (the display's root pattern) until
    the program paints: only a change is the program's pixel. */
class PixelWatch
{
public:
    PixelWatch()
    {
        // A display that refuses a connection for a moment (a child still leaving) is asked again.
        for (int attempt = 0; attempt < 50 && display == nullptr; ++attempt)
            if ((display = XOpenDisplay (nullptr)) == nullptr)
                juce::Thread::sleep (10);
        if (display == nullptr)
            return;
        known = topLevelWindows();
        const int screen = DefaultScreen (display);
        before = XGetImage (display, DefaultRootWindow (display), 0, 0, (unsigned) DisplayWidth (display, screen),
                            (unsigned) DisplayHeight (display, screen), AllPlanes, ZPixmap);
    }
    ~PixelWatch()
    {
        if (before != nullptr)
            XDestroyImage (before);
        if (display != nullptr)
            XCloseDisplay (display);
    }

    double millisecondsToFirstPixel (double startedAt)
    {
        if (display == nullptr)
            return -1.0;
        while (juce::Time::getMillisecondCounterHiRes() - startedAt < 20000.0)
        {
            for (auto w : topLevelWindows())
                if (known.count (w) == 0 && showsAPixel (w))
                    return juce::Time::getMillisecondCounterHiRes() - startedAt;
            juce::Thread::sleep (2);
        }
        return -1.0;
    }

private:
    std::set<Window> topLevelWindows()
    {
        std::set<Window> windows;
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (XQueryTree (display, DefaultRootWindow (display), &root, &parent, &children, &count) != 0)
        {
            windows.insert (children, children + count);
            XFree (children);
        }
        return windows;
    }

    bool showsAPixel (Window w)
    {
        // A window that went away between the query and the reading is only skipped.
        auto previous = XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
        XWindowAttributes a {};
        bool shows = false;
        int left = 0, top = 0;
        Window child = 0;
        if (XGetWindowAttributes (display, w, &a) != 0 && a.map_state == IsViewable && a.width > 8 && a.height > 8
            && XTranslateCoordinates (display, w, DefaultRootWindow (display), 0, 0, &left, &top, &child) != 0)
            for (int row = 1; row < 8 && ! shows; ++row)
            {
                const int y = a.height * row / 8;
                if (auto* image = XGetImage (display, w, 0, y, (unsigned) a.width, 1, AllPlanes, ZPixmap))
                {
                    for (int x = 0; x < a.width && ! shows; ++x)
                        shows = (XGetPixel (image, x, 0) & 0xFFFFFF) != (screenBefore (left + x, top + y) & 0xFFFFFF);
                    XDestroyImage (image);
                }
            }
        XSync (display, False);
        XSetErrorHandler (previous);
        return shows;
    }

    /** What the screen showed at a point before the child started; black off the screen. */
    unsigned long screenBefore (int x, int y) const
    {
        return before != nullptr && x >= 0 && y >= 0 && x < before->width && y < before->height ? XGetPixel (before, x, y) : 0;
    }

    Display* display = nullptr;
    XImage* before = nullptr;
    std::set<Window> known;
};
#endif

double median (std::vector<double> v)
{
    std::sort (v.begin(), v.end());
    return v.empty() ? 0.0 : (v.size() % 2 == 1 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0);
}

/** A kind's median in milliseconds with the range of its runs, for one line of the report. */
void printMilliseconds (const char* label, const std::vector<double>& v)
{
    const auto [low, high] = std::minmax_element (v.begin(), v.end());
    std::printf ("  %-12s %8.1f ms   (%.1f-%.1f)\n", label, median (v), v.empty() ? 0.0 : *low, v.empty() ? 0.0 : *high);
}

struct Start
{
    double firstPaint = -1.0, freeze = -1.0, resident = 0.0, behindSplash = -1.0, wakeups = 0.0, firstPixel = -1.0, freezeWall = -1.0;
};

/** One start of a child; a negative first paint when it failed. */
Start timeStart (const juce::File& self, const char* kind)
{
    juce::ChildProcess child;
#if JUCE_LINUX
    PixelWatch screen;
#endif
    const double started = juce::Time::getMillisecondCounterHiRes();
    const juce::String startedAt (started, 3);
    if (! child.start (juce::StringArray { self.getFullPathName(), "--child", kind, startedAt }, juce::ChildProcess::wantStdOut))
        return {};
    double firstPixel = -1.0;
#if JUCE_LINUX
    firstPixel = screen.millisecondsToFirstPixel (started);
#endif
    const auto output = juce::StringArray::fromTokens (child.readAllProcessOutput(), " \n", {});
    if (child.getExitCode() != 0 || output.size() < 6)
        return {};
    return { output[0].getDoubleValue(), output[1].getDoubleValue(), output[2].getDoubleValue(), output[3].getDoubleValue(),
             output[4].getDoubleValue(), firstPixel, output[5].getDoubleValue() };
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
    // Fifteen, so that the splash's count of runs under a frame says "every time".
    const int runs = argc > 1 ? juce::jmax (1, juce::String (argv[1]).getIntValue()) : 15;
    // The application's files go to a folder of its own, never the user's.
    const auto folder = juce::File::createTempFile ("vx9lt-bench");
    folder.createDirectory();
#if JUCE_WINDOWS
    _putenv_s ("VX9LT_APPDATA", folder.getFullPathName().toRawUTF8());
#else
    setenv ("VX9LT_APPDATA", folder.getFullPathName().toRawUTF8(), 1);
#endif
    const auto self = juce::File::getSpecialLocation (juce::File::currentExecutableFile);

    std::vector<double> app, empty, freeze, behind, appMemory, emptyMemory, appWakeups, emptyWakeups, appPixel, emptyPixel, freezeWall;
    for (int i = 0; i < runs + 1; ++i)
    {
        // The first pair warms the file cache and is not counted.
        auto a = timeStart (self, "app"), e = timeStart (self, "empty");
        // A pair whose screen could not be watched is started again, a few times at most.
        for (int again = 0; again < 3 && (a.firstPixel < 0.0 || e.firstPixel < 0.0) && a.firstPaint >= 0.0 && e.firstPaint >= 0.0; ++again)
        {
            a = timeStart (self, "app");
            e = timeStart (self, "empty");
        }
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
            freezeWall.push_back (a.freezeWall);
            behind.push_back (a.behindSplash);
            appMemory.push_back (a.resident);
            emptyMemory.push_back (e.resident);
            appWakeups.push_back (a.wakeups);
            appPixel.push_back (a.firstPixel);
            emptyPixel.push_back (e.firstPixel);
            emptyWakeups.push_back (e.wakeups);
        }
    }
    folder.deleteRecursively();
    const double ma = median (app), me = median (empty);
    std::printf ("start-up to the first painted window (its first paint, into the window's back buffer), median of %d runs\n", runs);
    printMilliseconds ("application", app);
    printMilliseconds ("empty window", empty);
    std::printf ("  ratio        %8.2f (the aim stands on the screen's figure)\n", me > 0.0 ? ma / me : 0.0);
    const double pa = median (appPixel), pe = median (emptyPixel);
    std::printf ("start-up to the first pixel on the screen, watched from outside (the start of the child to the first\n"
                 "pixel its window shows that the screen did not show there before), median of %d runs\n", runs);
    if (*std::min_element (appPixel.begin(), appPixel.end()) < 0.0 || *std::min_element (emptyPixel.begin(), emptyPixel.end()) < 0.0)
        std::printf ("  (in some run no pixel showed, or the display could not be read)\n");
    printMilliseconds ("application", appPixel);
    printMilliseconds ("empty window", emptyPixel);
    std::printf ("  ratio        %8.2f (aim: 1.3 or less)\n", pe > 0.0 ? pa / pe : 0.0);
    const double mf = median (freeze);
    std::printf ("the message thread's CPU time from the splash's close to the program browser's first paint, median\n");
    if (*std::min_element (freeze.begin(), freeze.end()) < 0.0)
        std::printf ("  (in some run the browser did not follow the splash)\n");
    std::printf ("  application  %8.1f ms\n  one frame    %8.1f ms\n  ratio        %8.2f (aim: 1 or less)\n", mf, 16.0, mf / 16.0);
    const auto overAFrame = std::count_if (freezeWall.begin(), freezeWall.end(), [] (double ms) { return ms < 0.0 || ms >= 16.0; });
    const auto [wallLow, wallHigh] = std::minmax_element (freezeWall.begin(), freezeWall.end());
    std::printf ("  by the wall clock %.1f ms (%.1f-%.1f), ratio %.2f; %d of %d runs under 16 ms (aim: all)\n", median (freezeWall),
                 *wallLow, *wallHigh, median (freezeWall) / 16.0, runs - (int) overAFrame, runs);
    std::printf ("  and before it, behind the still splash (its last paint to its close) %.1f ms\n", median (behind));
    const double ra = median (appMemory), re = median (emptyMemory);
    std::printf ("resident memory %.1f s after the first paint, median\n", settleMilliseconds / 1000.0);
    std::printf ("  application  %8.1f MB\n  empty window %8.1f MB\n  ratio        %8.2f\n  aim          %8.1f MB or less\n", ra, re,
                 re > 0.0 ? ra / re : 0.0, 35.0);
    const double wa = median (appWakeups), we = median (emptyWakeups);
    std::printf ("at rest on the program browser: the process's threads waking a second, over %.1f s after that, median\n",
                 restMilliseconds / 1000.0);
    std::printf ("  application  %8.1f\n  empty window %8.1f\n  ratio        %8.2f (aim: 1.05 or less)\n", wa, we,
                 we > 0.0 ? wa / we : 0.0);
    return 0;
}
