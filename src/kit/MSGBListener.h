#pragma once

class Message_Box;

/** What a message box's creator gives it to hand back with every report. */
enum MessageBoxCode : int
{
    deleteZoneQuestion = 27,
    receivingWait = 28,
    duplicateZoneQuestion = 29
};

/** Listener of Message_Box: told of each pressed button and of the end of a wait, with
    the box and its code. */
class MSGBListener
{
public:
    virtual ~MSGBListener() = default;
    virtual void okPressed (Message_Box* box, int code) = 0;
    virtual void cancelPressed (Message_Box* box, int code) = 0;
    virtual void timerExpired (Message_Box* box, int code) = 0;
};
