#pragma once
// TEMPORARY SHIM (untracked) until the kit lands.
#include "WynGrid.h"
#include "TypedListenerList.h"
#include "browsers/PrGridListener.h"
class WynGrid_Prg : public WynGrid
{
public:
    explicit WynGrid_Prg (ObjBank& b) : WynGrid (b) {}
    void setEventChannel (int c) { setEventAddress (c, 11); }
    void setDefaultBounds() { setHomeBounds (0, 310, 544); }
    void moveToInset() { moveFromHome (40, 24); }
    void addListener (PrGridListener* l) { listeners.add (l); }
    TypedListenerList<PrGridListener> listeners;
};
