#pragma once
// TEMPORARY SHIM (untracked) until the kit lands.
#include "PendingControlEvents.h"
#include "model/ObjBank.h"
#include <juce_gui_basics/juce_gui_basics.h>
class WynGrid : public juce::Component, public juce::Timer, public PendingControlEvents
{
public:
    explicit WynGrid (ObjBank& b) : bank (b) { setOpaque (true); }
    void setDefaultLayout() {}
    void setColumnWidths (const int*, int) {}
    void setDefaultColours() {}
    void setHomeBounds (int y, int w, int h) { home = { 0, y, w, h }; setBounds (home); }
    void moveFromHome (int dx, int dy) { setBounds (home.translated (dx, dy)); }
    void setEventAddress (int c, int g) { channel = c; group = g; }
    int getEventChannel() const { return channel; }
    void setIdList (const juce::Array<int>& l) { ids = l; selectedRow = -1; }
    void setFilter (int value, int mode) { filterValue = value; filterMode = mode; setIdList (bank.buildIdList (mode, value)); }
    void selectRow (int row) { if (row < 0 || row >= ids.size()) return; selectedRow = row; selectedId = ids[row]; post (14); }
    void selectById (int id, bool notify) { for (int r = 0; r < ids.size(); ++r) if (ids[r] == id) { selectRow (r); if (notify) post (7); } }
    void post (int kind) { postEvent (ControlEvents::makeGridEvent (kind, group, channel, selectedId)); }
    void timerCallback() override {}
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xFF101010)); }
    ObjBank& bank;
    juce::Array<int> ids;
    int selectedRow = -1, selectedId = 1, channel = 0, group = 0, filterMode = 0, filterValue = 0;
    juce::Rectangle<int> home;
};
