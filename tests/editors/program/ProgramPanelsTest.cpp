/*
 * Tests the two program panels, the common settings and the effects, against a simulated
 * instrument. A test loads the same program into the link's edit buffer and the simulator,
 * refreshes the panels from the model, clears the received messages and then edits boxes or reads
 * them. Results are checked in up to three places: the bursts received, the link's buffer and the
 * instrument's copy. The order matters, because a refresh takes its values from the buffer and
 * messages left from the setup would count as results. Tables of cases drive the two largest
 * tests, and the last test needs no instrument.
 */
#include "editors/program/ProgComm_CommonCont.h"
#include "editors/program/ProgComm_FXCont.h"

#include "kit/SentBursts.h"
#include "kit/SyntheticMouse.h"
#include "link/MidiCntrState.h"
#include "model/ProgramLayout.h"
#include "support/MessageLoop.h"
#include "support/SimulatorLink.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
constexpr int panelChannel = 5;

/** Factory program 1 with the given bytes written over it, at full length or cut to `size`. */
juce::MemoryBlock panelProgram (MidiCntrState& state, const std::map<int, int>& bytes, int size = -1)
{
    auto program = state.model.programBank->bank.copyEntry (1);
    // The cut comes before the writes, so bytes listed beyond the new end are skipped and never
    // enlarge the block.
    if (size >= 0)
        program.setSize ((size_t) size);
    for (const auto& [position, value] : bytes)
        if (position < (int) program.getSize())
            program[(size_t) position] = (char) (value & 0xFF);
    return program;
}

/** The same bytes in the link's edit buffer and in the simulated instrument's copy. */
void loadPanelProgram (SimulatorLink& link, const juce::MemoryBlock& program)
{
    // Both sides must start out equal; otherwise a difference found after an edit could stem from
    // the setup.
    link.state->model.programEdit[panelChannel]->setProgramData (program);
    link.sim->getProgramEditBuffers().setProgram (panelChannel, program);
}

int byteOf (const juce::MemoryBlock& program, int position)
{
    // Reading unsigned makes a stored -2 come back as 254, the form in which the tables write it
    // (0xFE).
    return ProgramLayout (program).unsignedByteAt (position);
}

enum class Edit { chooser, step, drag, wheel };

/** Edits the box as the user does: the value chooser's pick, a press, a drag upwards or a wheel notch up. */
void editBox (OrvCont& box, Edit how, int value)
{
    switch (how)
    {
        case Edit::chooser: box.setValueAndNotify (value, true, true); break;
        case Edit::step: box.mouseDown (syntheticMouseEventAtCentre (box)); box.mouseUp (syntheticMouseEventAtCentre (box)); break;
        case Edit::drag:
        {
            const auto centre = box.getLocalBounds().getCentre().toFloat();
            box.mouseDown (syntheticMouseEvent (box, centre));
            // Screen y grows downwards, so -30 is a drag upwards. The release happens at the same
            // place, so it adds no further movement.
            box.mouseDrag (syntheticMouseEvent (box, centre.translated (0.0f, -30.0f)));
            box.mouseUp (syntheticMouseEvent (box, centre.translated (0.0f, -30.0f)));
            break;
        }
        case Edit::wheel:
        {
            juce::MouseWheelDetails notch {};
            notch.deltaY = 1.0f;
            box.mouseWheelMove (syntheticMouseEventAtCentre (box), notch);
            break;
        }
    }
}

// Both markers lie far outside the values that the cases send, -12 to 300, so they can't be
// confused with one.
constexpr int boxValue = 100000; // the burst carries the value the box shows after the edit
constexpr int nothing = -100000;  // the box sends nothing

// One edit and its expected traces. The two result maps are used differently: a watched buffer
// byte missing from bufferAfter must be unchanged, whereas a byte missing from simAfter isn't
// checked at all.
struct PanelEditCase
{
    const char* what;
    std::function<OrvCont& (ProgComm_CommonCont&, ProgComm_FXCont&)> box;
    std::map<int, int> before;
    Edit how;
    int value;
    std::array<int, 5> address;
    int sent;                      // boxValue, nothing or the exact value
    std::map<int, int> bufferAfter; // bytes of the link's edit buffer after the edit
    std::map<int, int> simAfter;    // bytes of the instrument's copy after the edit
};
} // namespace

