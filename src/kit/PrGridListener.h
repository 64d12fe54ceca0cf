#pragma once

class WynGrid_Prg;

/** Listener of the program list grid: told of a double-click on a row, with the grid, the
    code 15 and the selected program number. The program browser implements it. */
class PrGridListener
{
public:
    virtual ~PrGridListener() = default;
    virtual void programGridEvent (WynGrid_Prg* source, int code, int programNumber) = 0;
};
