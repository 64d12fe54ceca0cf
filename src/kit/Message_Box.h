#pragma once
// TEMPORARY SHIM (untracked) until the kit lands.
#include <juce_gui_basics/juce_gui_basics.h>
class Message_Box;
class MSGBListener
{
public:
    virtual ~MSGBListener() = default;
    virtual void okPressed (Message_Box*, int) = 0;
    virtual void cancelPressed (Message_Box*, int) = 0;
    virtual void timerExpired (Message_Box*, int) = 0;
};
class Message_Box : public juce::Component {};
