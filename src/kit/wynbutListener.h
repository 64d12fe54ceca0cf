#pragma once

class WynBut;

/** Listener of WynBut: told of every press, with the button and its button id. */
class wynbutListener
{
public:
    virtual ~wynbutListener() = default;
    virtual void buttonClicked (WynBut* source, int buttonId) = 0;
};
