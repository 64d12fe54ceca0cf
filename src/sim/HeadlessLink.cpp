/*
 * Runs a MidiCntrState without a window; the member order of folder, framework and state sets the
 * environment before the state is constructed.
 */
#include "HeadlessLink.h"
#include "link/EnvironmentVariables.h"
#include "link/MidiDevices.h"

HeadlessLink::Folder::Folder (const juce::String& name)
    : appData (juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile (name))
{
    appData.createDirectory();
    EnvironmentVariables::set ("VX9LT_APPDATA", appData.getFullPathName());
    MidiDevices::setPlatformDevicesEnabled (false);
}

HeadlessLink::HeadlessLink (const juce::String& folderName) : folder (folderName) {}

void HeadlessLink::drainEvents()
{
    juce::Array<juce::uint32> words;
    juce::Array<juce::uint64> pairs;
    // The events taken are dropped with the local arrays.
    state.takeEvents (words, pairs);
}
