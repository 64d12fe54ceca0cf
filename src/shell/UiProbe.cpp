/*
 * Walks a component tree and turns each recognised control into one tab-separated text line, or
 * several for a step lane or parameter table. The walk is depth-first, so a parent's lines come
 * before those of its children, and a component that is not showing ends its branch. writeIfAsked
 * starts that walk only when the environment names a usable output file, appends the caller's
 * lines and replaces the file with the joined text.
 */
#include "UiProbe.h"
#include "AppFoot.h"
#include "kit/Message_Box.h"
#include "link/ProgramFolder.h"
#include "kit/OrvCont.h"
#include "kit/WynLabel.h"
#include "kit/WynGrid.h"
#include "kit/WynCont.h"
#include "kit/i_Grid.h"
#include "editors/program/ArpPGrid.h"
#include "editors/program/ArpSeqLane.h"
#include "editors/program/ButtonLayerClass.h"
#include "editors/program/ButtonLayerSm.h"
#include "editors/program/vptGrid.h"

namespace
{
// The casts are tried in order and the first that fits decides the line's form. A component that
// fits none adds no line, but its children are still visited.
void describe (juce::Component& c, juce::StringArray& lines)
{
    // isShowing() is false when a parent is hidden too, so nothing below this component could be
    // showing either and the whole branch is skipped.
    if (! c.isShowing())
        return;
    auto line = [&c] (const juce::String& caption, int value, const juce::String& text) {
        const auto b = c.getScreenBounds();
        return c.getComponentID() + "\t" + caption + "\t" + juce::String (b.getX()) + " " + juce::String (b.getY()) + " "
               + juce::String (b.getWidth()) + " " + juce::String (b.getHeight()) + "\t" + juce::String (value) + "\t" + text;
    };
    if (auto* box = dynamic_cast<OrvCont*> (&c))
        lines.add (line (box->getLabel(), box->getValue(), box->getValueText()));
    else if (auto* control = dynamic_cast<WynCont*> (&c))
        lines.add (line (control->getLabel(), control->getValue(), control->getValueText()));
    else if (auto* grid = dynamic_cast<WynGrid*> (&c))
        lines.add (line ("grid", grid->selectedId, juce::String (grid->selectedRow)));
    else if (auto* footer = dynamic_cast<AppFoot*> (&c))
        lines.add (line ("footer", 0, footer->statusText));
    else if (auto* question = dynamic_cast<Message_Box*> (&c))
        lines.add (line ("message", question->getCode(), question->getMessage()));
    else if (auto* row = dynamic_cast<ButtonLayerClass*> (&c))
        lines.add (line ("layer", row->getLayerIndex() + 1, row->getName().trimEnd()));
    else if (auto* smallRow = dynamic_cast<ButtonLayerSm*> (&c))
        lines.add (line ("layer", smallRow->getLayerIndex() + 1, smallRow->getName().trimEnd()));
    else if (auto* presets = dynamic_cast<ArpPGrid*> (&c))
        lines.add (line ("grid", presets->selectedId, juce::String (presets->clickedRow)));
    else if (auto* values = dynamic_cast<i_Grid*> (&c))
        lines.add (line ("chooser", values->getSelectedValue(), juce::String (values->getSelectedIndex())));
    else if (auto* lane = dynamic_cast<ArpSeqLane*> (&c))
    {
        // One line per step, named by the lane and the step's number; bounds of the column.
        const auto b = c.getScreenBounds();
        // The step's number in the id counts from 1 while getValue and valueText count from 0:
        // step 3 is listed as "<id> 4", three column widths right of the lane's left edge.
        for (int step = 0; step < lane->getStepCount(); ++step)
            lines.add (c.getComponentID() + " " + juce::String (step + 1) + "	" + lane->getSpec().caption + "	"
                       + juce::String (b.getX() + step * ArpSeqLane::columnWidth) + " " + juce::String (b.getY()) + " "
                       + juce::String (ArpSeqLane::columnWidth) + " " + juce::String (b.getHeight()) + "	"
                       + juce::String (lane->getValue (step)) + "	" + lane->valueText (step));
    }
    else if (auto* table = dynamic_cast<vptGrid*> (&c))
    {
        // One line per cell in view, "<id> r<row> c<column>", with the row as value and
        // the cell's text; bounds of the cell.
        const auto origin = c.getScreenPosition();
        // Rows are counted from the top of the view, and the last of the table's numColumns
        // columns is left out.
        for (int i = 0; i < table->getVisibleRows(); ++i)
            for (int column = 0; column < vptGrid::numColumns - 1; ++column)
            {
                // With first row 10 and i = 2 the cell belongs to row 12; the bounds below need
                // the 2, the text and the id need the 12.
                const int row = table->getFirstRow() + i;
                const auto b = vptGrid::cellBounds (i, column) + origin;
                lines.add (c.getComponentID() + " r" + juce::String (row) + " c" + juce::String (column) + "\t"
                           + (row == table->getSelectedRow() ? "selected" : "") + "\t" + juce::String (b.getX()) + " "
                           + juce::String (b.getY()) + " " + juce::String (b.getWidth()) + " " + juce::String (b.getHeight())
                           + "\t" + juce::String (row) + "\t" + table->getCellText (row, column));
            }
    }
    else if (auto* label = dynamic_cast<WynLabel*> (&c))
        lines.add (line ("label", 0, label->getText()));
    // Matched components are descended into as well, so controls nested inside a listed one get
    // their own lines.
    for (auto* child : c.getChildren())
        describe (*child, lines);
}
} // namespace

juce::StringArray UiProbe::describeShownControls (juce::Component& root)
{
    juce::StringArray lines;
    describe (root, lines);
    return lines;
}

bool UiProbe::writeIfAsked (juce::Component& root, const juce::StringArray& more)
{
    // An unset variable gives the empty default. Relative names are refused because juce::File
    // expects an absolute path.
    const auto name = juce::SystemStats::getEnvironmentVariable ("VX9LT_UI_PROBE", {});
    if (name.isEmpty() || ! juce::File::isAbsolutePath (name))
        return false;
    auto lines = describeShownControls (root);
    lines.addArray (more);
    // The last line gets its newline here, since joining puts one only between lines; an empty
    // list still yields a single newline.
    const auto text = lines.joinIntoString ("\n") + "\n";
    return ProgramFolder::replaceFile (juce::File (name), text.toRawUTF8(), text.getNumBytesAsUTF8());
}
