#pragma once

/** Listener of the text-entry panel: told of an answer with the id of the question that
    was shown and the id of the button pressed (1201 OK, 1200 NO, 1202 Cancel). */
class textmsgListener
{
public:
    virtual ~textmsgListener() = default;
    virtual void textInputFinished (int dialogId, int buttonId) = 0;
};
