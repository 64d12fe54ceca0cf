#include "browsers/FxcSelClass.h"
#include "browsers/StpSelClass.h"
#include "browsers/iPrgSelClass.h"
#include "link/PlugLTAudioProcessor.h"

#include <gtest/gtest.h>

TEST (SelectorPages, TheMultiShownLastIsKeptForTheWriteDialog)
{
    PlugLTAudioProcessor processor;
    auto& state = processor.getState();
    StpSelClass browser (state);
    EXPECT_EQ (state.model.shownMultiNumber, 1);
    browser.showMulti (3);
    EXPECT_EQ (state.model.shownMultiNumber, 3);
    EXPECT_EQ (browser.lcd->getNumber(), 3);
    EXPECT_EQ (browser.lcd->getName(), state.model.setupBank->bank.getEntryName (3));
}

TEST (SelectorPages, TheProgramBrowserShowsOnlyItsOwnChannelsProgram)
{
    PlugLTAudioProcessor processor;
    auto& state = processor.getState();
    iPrgSelClass browser (state);
    browser.showAt (15, 0, 0, 1000, 600);
    browser.showChannelProgram (14, 2);
    EXPECT_EQ (browser.lcd->getNumber(), 0);
    browser.showChannelProgram (15, 2);
    EXPECT_EQ (browser.lcd->getNumber(), 2);
    EXPECT_EQ (browser.lcd->getLine3(), "Ch. 16");
    EXPECT_EQ (browser.lcd->getName(), state.model.programBank->bank.getEntryName (2));
    EXPECT_EQ (browser.lcd->getLine4(), state.model.programBank->getEngineName (2));

    // A program row of its channel shows its program; other rows do not.
    browser.controlValueChanged (16 * 15 + 11, 3);
    EXPECT_EQ (browser.lcd->getNumber(), 3);
    browser.controlValueChanged (16 * 14 + 11, 4);
    browser.controlValueChanged (16 * 15 + 9, 5);
    EXPECT_EQ (browser.lcd->getNumber(), 3);
}

TEST (SelectorPages, TheFxChainSelectorCaptionNamesChannelAndSlot)
{
    PlugLTAudioProcessor processor;
    FxcSelClass selector (processor.getState());
    struct Case
    {
        int channel, slot;
        const char* caption;
    };
    const Case cases[] = { { 0, 3, "Ch. 1   AUX 1" }, { 15, 0, "Ch. 16   Insert" }, { 4, 6, "Ch. 5   AUX 2" } };
    for (const auto& c : cases)
    {
        selector.initGrid (c.slot);
        selector.showAt (c.channel, c.slot, 0, 0, 1000, 600, 2);
        EXPECT_EQ (selector.display->getLine3(), c.caption);
        EXPECT_EQ (selector.display->getNumber(), 2);
    }
    // A caption for another channel or slot only keeps the chain number.
    selector.showSlotCaption (3, 6, 9);
    EXPECT_EQ (selector.chainNumber, 9);
    EXPECT_EQ (selector.display->getNumber(), 2);
    selector.showSlotCaption (4, 6, 9);
    EXPECT_EQ (selector.display->getNumber(), 9);
}

TEST (SelectorPages, TheMultiBrowserPreviewsTheZonesOfTheMultiEditBuffer)
{
    PlugLTAudioProcessor processor;
    auto& state = processor.getState();
    StpSelClass browser (state);
    auto& zones = *browser.zones;
    EXPECT_EQ (zones.getParentComponent(), &browser);
    EXPECT_EQ (zones.getBounds(), juce::Rectangle<int> (290, 174, 670, 460));
    EXPECT_TRUE (zones.isVisible());
    EXPECT_FALSE (zones.isSelectMode());
    for (int r = 0; r < ZonesArray::rowCount; ++r)
        EXPECT_TRUE (zones.getLowBox (r).isVisible() && zones.getKeyStrip (r).isVisible()) << r;

    // The hub loads the multi into the edit buffer, then shows it: multi 2 has four zones,
    // the third of them muted.
    ASSERT_TRUE (state.model.setupBank->copySetupTo (2, *state.model.multiEdit));
    browser.showMulti (2);
    EXPECT_EQ (zones.getZoneCount(), 4);
    EXPECT_FALSE (zones.getLowBox (4).isVisible());
    EXPECT_EQ (zones.getCourtain (2).getBounds(), ZonesArray::curtainBounds (2));
    EXPECT_EQ (zones.getCourtain (1).getBounds(), ZonesArray::parkedCurtainBounds());
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ (zones.getProgramBox (r).getValue(), state.model.multiEdit->getParameter (r, 93, 43)) << r;
}
