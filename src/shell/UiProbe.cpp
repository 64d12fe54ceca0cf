#include "UiProbe.h"
#include "kit/OrvCont.h"
#include "kit/WynGrid.h"
#include "kit/WynCont.h"
#include "editors/program/ArpPGrid.h"
#include "editors/program/ArpSeqLane.h"
#include "editors/program/ButtonLayerClass.h"
#include "editors/program/ButtonLayerSm.h"

namespace
{
void describe (juce::Component& c, juce::StringArray& lines)
{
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
    else if (auto* row = dynamic_cast<ButtonLayerClass*> (&c))
        lines.add (line ("layer", row->getLayerIndex() + 1, row->getName().trimEnd()));
    else if (auto* smallRow = dynamic_cast<ButtonLayerSm*> (&c))
        lines.add (line ("layer", smallRow->getLayerIndex() + 1, smallRow->getName().trimEnd()));
    else if (auto* presets = dynamic_cast<ArpPGrid*> (&c))
        lines.add (line ("grid", presets->selectedId, juce::String (presets->clickedRow)));
    else if (auto* lane = dynamic_cast<ArpSeqLane*> (&c))
    {
        // One line per step, named by the lane and the step's number; bounds of the column.
        const auto b = c.getScreenBounds();
        for (int step = 0; step < lane->getStepCount(); ++step)
            lines.add (c.getComponentID() + " " + juce::String (step + 1) + "	" + lane->getSpec().caption + "	"
                       + juce::String (b.getX() + step * ArpSeqLane::columnWidth) + " " + juce::String (b.getY()) + " "
                       + juce::String (ArpSeqLane::columnWidth) + " " + juce::String (b.getHeight()) + "	"
                       + juce::String (lane->getValue (step)) + "	" + lane->valueText (step));
    }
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

bool UiProbe::writeIfAsked (juce::Component& root)
{
    const auto name = juce::SystemStats::getEnvironmentVariable ("VX9LT_UI_PROBE", {});
    if (name.isEmpty() || ! juce::File::isAbsolutePath (name))
        return false;
    const juce::File target (name);
    const auto aside = target.getSiblingFile (target.getFileName() + ".writing");
    if (! aside.replaceWithText (describeShownControls (root).joinIntoString ("\n") + "\n", false, false, "\n"))
        return false;
    return aside.moveFileTo (target);
}
