#include "SimulatedInstrument.h"

// The simulator's side of the object transfer: answering requests from its memory at the
// pace chosen, and the held replies that tests release.

void SimulatedInstrument::serveTransferRequest (const std::vector<juce::uint8>& request)
{
    auto reply = transfer.answer (request, getObjectMemory());
    if (! reply.empty())
        deliverReply (std::move (reply), transfer.getPace());
}

void SimulatedInstrument::deliverReply (std::vector<juce::uint8> reply, SimTransferServer::Pace pace)
{
    switch (pace)
    {
        case SimTransferServer::Pace::instant:
            queueDelivery ({ Delivery::message, std::move (reply) });
            break;
        case SimTransferServer::Pace::held:
            transfer.hold (std::move (reply));
            break;
        case SimTransferServer::Pace::cable:
            for (size_t pos = 0; pos < reply.size(); pos += SimTransferServer::pieceSize)
            {
                const auto end = juce::jmin (reply.size(), pos + SimTransferServer::pieceSize);
                const double ms = 1000.0 * (double) (end - pos) / SimTransferServer::cableBytesPerSecond;
                queueDelivery ({ Delivery::partial, std::vector<juce::uint8> (reply.begin() + (long) pos, reply.begin() + (long) end), ms });
            }
            break;
    }
}

bool SimulatedInstrument::releaseHeldReplyBytes (size_t count)
{
    // Only a reply's last byte is F7: its data bytes stay below 0x80.
    auto piece = transfer.release (count);
    const bool ended = ! piece.empty() && piece.back() == 0xF7;
    if (! piece.empty())
        queueDelivery ({ Delivery::partial, std::move (piece) });
    return ended;
}

void SimulatedInstrument::setKeepsReceived (bool keep)
{
    const juce::ScopedLock sl (lock);
    keepsReceived = keep;
}

bool SimulatedInstrument::waitForCablePace()
{
    double pause = 0.0;
    {
        const juce::ScopedLock sl (lock);
        if (! outgoing.empty() && inputStarted && callback != nullptr)
            pause = outgoing.front().pauseMs;
    }
    if (pause <= 0.0)
        return false;
    const double end = juce::Time::getMillisecondCounterHiRes() + pause;
    for (double left = pause; left > 0.0 && ! threadShouldExit(); left = end - juce::Time::getMillisecondCounterHiRes())
        wait (juce::jmax (1, (int) left));
    // Only this thread takes deliveries off the queue: the front is still the one waited for.
    const juce::ScopedLock sl (lock);
    if (! outgoing.empty())
        outgoing.front().pauseMs = 0.0;
    return true;
}
