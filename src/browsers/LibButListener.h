#pragma once

class LibBut;

/** Listener of the library manager's push button: told of a press with the button and its id. */
class LibButListener
{
public:
    virtual ~LibButListener() = default;
    virtual void libButtonClicked (LibBut* source, int buttonId) = 0;
};
