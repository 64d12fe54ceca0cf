#pragma once

#include "support/MessageLoop.h"
#include "support/SimulatorLink.h"
#include "link/ProgBar.h"
#include "link/ProgramFolder.h"
#include "link/TransferMessage.h"

#include <atomic>
#include <memory>

/** A transfer panel on a link to the simulated instrument, with the watchdog's clock in
    the test's hands: runs go through the real input path and the message loop. */
struct TransferRig
{
    using Pace = SimTransferServer::Pace;

    /** No cache files of an earlier link: each rig starts from the factory banks, and
        leaves none behind. */
    struct NoCaches
    {
        NoCaches() { removeCaches(); }
        ~NoCaches()
        {
            if (! keepAtEnd)
                removeCaches();
        }
        bool keepAtEnd = false;
        static void removeCaches()
        {
            for (const auto& f : ProgramFolder::getDataFolder().findChildFiles (juce::File::findFiles, false, "O_*.dat"))
                f.deleteFile();
        }
    } noCaches;
    // Before the link: the input thread reads the clock until the link is gone.
    std::atomic<double> clockMs { 1000.0 };
    SimulatorLink link;
    FIFO_Class& fifo;
    std::unique_ptr<ProgBar> panel;

    explicit TransferRig (Pace pace = Pace::instant) : fifo (link.state->getReplyBuffer())
    {
        link.sim->getTransferServer().setPace (pace);
        fifo.setClock ([this] { return clockMs.load(); });
        link.state->transferRouting = true;
        panel = std::make_unique<ProgBar> (*link.state, 1024, 704);
    }

    ~TransferRig()
    {
        panel.reset();
        link.state->transferRouting = false;
    }

    /** Listens to a panel's CANCEL: a run's end tells it as a press does. */
    struct CancelCounter : wynbutListener
    {
        void buttonClicked (WynBut*, int) override { ++presses; }
        int presses = 0;
    };

    SimTransferServer& server() { return link.sim->getTransferServer(); }
    VX7Class& model() { return link.state->model; }

    /** Sets the panel up for the type, writes From and To and presses START. */
    void startRange (int type, int from, int to)
    {
        panel->startTransfer (type, 2012, false);
        panel->fromBox.setText (juce::String (from), false);
        panel->toBox.setText (juce::String (to), false);
        panel->startRange();
    }

    /** The transfer requests the simulator received: "n" for an object, "n@offset+size" for a chunk. */
    std::vector<std::string> requests() const
    {
        std::vector<std::string> seen;
        for (const auto& m : link.sim->getReceivedMessages())
            if (SimTransferServer::isRequest (m))
            {
                const int n = m[10] | (m[11] << 7);
                if (m[6] == 0x20)
                    seen.push_back (std::to_string (n));
                else
                    seen.push_back (std::to_string (n) + "@" + std::to_string (m[12] | (m[13] << 7) | (m[14] << 14)) + "+"
                                    + std::to_string (m[15] | (m[16] << 7) | (m[17] << 14)));
            }
        return seen;
    }

    /** Every request the panel sent has reached the simulator. */
    bool waitForRequests()
    {
        return runMessageLoopUntil ([this] { return (int) requests().size() >= fifo.requestsSent; }, 5000);
    }

    bool waitForRunEnd() { return runMessageLoopUntil ([this] { return ! fifo.run.active; }, 10000); }

    /** Moves the clock on and lets the watchdog look. */
    void stepClock (double ms)
    {
        clockMs = clockMs.load() + ms;
        panel->checkForSilence();
        waitForRequests();
    }

    /** Releases the held replies `step` bytes per clock step of `clockStep` ms, waiting after
        each reply until the panel has handled it and its next request has arrived. */
    void releaseHeld (size_t step, double clockStep, int maxSteps = 10000)
    {
        ASSERT_TRUE (waitForRequests());
        for (int i = 0; i < maxSteps && server().heldBytes() > 0; ++i)
        {
            clockMs = clockMs.load() + clockStep;
            const int handled = panel->repliesHandled;
            const bool ended = link.sim->releaseHeldReplyBytes (step);
            ASSERT_TRUE (link.sim->waitUntilDelivered (5000));
            if (ended)
            {
                ASSERT_TRUE (runMessageLoopUntil ([&] { return panel->repliesHandled > handled; }, 5000));
                ASSERT_TRUE (waitForRequests());
            }
            panel->checkForSilence();
        }
    }
};