// Every box of both panels, edited as the user edits it after a refresh for channel
// index 5: what the instrument receives, what the link stored and what the instrument's
// copy of the program holds then.
TEST (ProgramPanels, EveryBoxSendsItsBurstAndTheInstrumentKeepsIt)
{
    SimulatorLink link;
    auto& state = *link.state;
    ProgComm_CommonCont common (state);
    ProgComm_FXCont fx (state);
    using C = ProgComm_CommonCont;
    // The two helpers turn a box id of the common panel and a member pointer of the effects panel
    // into the same kind of function, so one table can hold the boxes of both.
    auto commonBox = [] (C::Box b) { return [b] (C& c, ProgComm_FXCont&) -> OrvCont& { return c.box (b); }; };
    auto fxBox = [] (OrvCont* ProgComm_FXCont::*b) { return [b] (C&, ProgComm_FXCont& f) -> OrvCont& { return *(f.*b); }; };

    // Most edits leave the link's buffer alone and appear in the instrument's copy. The AUX Type,
    // Send and Pre/Post boxes also write the buffer, as they share bytes and send the whole byte:
    // level 90 with the pre/post bit 0x80 gives 218. The play switches send 0 or 1 to their own
    // addresses, and the instrument folds them into byte 61: bit 0 is monophonic, 1 portamento, 3
    // attack and crossfade, 4 legato. Chain 300 is stored as 1 and 44, since 256 + 44 = 300.
    const PanelEditCase cases[] = {
        { "Pitch Bend Range Up", commonBox (C::pitchBendUp), { { 62, 2 } }, Edit::chooser, 5, { 1, 0, 1, 0, 3 }, 5, { { 62, 2 } }, { { 62, 5 } } },
        { "Pitch Bend Range Dn sends the negated value", commonBox (C::pitchBendDown), { { 78, 0xFE } }, Edit::chooser, 12, { 1, 0, 1, 0, 19 }, -12,
          { { 78, 0xFE } }, { { 78, 0xF4 } } },
        { "Rate", commonBox (C::rate), { { 63, 10 } }, Edit::chooser, 40, { 1, 0, 1, 0, 4 }, 40, {}, { { 63, 40 } } },
        { "Out Gain, dragged", commonBox (C::outGain), { { 80, 0 } }, Edit::drag, 0, { 1, 0, 1, 0, 20 }, boxValue, { { 80, 0 } }, {} },
        { "Out Pan Mode, pressed", commonBox (C::outPanMode), { { 82, 0 } }, Edit::step, 0, { 1, 0, 1, 0, 21 }, 1, {}, { { 82, 1 } } },
        { "Out Pan, a wheel notch", commonBox (C::outPan), { { 83, 0xF6 } }, Edit::wheel, 0, { 1, 0, 1, 0, 22 }, -9, {}, { { 83, 0xF7 } } },
        { "Monophonic", commonBox (C::monophonic), { { 61, 0x10 } }, Edit::step, 0, { 1, 0, 1, 0, 24 }, 1, { { 61, 0x10 } }, { { 61, 0x11 } } },
        { "Legato Play", commonBox (C::legatoPlay), { { 61, 0x01 } }, Edit::step, 0, { 1, 0, 1, 0, 27 }, 1, { { 61, 0x01 } }, { { 61, 0x11 } } },
        { "Portamento", commonBox (C::portamento), { { 61, 0x01 } }, Edit::step, 0, { 1, 0, 1, 0, 25 }, 1, {}, { { 61, 0x03 } } },
        { "Attack", commonBox (C::attack), { { 61, 0x03 } }, Edit::step, 0, { 1, 0, 1, 0, 26 }, 1, {}, { { 61, 0x0B } } },
        { "Mono Sample Xfade", commonBox (C::monoSampleXfade), { { 61, 0x0B } }, Edit::step, 0, { 1, 0, 1, 0, 28 }, 0, {}, { { 61, 0x03 } } },
        { "Drum Remap, pressed", commonBox (C::drumRemap), { { 65, 1 } }, Edit::step, 0, { 1, 0, 1, 0, 6 }, 2, {}, { { 65, 2 } } },
        { "Insert FX", fxBox (&ProgComm_FXCont::insertChain), {}, Edit::chooser, 300, { 1, 0, 5, 0, 1 }, 300, {}, { { 109, 1 }, { 110, 44 } } },
        { "AUX 1 Type stores its bit and sends the byte", fxBox (&ProgComm_FXCont::aux1Type), { { 108, 0x01 } }, Edit::step, 0,
          { 1, 0, 5, 0, 0 }, 3, { { 108, 0x03 } }, { { 108, 0x03 } } },
        { "AUX 2 Type", fxBox (&ProgComm_FXCont::aux2Type), { { 108, 0x03 } }, Edit::step, 0, { 1, 0, 5, 0, 0 }, 7, { { 108, 0x07 } },
          { { 108, 0x07 } } },
        { "AUX 1 Send keeps the pre/post bit", fxBox (&ProgComm_FXCont::aux1Send), { { 111, 0x80 } }, Edit::chooser, 90, { 1, 0, 5, 0, 2 },
          218, { { 111, 0xDA } }, { { 111, 0xDA } } },
        { "AUX 1 Pre/Post keeps the level", fxBox (&ProgComm_FXCont::aux1PrePost), { { 111, 0xDA } }, Edit::step, 0, { 1, 0, 5, 0, 2 }, 90,
          { { 111, 0x5A } }, { { 111, 0x5A } } },
        { "AUX 2 Send", fxBox (&ProgComm_FXCont::aux2Send), { { 112, 0 } }, Edit::chooser, 30, { 1, 0, 5, 0, 3 }, 30, { { 112, 30 } },
          { { 112, 30 } } },
        { "AUX 2 Pre/Post", fxBox (&ProgComm_FXCont::aux2PrePost), { { 112, 30 } }, Edit::step, 0, { 1, 0, 5, 0, 3 }, 158, { { 112, 158 } },
          { { 112, 158 } } },
        { "AUX 1 Mod:", fxBox (&ProgComm_FXCont::aux1Mod), { { 115, 0 } }, Edit::chooser, 7, { 1, 0, 5, 0, 6 }, 7, {}, { { 115, 7 } } },
        { "AUX 2 Mod: has no address", fxBox (&ProgComm_FXCont::aux2Mod), { { 116, 0 } }, Edit::chooser, 7, {}, nothing, {}, { { 116, 0 } } },
        { "Aux 1 chain", fxBox (&ProgComm_FXCont::aux1Chain), {}, Edit::chooser, 33, { 1, 0, 5, 1, 1 }, 33, {}, { { 121, 0 }, { 122, 33 } } },
        { "Aux 2 chain, a wheel notch", fxBox (&ProgComm_FXCont::aux2Chain), { { 133, 0 }, { 134, 20 } }, Edit::wheel, 0, { 1, 0, 5, 2, 1 },
          21, {}, { { 133, 0 }, { 134, 21 } } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        loadPanelProgram (link, panelProgram (state, c.before));
        common.refreshFromModel (panelChannel);
        fx.refreshFromModel (panelChannel);
        // Clearing after the refresh means that whatever is received from here on belongs to the
        // edit.
        link.sim->clearReceived();
        auto& box = c.box (common, fx);
        const int valueBefore = box.getValue();

        editBox (box, c.how, c.value);

        // Reading up to a marker ensures that everything sent before it has arrived, which is what
        // gives an empty result its meaning.
        const auto bursts = burstsOf (link.receivedUpToMarker());
        if (c.sent == nothing)
        {
            EXPECT_TRUE (bursts.empty());
        }
        else
        {
            // The assertion protects the subscript below and also catches an edit that sends
            // twice.
            ASSERT_EQ (bursts.size(), 1u);
            const int sent = c.sent == boxValue ? box.getValue() : c.sent;
            if (c.sent == boxValue)
            {
                // Without this check a drag that moved nothing would pass, because the expected
                // value is read from the box itself.
                EXPECT_NE (box.getValue(), valueBefore);
            }
            EXPECT_EQ (bursts[0], (SentBurst { panelChannel, c.address, sent }));
        }
        const auto buffer = state.model.programEdit[panelChannel]->getProgramData();
        // The expected buffer is built afresh from the case's starting bytes, so an unlisted
        // position must still hold its old value. This catches an edit that writes to a
        // neighbouring byte.
        const auto expectedBuffer = panelProgram (state, c.before);
        for (int position : { 61, 62, 63, 65, 78, 80, 82, 83, 108, 109, 110, 111, 112, 115, 116, 121, 122, 133, 134 })
        {
            const auto it = c.bufferAfter.find (position);
            EXPECT_EQ (byteOf (buffer, position), it != c.bufferAfter.end() ? it->second : byteOf (expectedBuffer, position))
                << "buffer byte " << position;
        }
        const auto simCopy = link.sim->getProgramEditBuffers().getProgram (panelChannel);
        for (const auto& [position, value] : c.simAfter)
            EXPECT_EQ (byteOf (simCopy, position), value) << "instrument byte " << position;
        if (c.how == Edit::drag)
        {
            // How far a drag goes is not fixed in the table, so the stored byte is compared with
            // the box. The mask turns a negative gain into its byte form, for example -6 into 250.
            EXPECT_EQ (byteOf (simCopy, 80), box.getValue() & 0xFF);
        }
        // Lets delayed work of this edit finish and then empties both event lists, so the next
        // case doesn't inherit anything.
        runMessageLoopFor (2);
        common.pending.clear();
        fx.pending.clear();
    }

    // The instrument's next answer to a request carries the edits: part 0 holds byte 108.
    const auto parts = SimProgramEditBuffers::editBufferParts (panelChannel, link.sim->getProgramEditBuffers().getProgram (panelChannel));
    ASSERT_FALSE (parts.empty());
    // Each case loads a complete program, so just the last edit is left to be seen: the wheel
    // notch that raised the second chain from 20 to 21.
    EXPECT_EQ (byteOf (link.sim->getProgramEditBuffers().getProgram (panelChannel), 134), 21);
}

// A buffer too short for the flag byte stores nothing and sends the byte as if it were 0.
TEST (ProgramPanels, AShortBufferStoresNothing)
{
    SimulatorLink link;
    auto& state = *link.state;
    ProgComm_FXCont fx (state);
    // With 100 bytes the last position is 99, so the type byte 108 and the send byte 111 don't
    // exist.
    const auto shortProgram = panelProgram (state, {}, 100);
    loadPanelProgram (link, shortProgram);
    fx.refreshFromModel (panelChannel);
    link.sim->clearReceived();
    editBox (*fx.aux1Type, Edit::step, 0);
    editBox (*fx.aux1Send, Edit::chooser, 50);
    const auto bursts = burstsOf (link.receivedUpToMarker());
    ASSERT_EQ (bursts.size(), 2u);
    // Stepping the type from 0 to 1 sets bit 1, so 2 goes out. The send is 50 without a pre/post
    // bit, and the buffer must equal the short program afterwards.
    EXPECT_EQ (bursts[0], (SentBurst { panelChannel, { 1, 0, 5, 0, 0 }, 2 }));
    EXPECT_EQ (bursts[1], (SentBurst { panelChannel, { 1, 0, 5, 0, 2 }, 50 }));
    EXPECT_EQ (state.model.programEdit[panelChannel]->getProgramData(), shortProgram);
}

namespace
{
// Lists the stored bytes and what the boxes should then show. Values may name boxes of either
// panel, but shown and hidden are looked up in the common panel alone.
struct RefreshCase
{
    const char* what;
    std::map<int, int> bytes;
    std::vector<std::pair<const char*, int>> values; // box component id, value
    std::vector<const char*> shown, hidden;
};

// Searches the panel's direct children and skips those that aren't OrvCont. It returns null for an
// unknown id, so a caller has to check before using the result.
OrvCont* boxNamed (juce::Component& panel, const juce::String& id)
{
    for (auto* child : panel.getChildren())
        if (auto* box = dynamic_cast<OrvCont*> (child); box != nullptr && box->getComponentID() == id)
            return box;
    return nullptr;
}
} // namespace

// What a refresh shows, box by box and which boxes it shows; it sends nothing.
TEST (ProgramPanels, RefreshShowsTheBytesByPositionAndSendsNothing)
{
    SimulatorLink link;
    auto& state = *link.state;
    ProgComm_CommonCont common (state);
    ProgComm_FXCont fx (state);
    // Signed bytes are decoded before display: 0xF4 is -12 and the bend box shows it as 12, while
    // 0xF6 gives a pan of -10. A negative chain shows as 0, as with 0xFF 0xFE, which is -2. Byte
    // 0x85 splits into level 5 and the pre/post bit. The visibility cases hold one rule:
    // Portamento, Legato Play and the crossfade need monophonic, and Rate and Attack need
    // portamento as well, so 0x02 by itself hides all three listed boxes.
    const RefreshCase cases[] = {
        { "bend down -12 shows 12, pan 0xF6 shows -10", { { 78, 0xF4 }, { 62, 3 }, { 83, 0xF6 }, { 80, 0xFA }, { 61, 0 } },
          { { "Pitch Bend Range Dn", 12 }, { "Pitch Bend Range Up", 3 }, { "Out Pan", -10 }, { "Out Gain", -6 } },
          { "Pitch Bend Range Up", "Pitch Bend Range Dn", "Out Gain", "Out Pan Mode", "Out Pan", "Drum Remap" },
          { "Portamento", "Legato Play", "Mono Sample Xfade", "Rate", "Attack" } },
        { "monophonic alone", { { 61, 0x01 } }, { { "Monophonic", 1 }, { "Portamento", 0 }, { "Legato Play", 0 }, { "Attack", 0 } },
          { "Portamento", "Legato Play", "Mono Sample Xfade" }, { "Rate", "Attack" } },
        { "portamento without monophonic", { { 61, 0x02 } }, { { "Portamento", 1 }, { "Monophonic", 0 } }, {},
          { "Portamento", "Rate", "Attack" } },
        { "monophonic with portamento", { { 61, 0x03 }, { 63, 77 } }, { { "Portamento", 1 }, { "Rate", 77 } },
          { "Portamento", "Rate", "Attack", "Legato Play" }, {} },
        { "bit 3: attack and the sample crossfade", { { 61, 0x09 } }, { { "Attack", 1 }, { "Mono Sample Xfade", 1 }, { "Portamento", 0 } },
          { "Mono Sample Xfade" }, { "Attack" } },
        { "bit 4: legato", { { 61, 0x11 }, { 65, 2 }, { 82, 1 } }, { { "Legato Play", 1 }, { "Drum Remap", 2 }, { "Out Pan Mode", 1 } }, {}, {} },
        { "chain numbers are signed", { { 109, 0x10 }, { 110, 0x00 }, { 121, 0xFF }, { 122, 0xFE }, { 133, 0x00 }, { 134, 0x07 } },
          { { "Insert FX", 4096 }, { "Aux 1", 0 }, { "Aux 2", 7 } }, {}, {} },
        { "a stored level above 100 shows 100 as a percentage", { { 108, 0x02 }, { 111, 110 }, { 112, 0x85 } },
          { { "AUX 1 Type", 1 }, { "AUX 1 Send", 100 }, { "AUX 2 Type", 0 }, { "AUX 2 Send", 5 }, { "Aux 2 Output Pre/Post", 1 },
            { "Aux 1 Output Pre/Post", 0 } },
          {}, {} },
        { "modulation sources", { { 115, 200 }, { 116, 3 } }, { { "AUX 1 Mod:", 200 }, { "AUX 2 Mod:", 3 } }, {}, {} },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        loadPanelProgram (link, panelProgram (state, c.bytes));
        link.sim->clearReceived();
        common.refreshFromModel (panelChannel);
        fx.refreshFromModel (panelChannel);
        for (const auto& [id, value] : c.values)
        {
            // The common panel is searched first and the effects panel second, so an id present in
            // both would give the common box.
            auto* box = boxNamed (common, id) != nullptr ? boxNamed (common, id) : boxNamed (fx, id);
            ASSERT_NE (box, nullptr) << id;
            EXPECT_EQ (box->getValue(), value) << id;
            EXPECT_EQ (box->getAddress().channel, panelChannel) << id;
        }
        for (auto* id : c.shown)
            EXPECT_TRUE (boxNamed (common, id)->isVisible()) << id;
        for (auto* id : c.hidden)
            EXPECT_FALSE (boxNamed (common, id)->isVisible()) << id;
        EXPECT_TRUE (link.receivedUpToMarker().empty()) << "a refresh sends nothing";
    }
    // Portamento 1 -> 0 in one refresh hides Rate and Attack at once.
    loadPanelProgram (link, panelProgram (state, { { 61, 0x03 } }));
    common.refreshFromModel (panelChannel);
    // Rate has to be visible first; otherwise the expectations that it gets hidden would hold
    // without the second refresh doing anything.
    ASSERT_TRUE (common.box (ProgComm_CommonCont::rate).isVisible());
    loadPanelProgram (link, panelProgram (state, { { 61, 0x01 } }));
    common.refreshFromModel (panelChannel);
    EXPECT_FALSE (common.box (ProgComm_CommonCont::rate).isVisible());
    EXPECT_FALSE (common.box (ProgComm_CommonCont::attack).isVisible());
}

// A user edit of a Type box switches its Send box and shows the stored level in the new
// scale, sending nothing for the Send box; Monophonic and Portamento edits apply visibility.
TEST (ProgramPanels, TypeEditsSwitchTheSendAndPlayEditsTheVisibility)
{
    SimulatorLink link;
    auto& state = *link.state;
    ProgComm_CommonCont common (state);
    ProgComm_FXCont fx (state);
    // Level 110 is chosen because it is valid on the first scale but above the 100 of the
    // percentage scale, so the switch must visibly limit it.
    loadPanelProgram (link, panelProgram (state, { { 108, 0x00 }, { 111, 110 }, { 61, 0x00 } }));
    common.refreshFromModel (panelChannel);
    fx.refreshFromModel (panelChannel);
    EXPECT_EQ (fx.aux1Send->getValue(), 110);
    link.sim->clearReceived();

    editBox (*fx.aux1Type, Edit::step, 0);
    // The Send box changes after the edit has returned, once the message loop runs, so the test
    // waits for its new display code. The result of the wait isn't checked here; the expectations
    // below would fail if it ran out.
    runMessageLoopUntil ([&] { return fx.aux1Send->getDisplayCode() == 782; }, 1000);
    EXPECT_EQ (fx.aux1Send->getMaximum(), 100);
    EXPECT_EQ (fx.aux1Send->getValue(), 100);
    EXPECT_EQ (fx.aux1Send->getValueText(), "100%");
    const auto bursts = burstsOf (link.receivedUpToMarker());
    // The Send box went from 110 to 100 on screen, but that is a matter of display and must not
    // reach the instrument.
    ASSERT_EQ (bursts.size(), 1u) << "only the type goes out";
    EXPECT_EQ (bursts[0].address, (std::array<int, 5> { 1, 0, 5, 0, 0 }));

    editBox (common.box (ProgComm_CommonCont::monophonic), Edit::step, 0);
    runMessageLoopUntil ([&] { return common.box (ProgComm_CommonCont::portamento).isVisible(); }, 1000);
    EXPECT_TRUE (common.box (ProgComm_CommonCont::legatoPlay).isVisible());
    // Monophonic alone reveals Portamento and Legato Play; Rate stays hidden until Portamento is
    // on too.
    EXPECT_FALSE (common.box (ProgComm_CommonCont::rate).isVisible());
    editBox (common.box (ProgComm_CommonCont::portamento), Edit::step, 0);
    runMessageLoopUntil ([&] { return common.box (ProgComm_CommonCont::rate).isVisible(); }, 1000);
    EXPECT_TRUE (common.box (ProgComm_CommonCont::attack).isVisible());
    EXPECT_TRUE (common.pending.isEmpty()) << "edits post nothing to the window";
    EXPECT_TRUE (fx.pending.isEmpty());
}

// Only the first chooser request of a box's list goes up, with the box as the requesting one.
TEST (ProgramPanels, OnlyTheFirstChooserRequestGoesUp)
{
    MidiCntrState state;
    ProgComm_FXCont fx (state);
    auto& box = *fx.aux1Chain;
    // The request is placed between two value events, so passing on the first or the last entry of
    // the list would be noticed.
    box.postEvent (ControlEvents::makeValueEvent (17, 96, 122, 0, 3));
    box.postEvent (ControlEvents::makeChooserRequest (96, 0));
    box.postEvent (ControlEvents::makeValueEvent (17, 96, 122, 0, 4));
    // The callback is called directly, so no message loop is needed. It should pass on the
    // request, remember the box that asked and empty the box's own list, value events included.
    fx.changeListenerCallback (&box);
    ASSERT_EQ (fx.pending.size(), 1);
    EXPECT_EQ (ControlEvents::kindOf (fx.pending[0]), 19);
    EXPECT_EQ (ControlEvents::idOf (fx.pending[0]), 96);
    EXPECT_EQ (fx.getRequestingBox(), &box);
    EXPECT_TRUE (box.pending.isEmpty());
}
