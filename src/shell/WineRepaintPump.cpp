#include "WineRepaintPump.h"
#include "WindowsSession.h"

std::unique_ptr<WineRepaintPump> WineRepaintPump::startIfUnderWine()
{
    if (! WindowsSession::isWine())
        return {};
    return std::unique_ptr<WineRepaintPump> (new WineRepaintPump());
}

WineRepaintPump::WineRepaintPump()
{
    startTimerHz (60);
}

WineRepaintPump::~WineRepaintPump()
{
    stopTimer();
}

void WineRepaintPump::timerCallback()
{
    // A window's painting may dispatch messages that close windows: counted down, and
    // each one looked up again.
    for (int i = juce::ComponentPeer::getNumPeers(); --i >= 0;)
        if (auto* peer = juce::ComponentPeer::getPeer (i))
            peer->performAnyPendingRepaintsNow();
}
