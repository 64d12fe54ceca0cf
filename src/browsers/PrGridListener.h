#pragma once
// TEMPORARY SHIM (untracked) until the kit lands.
class WynGrid_Prg;
class PrGridListener
{
public:
    virtual ~PrGridListener() = default;
    virtual void programGridEvent (WynGrid_Prg* source, int code, int programNumber) = 0;
};
