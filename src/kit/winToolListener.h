#pragma once

/** Listener of the caption buttons: one command character, 'x' minimise, 'y' toggle full
    screen, 'z' quit (in the library manager: done), '{' move the window by the drag. */
class winToolListener
{
public:
    virtual ~winToolListener() = default;
    virtual void windowToolCommand (int command) = 0;
};
