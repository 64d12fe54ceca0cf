// The first visit of every page against a later switch to it, and the memory the program
// keeps once every page has been visited, both in the real window, watched from outside.
// It starts the application (with the simulated instrument, a folder of its own) as a
// child, clicks its tabs and buttons through the display's test extension and times each
// click to the first pixel that changed in the page area. Aims: each page's first visit at
// most 2 times a later switch to it (the median of three in the same process, each after the
// page was hidden for 2 s, as a musician comes back to it); the resident
// memory 3 s after the last page closed at most 35 MB, beside the program's own at rest
// before the walk. It needs a display and the application:
//     xvfb-run -a -s '-screen 0 1920x1200x24' build/bench/bench_page_visits [runs] [application]

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#if JUCE_LINUX
 #include <X11/Xlib.h>
 #include <X11/Xatom.h>
 #include <X11/Xutil.h>
 #include <X11/extensions/XTest.h>

namespace
{
double nowMs()
{
    return juce::Time::getMillisecondCounterHiRes();
}

/** A click target in hub coordinates, and the click that brings the program browser back
    after it. */
struct Page
{
    const char* name;
    int x, y;
    bool backByItsOwnTab;
};

// The bar's tabs (hub y 34) and the program browser's EDIT, INFO and PARAMETERS.
const Page pages[] = {
    { "MULTI", 205, 34, false }, { "MIXER", 326, 34, false },     { "CONTROLS", 427, 34, false },
    { "MIDI", 517, 34, false },  { "KEYS", 604, 34, true },       { "EDIT", 575, 334, false },
    { "INFO", 677, 334, false }, { "PARAMETERS", 786, 334, false },
};
constexpr int programTabX = 104, programTabY = 34;

/** How long a page stays hidden before a later switch to it. */
constexpr int hiddenMilliseconds = 2000;

/** The hub's place inside its window (the resizable border). */
constexpr int border = 4;
/** The page area's top in hub coordinates: below the bar. */
constexpr int areaTop = 64;

/** The figure (in kB) on the line of /proc/<pid>/<file> that starts with `key`, in MB. */
double procMegabytes (int pid, const char* file, const char* key)
{
    std::ifstream in ("/proc/" + std::to_string (pid) + "/" + file);
    for (std::string line; std::getline (in, line);)
        if (line.rfind (key, 0) == 0)
            return std::atof (line.c_str() + std::strlen (key)) / 1024.0;
    return 0.0;
}

struct Memory
{
    double resident = 0.0, proportional = 0.0;
};

Memory memoryOf (int pid)
{
    return { procMegabytes (pid, "status", "VmRSS:"), procMegabytes (pid, "smaps_rollup", "Pss:") };
}

class Driver
{
public:
    Driver() : display (XOpenDisplay (nullptr))
    {
        // A window that goes while it is looked at is only not found: no error ends the bench.
        XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
    }
    ~Driver()
    {
        if (display != nullptr)
            XCloseDisplay (display);
    }

    bool usable()
    {
        int event = 0, error = 0, major = 0, minor = 0;
        return display != nullptr && XTestQueryExtension (display, &event, &error, &major, &minor);
    }

    /** The first top-level window so named at the hub's size, within 20 s. */
    bool findWindow (const char* title)
    {
        for (const double end = nowMs() + 20000.0; nowMs() < end; juce::Thread::sleep (20))
        {
            XWindowAttributes a {};
            window = lookFor (title, a);
            if (window != 0)
            {
                hubWidth = a.width - 2 * border;
                hubHeight = a.height - 2 * border;
                return true;
            }
        }
        return false;
    }

    /** Waits, up to 5 s, until no window so named shows. */
    void waitGone (const char* title)
    {
        XWindowAttributes a {};
        for (const double end = nowMs() + 5000.0; nowMs() < end && lookFor (title, a) != 0;)
            juce::Thread::sleep (20);
        window = 0;
    }

    /** Rows of the page area (between the wooden sides, above the footer), every 10th, as they
        are on the screen now: few enough that the watch leaves the cores to the program. */
    std::vector<char> pageArea() { return rows (areaTop, hubHeight - 25, 16, hubWidth - 16, 10); }
    /** Rows of the whole hub, every 4th. */
    std::vector<char> wholeHub() { return rows (0, hubHeight, 0, hubWidth, 4); }

    /** Waits, up to 5 s, until two looks at the hub 150 ms apart agree. */
    void waitStill()
    {
        auto last = wholeHub();
        for (const double end = nowMs() + 5000.0; nowMs() < end;)
        {
            juce::Thread::sleep (150);
            auto now = wholeHub();
            if (now == last)
                return;
            last = std::move (now);
        }
    }

