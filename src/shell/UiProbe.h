#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Window-test equipment: a list of the kit's value controls and list grids that a
    component shows, one line each, "<component id>\t<caption>\t<x> <y> <width> <height>\t
    <value>\t<value text>" with screen bounds (a grid: caption "grid", the selected entry's
    number and the selected row; a layer row: caption "layer", the layer's number and its
    name; the parameter table: a line per cell in view, "<id> r<row> c<column>", caption
    "selected" on the selected row, the row and the cell's text; a message box: caption
    "message", its code and its message). Message thread only. */
namespace UiProbe
{
juce::StringArray describeShownControls (juce::Component& root);
/** Writes the list, then the more lines, into the file that VX9LT_UI_PROBE names (written
    aside, then renamed over the old one); false when the variable is unset or the file
    cannot be written. */
bool writeIfAsked (juce::Component& root, const juce::StringArray& more = {});
} // namespace UiProbe
