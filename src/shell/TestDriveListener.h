#pragma once

/** What drives the program from outside in its window tests, the simulated instrument's
    command file, asks of the window's hub. The simulator calls these on its own thread; an
    implementation carries each request over to the message thread. */
class TestDriveListener
{
public:
    virtual ~TestDriveListener() = default;
    /** Write the list of the controls shown, if a probe file was named. */
    virtual void probeRequested() = 0;
    /** Have the open FX chain selector post its edit request, which none of its buttons posts. */
    virtual void selectorEditRequested() = 0;
    /** Press the open multi editor's command button of that id, as the buttons outside the
        editor would press it. */
    virtual void setupButtonRequested (int buttonId) = 0;
    /** Record whether the link's multi edit buffer holds what the simulator holds. */
    virtual void multiComparisonRequested() = 0;
};