    /** Clicks at hub (x, y) once the program has had the pointer's move there, and returns
        the milliseconds from the press to the first changed pixel of the page area (-1 when
        nothing changed within 5 s). */
    double clickAndTime (int x, int y)
    {
        moveTo (x, y);
        const auto before = pageArea();
        const double start = nowMs();
        press();
        while (nowMs() - start < 5000.0)
        {
            if (pageArea() != before)
                return nowMs() - start;
            juce::Thread::sleep (2);
        }
        return -1.0;
    }

    /** The process that owns the window, from the property the framework sets; 0 without it. */
    int windowPid()
    {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        int pid = 0;
        if (XGetWindowProperty (display, window, XInternAtom (display, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL, &type,
                                &format, &items, &after, &data) == Success && data != nullptr)
        {
            if (items == 1 && format == 32)
                pid = (int) *reinterpret_cast<unsigned long*> (data);
            XFree (data);
        }
        return pid;
    }

    void click (int x, int y)
    {
        moveTo (x, y);
        press();
    }

private:
    /** A viewable top-level window so named, at least the hub's least size, and its attributes. */
    Window lookFor (const char* title, XWindowAttributes& a)
    {
        Window root = 0, parent = 0, *children = nullptr, found = 0;
        unsigned int count = 0;
        if (XQueryTree (display, DefaultRootWindow (display), &root, &parent, &children, &count) == 0)
            return 0;
        for (unsigned int i = 0; i < count && found == 0; ++i)
        {
            XTextProperty name {};
            if (XGetWMName (display, children[i], &name) != 0 && name.value != nullptr)
            {
                if (std::strcmp (reinterpret_cast<const char*> (name.value), title) == 0 && XGetWindowAttributes (display, children[i], &a) != 0
                    && a.map_state == IsViewable && a.width >= 1024 && a.height >= 768)
                    found = children[i];
                XFree (name.value);
            }
        }
        XFree (children);
        return found;
    }

    void moveTo (int x, int y)
    {
        int wx = 0, wy = 0;
        Window child = 0;
        XTranslateCoordinates (display, window, DefaultRootWindow (display), border + x, border + y, &wx, &wy, &child);
        XTestFakeMotionEvent (display, -1, wx, wy, CurrentTime);
        XSync (display, False);
        // A loaded machine may otherwise take the press at the pointer's old place.
        juce::Thread::sleep (100);
    }

    void press()
    {
        XTestFakeButtonEvent (display, 1, True, CurrentTime);
        XTestFakeButtonEvent (display, 1, False, CurrentTime);
        XSync (display, False);
    }

    std::vector<char> rows (int top, int bottom, int left, int right, int step)
    {
        std::vector<char> pixels;
        for (int y = top; y < bottom; y += step)
            if (auto* image = XGetImage (display, window, border + left, border + y, (unsigned) (right - left), 1, AllPlanes, ZPixmap))
            {
                pixels.insert (pixels.end(), image->data, image->data + image->bytes_per_line);
                XDestroyImage (image);
            }
        return pixels;
    }

    Display* display;
    Window window = 0;
    int hubWidth = 0, hubHeight = 0;
};

struct Run
{
    std::vector<double> first, later;
    Memory atRest, visited;
    bool ok = false;
};

double median (std::vector<double> v)
{
    std::sort (v.begin(), v.end());
    return v.empty() ? -1.0 : (v.size() % 2 == 1 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0);
}

bool recordHolds (const juce::File& record, const juce::String& line)
{
    return juce::StringArray::fromLines (record.loadFileAsString()).contains (line);
}

/** Back to the program browser after a page, and still. */
void backToBrowser (Driver& driver, const Page& page)
{
    if (page.backByItsOwnTab)
        driver.click (page.x, page.y);
    else
        driver.click (programTabX, programTabY);
    driver.waitStill();
}

Run oneRun (const juce::File& application)
{
    Run run;
    const auto folder = juce::File::createTempFile ("vx9lt-bench-pages");
    folder.createDirectory();
    const auto record = folder.getChildFile ("record.txt");
    setenv ("VX9LT_APPDATA", folder.getChildFile ("appdata").getFullPathName().toRawUTF8(), 1);
    setenv ("VX9LT_SIM_RECORD", record.getFullPathName().toRawUTF8(), 1);
    setenv ("VX9LT_NO_PLATFORM_MIDI", "1", 1);

    juce::ChildProcess child;
    Driver driver;
    if (driver.usable()
        && child.start (juce::StringArray { application.getFullPathName(), "--simulated-instrument", "--simulator-pace=instant" }, 0))
    {
        if (driver.findWindow ("Orvanne VX9 LT"))
        {
            const int pid = driver.windowPid();
            if (pid <= 0)
                std::fprintf (stderr, "the window names no process\n");
            for (const double end = nowMs() + 15000.0; nowMs() < end && ! recordHolds (record, "playing-mode 1");)
                juce::Thread::sleep (20);
            driver.waitStill();
            juce::Thread::sleep (3000);
            run.atRest = memoryOf (pid);
            for (const auto& page : pages)
            {
                run.first.push_back (driver.clickAndTime (page.x, page.y));
                driver.waitStill();
                backToBrowser (driver, page);
            }
            juce::Thread::sleep (3000);
            run.visited = memoryOf (pid);
            for (const auto& page : pages)
            {
                std::vector<double> later;
                for (int i = 0; i < 3; ++i)
                {
                    // As a musician comes back to a page: after it has been hidden for a while.
                    juce::Thread::sleep (hiddenMilliseconds);
                    later.push_back (driver.clickAndTime (page.x, page.y));
                    driver.waitStill();
                    backToBrowser (driver, page);
                }
                run.later.push_back (median (later));
            }
            run.ok = std::none_of (run.first.begin(), run.first.end(), [] (double t) { return t < 0.0; })
                     && std::none_of (run.later.begin(), run.later.end(), [] (double t) { return t < 0.0; })
                     && run.atRest.resident > 0.0 && run.visited.resident > 0.0;
        }
        child.kill();
        // The next run must not find this window while it goes.
        child.waitForProcessToFinish (10000);
        driver.waitGone ("Orvanne VX9 LT");
    }
    folder.deleteRecursively();
    return run;
}
} // namespace

int main (int argc, char** argv)
{
    if (std::getenv ("DISPLAY") == nullptr)
    {
        std::fprintf (stderr, "bench_page_visits needs a display: xvfb-run -a -s '-screen 0 1920x1200x24' %s\n", argv[0]);
        return 2;
    }
    const int runs = argc > 1 ? std::max (1, std::atoi (argv[1])) : 3;
    const auto self = juce::File::getSpecialLocation (juce::File::currentExecutableFile);
    const auto application = argc > 2 ? juce::File (juce::File::getCurrentWorkingDirectory().getChildFile (argv[2]))
                                      : self.getParentDirectory().getSiblingFile ("VX9LT_artefacts/RelWithDebInfo/Orvanne VX9 LT");
    if (! application.existsAsFile())
    {
        std::fprintf (stderr, "no application at %s\n", application.getFullPathName().toRawUTF8());
        return 2;
    }

    constexpr int pageCount = (int) (sizeof (pages) / sizeof (pages[0]));
    std::vector<std::vector<double>> first (pageCount), later (pageCount);
    std::vector<double> rest, restPss, visited, visitedPss;
    for (int i = 0; i < runs; ++i)
    {
        const auto run = oneRun (application);
        if (! run.ok)
        {
            std::fprintf (stderr, "a run failed: the window, a page or the memory could not be read\n");
            for (size_t p = 0; p < run.first.size(); ++p)
                std::fprintf (stderr, "  %s: first %.1f ms, later %.1f ms\n", pages[p].name, run.first[p],
                              p < run.later.size() ? run.later[p] : -1.0);
            return 1;
        }
        for (int p = 0; p < pageCount; ++p)
        {
            first[(size_t) p].push_back (run.first[(size_t) p]);
            later[(size_t) p].push_back (run.later[(size_t) p]);
        }
        rest.push_back (run.atRest.resident);
        restPss.push_back (run.atRest.proportional);
        visited.push_back (run.visited.resident);
        visitedPss.push_back (run.visited.proportional);
    }

    std::printf ("click to the first changed pixel of the page area, median of %d runs, ms\n", runs);
    std::printf ("  %-11s %11s %13s %7s\n", "page", "first visit", "later switch", "ratio");
    int met = 0;
    for (int p = 0; p < pageCount; ++p)
    {
        const double f = median (first[(size_t) p]), l = median (later[(size_t) p]), ratio = f / l;
        met += ratio <= 2.0 ? 1 : 0;
        std::printf ("  %-11s %11.1f %13.1f %7.2f  (aim: 2 or less) %s\n", pages[p].name, f, l, ratio, ratio <= 2.0 ? "met" : "NOT MET");
    }
    std::printf ("  %d of %d pages meet the aim\n", met, pageCount);
    const double r = median (rest), v = median (visited);
    std::printf ("resident memory, median of %d runs\n", runs);
    std::printf ("  at rest on the program browser          %6.1f MB (PSS %.1f)\n", r, median (restPss));
    std::printf ("  3 s after every page was visited once   %6.1f MB (PSS %.1f), %.2f times at rest\n", v, median (visitedPss), v / r);
    std::printf ("  aim                                     %6.1f MB or less %s\n", 35.0, v <= 35.0 ? "met" : "NOT MET");
    return 0;
}
#else
int main()
{
    std::fprintf (stderr, "bench_page_visits watches an X display: Linux only\n");
    return 2;
}
#endif
