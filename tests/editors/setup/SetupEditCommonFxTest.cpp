/*
 * Checks the setup editor's frame with its Common and FX pages: the requests a tab sends, the
 * refresh of the open page when parts arrive, and the chooser asked for by a double click. The rig
 * opens the frame and lets its first exchange finish, so a test sees only its own traffic. Tests
 * switch pages by a tab or by showPage, then feed parts into the buffer or act on a box. The
 * message loop must run before the result is read.
 */
#include "SetupCommonRig.h"
#include "editors/setup/SetupEdit.h"
#include "editors/setup/Setp_Common.h"
#include "editors/setup/Setp_FX.h"
#include "kit/SyntheticMouse.h"

#include <gtest/gtest.h>

namespace
{
/** The frame over the rig's link with the ZONE page's first request answered. */
struct CommonFxFrameRig : SetupCommonRig
{
    // EXPECT is used because ASSERT returns from the function, which a constructor does not allow.
    explicit CommonFxFrameRig (int zones = 5, int tempoWord = 12000) : SetupCommonRig (zones, tempoWord)
    {
        editor = std::make_unique<SetupEdit> (*state);
        editor->setBounds (16, 64, 992, 704);
        // The order matters: the opening request must have reached the simulator and its answer
        // been delivered and handled before the record is cleared. Otherwise late traffic would
        // turn up in the test's own lists.
        receivedUpToMarker();
        EXPECT_TRUE (sim->waitUntilDelivered (5000));
        runMessageLoopFor (20);
        sim->clearReceived();
    }

    // Acts as a click on the tab with this page id; an id without a tab does nothing and reports
    // nothing.
    void clickTab (int pageId)
    {
        for (auto* tab : editor->tabs)
            if (tab->buttonId == pageId)
                editor->buttonClicked (tab, pageId);
    }

    // As a member of the derived rig the editor is destroyed before the base, and so before the
    // state it was built on.
    std::unique_ptr<SetupEdit> editor;
};

// The command is the sixth byte, and part and subPart are the tenth and eleventh. The casts are
// needed because a braced list of bytes does not accept an int variable.
SetupCommonRig::Bytes request (int command, int part, int subPart)
{
    return { 0xF0, 0x07, 0x46, 0x03, 0x00, (juce::uint8) command, 0x00, 0x00, 0x00, (juce::uint8) part, (juce::uint8) subPart, 0x00, 0xF7 };
}
} // namespace

TEST (SetupEditCommonFx, EachTabAsksForWhatItsPageShows)
{
    CommonFxFrameRig rig;
    rig.clickTab (SetupEdit::commonPageId);
    ASSERT_NE (rig.editor->commonPage, nullptr);
    EXPECT_EQ (rig.editor->commonPage->getBounds(), SetupEdit::pageArea());
    // Exactly these three requests are expected, in this order.
    EXPECT_EQ (rig.requests(), (std::vector<SetupCommonRig::Bytes> { request (11, 0, 0), request (4, 0, 0), request (11, 2, 0) }));
    EXPECT_EQ (rig.editor->currentPageId, 1);
    // The master object's tempo is in before the clock source can ask for it.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return rig.state->model.master->getTempo() == 132; }, 5000));

    rig.sim->clearReceived();
    rig.clickTab (SetupEdit::fxPageId);
    // One page exists at a time: opening FX has removed the Common page, so references to its
    // boxes are no longer valid.
    EXPECT_EQ (rig.editor->commonPage, nullptr);
    ASSERT_NE (rig.editor->fxPage, nullptr);
    EXPECT_EQ (rig.requests(), std::vector<SetupCommonRig::Bytes> { request (11, 1, 0) });
    EXPECT_EQ (rig.editor->currentPageId, 6);
}

