#pragma once

#include "SetupPageRig.h"
#include "editors/setup/ControllerRow.h"

#include <string>

/** The setup page rig over zones with full controller and switch lists (24 controllers,
    30 switches and key triggers), so that every row of every page reads a real entry. */
struct ControllerRig : SetupPageRig
{
    static constexpr int controllerCount = 24, switchCount = 30;

    explicit ControllerRig (int zones = 5, int controllers = controllerCount) { loadFullLists (zones, controllers); }

    void loadFullLists (int zones, int controllers)
    {
        auto specs = SetupBuilder::variedZones (zones);
        for (auto& z : specs)
        {
            z.listAShort.assign ((size_t) controllers, false);
            z.listBShort.assign ((size_t) switchCount, false);
        }
        const auto setup = SetupBuilder::buildSetup ("Controllers", specs);
        const juce::MemoryBlock bytes (setup.bytes.data(), setup.bytes.size());
        sim->getMultiBuffer().setSetup (bytes);
        multi().loadSetupBytes (bytes);
    }

    /** Field (object, parameter) of zone z in the simulator's current multi. */
    int simulatorParameter (int z, int parameter, int objectId)
    {
        juce::CriticalSection lock;
        ObjMultiClass copy (lock);
        copy.loadSetupBytes (sim->getMultiBuffer().getSetup());
        return copy.getParameter (z, parameter, objectId);
    }
};

/** The captions a row draws now, in drawing order. */
inline std::vector<std::string> drawnCaptions (const ControllerRow& row)
{
    std::vector<std::string> out;
    for (const auto& c : row.currentView().captions)
        if (row.boxes[c.box]->isVisible())
            out.push_back (row.boxes[c.box]->getLabel().toStdString());
    return out;
}

/** The captions of the visible boxes, in box order. */
inline std::vector<std::string> visibleBoxes (const ControllerRow& row)
{
    std::vector<std::string> out;
    for (auto* b : row.boxes)
        if (b->isVisible())
            out.push_back (b->getLabel().toStdString());
    return out;
}

/** Counts the change messages of one broadcaster. */
struct BroadcastCounter : juce::ChangeListener
{
    explicit BroadcastCounter (juce::ChangeBroadcaster& b) : source (b) { source.addChangeListener (this); }
    ~BroadcastCounter() override { source.removeChangeListener (this); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    juce::ChangeBroadcaster& source;
    int count = 0;
};
