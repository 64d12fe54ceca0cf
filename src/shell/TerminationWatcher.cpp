#include "TerminationWatcher.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <csignal>
#if JUCE_LINUX || JUCE_BSD
 #include <cerrno>
 #include <fcntl.h>
 #include <unistd.h>
#endif

namespace
{
std::atomic<bool> terminationRequested { false };

void actOnRequest (const std::shared_ptr<std::function<void()>>& terminate)
{
    if (terminationRequested.exchange (false) && terminate != nullptr && *terminate)
        (*terminate)();
}

#if JUCE_LINUX || JUCE_BSD
// The handler writes a byte into a pipe (the one thing a handler may safely do), and the
// message loop, which polls the pipe's other end with its own, wakes for it.
int wakePipe[2] = { -1, -1 };

extern "C" void onTerminationSignal (int)
{
    terminationRequested.store (true);
    if (wakePipe[1] >= 0)
    {
        const int saved = errno;
        [[maybe_unused]] const auto written = ::write (wakePipe[1], "T", 1);
        errno = saved;
    }
}

void openWakePipe()
{
    if (wakePipe[0] >= 0 || ::pipe (wakePipe) != 0)
        return;
    for (int fd : wakePipe)
    {
        ::fcntl (fd, F_SETFL, ::fcntl (fd, F_GETFL) | O_NONBLOCK);
        ::fcntl (fd, F_SETFD, FD_CLOEXEC);
    }
}
#else
// The handler runs on a thread of the system's own here, so it may signal an event that a
// thread of ours sleeps on.
juce::WaitableEvent& wakeEvent()
{
    static juce::WaitableEvent event;
    return event;
}

extern "C" void onTerminationSignal (int)
{
    terminationRequested.store (true);
    wakeEvent().signal();
}

void openWakePipe()
{
    wakeEvent();
}
#endif
} // namespace

#if JUCE_LINUX || JUCE_BSD
class TerminationWatcher::Waker
{
public:
    explicit Waker (std::shared_ptr<std::function<void()>> onSignal)
    {
        if (wakePipe[0] >= 0)
            juce::LinuxEventLoop::registerFdCallback (wakePipe[0], [onSignal] (int fd) {
                char bytes[16];
                while (::read (fd, bytes, sizeof (bytes)) > 0)
                {
                }
                actOnRequest (onSignal);
            });
    }
    ~Waker()
    {
        if (wakePipe[0] >= 0)
            juce::LinuxEventLoop::unregisterFdCallback (wakePipe[0]);
    }
};
#else
class TerminationWatcher::Waker : private juce::Thread
{
public:
    explicit Waker (std::shared_ptr<std::function<void()>> onSignal) : juce::Thread ("Termination watcher"), terminate (onSignal)
    {
        startThread();
    }
    ~Waker() override
    {
        signalThreadShouldExit();
        wakeEvent().signal();
        stopThread (2000);
    }

private:
    void run() override
    {
        while (! threadShouldExit())
        {
            wakeEvent().wait (-1);
            if (! threadShouldExit())
                juce::MessageManager::callAsync ([weak = std::weak_ptr<std::function<void()>> (terminate)] { actOnRequest (weak.lock()); });
        }
    }

    std::shared_ptr<std::function<void()>> terminate;
};
#endif

void TerminationWatcher::catchSignals()
{
    openWakePipe();
    std::signal (SIGTERM, onTerminationSignal);
    std::signal (SIGINT, onTerminationSignal);
}

TerminationWatcher::TerminationWatcher (std::function<void()> onSignal)
    : terminate (std::make_shared<std::function<void()>> (std::move (onSignal)))
{
    catchSignals();
    waker = std::make_unique<Waker> (terminate);
#if JUCE_LINUX || JUCE_BSD
    // A signal caught before the watcher ran already wrote its byte; one that came before
    // the pipe opened only set the flag.
    if (terminationRequested.load())
        juce::MessageManager::callAsync ([weak = std::weak_ptr<std::function<void()>> (terminate)] { actOnRequest (weak.lock()); });
#endif
}

TerminationWatcher::~TerminationWatcher()
{
    waker.reset();
}