TEST (SetupEditCommonFx, ArrivedPartsRefreshTheOpenPageEvenWhenTheyComeTogether)
{
    CommonFxFrameRig rig;
    auto& multi = rig.multi();
    // The simulator is silenced so that the parts handed in below are what the pages react to.
    rig.sim->getMultiBuffer().setSilent (true);
    // The parts as the buffer holds them now.
    auto part = [&] (int from, int size) { return juce::MemoryBlock (static_cast<const char*> (multi.getCommonBytes().getData()) + from, (size_t) size); };
    auto name = [&] { return part (0, 20); };
    auto info = [&] { return part (23, 45); };
    auto parameters = [&] { return part (68, 394); };

    // The Common page takes a head that came just before an FX part.
    rig.editor->showPage (0, SetupEdit::commonPageId);
    runMessageLoopFor (10);
    // The new value must differ from the one shown, or the check after the refresh would prove
    // nothing.
    ASSERT_NE (rig.editor->commonPage->box (Setp_Common::auxFxChannel).getValue(), 11);
    multi.setParameter (0, 22, 3, 11);
    // The loop does not run between the two messages, so both have come by the time the page
    // reacts, and the later must not hide the earlier.
    multi.setNameMessage (name(), info());
    multi.setCommonMessage (parameters());
    runMessageLoopFor (10);
    EXPECT_EQ (rig.editor->commonPage->box (Setp_Common::auxFxChannel).getValue(), 11);
    // So does zone 0's part, which holds the tempo.
    rig.setTempoWord (1400);
    // Zone 0 is handed its own bytes again, so that the tempo word just set counts as an arrived
    // part.
    multi.setZoneMessage (multi.getZoneBytes (0), 0);
    runMessageLoopFor (10);
    EXPECT_EQ (rig.editor->commonPage->box (Setp_Common::clockSource).getValue(), 1);

    // The FX page takes an FX part that came just before a head.
    rig.editor->showPage (0, SetupEdit::fxPageId);
    auto& override1 = rig.editor->fxPage->boxAt (Setp_FX::aux1Block, Setp_FX::overrideBox);
    ASSERT_EQ (override1.getValue(), 1);
    multi.setParameter (0, 0, 27, 0);
    // The reverse order of the case above: here the part the page needs comes first.
    multi.setCommonMessage (parameters());
    multi.setNameMessage (name(), info());
    runMessageLoopFor (10);
    EXPECT_EQ (override1.getValue(), 0);
}

TEST (SetupEditCommonFx, ADoubleClickOnABoxAsksForTheChooserOverIt)
{
    CommonFxFrameRig rig (12);
    // The queue is emptied first, so that the one event counted comes from this double click. A
    // failed ASSERT leaves only the lambda, and the test goes on.
    auto chooseOn = [&] (OrvCont& box) {
        rig.editor->pending.clear();
        box.mouseDoubleClick (syntheticMouseEventAtCentre (box));
        runMessageLoopFor (10);
        ASSERT_EQ (rig.editor->pending.size(), 1);
        EXPECT_EQ (ControlEvents::kindOf (rig.editor->pending[0]), 19);
        EXPECT_EQ (rig.editor->chooserBox.getComponent(), &box);
    };
    rig.editor->showPage (0, SetupEdit::fxPageId);
    chooseOn (rig.editor->fxPage->boxAt (Setp_FX::aux2Row, 10));
    // The chooser's index counts through the whole box list, so it is the row's start plus the
    // column.
    EXPECT_EQ (rig.editor->fxPage->chooserIndex, Setp_FX::rowStart[Setp_FX::aux2Row] + 10);
    chooseOn (rig.editor->fxPage->boxAt (Setp_FX::aux1Block, Setp_FX::chainBox));
    // An edit through the stored box goes out to the chain's own address, as one made on the page
    // would.
    auto sent = rig.burstsDuring ([&] { rig.editor->chooserBox->setValueAndNotify (17, true, true); });
    EXPECT_EQ (sent, (std::vector<SentBurst> { { 0, { 6, 0, 0, 0, 0 }, 17 } }));

    rig.editor->showPage (0, SetupEdit::commonPageId);
    chooseOn (rig.editor->commonPage->box (Setp_Common::fraction));
}
