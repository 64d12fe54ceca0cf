/*
 * Pins down, byte for byte, what MidiCntrState sends when it is asked to select, name, request or
 * store objects. A RecordedLink puts a recording port behind the state; its sentBy runs one call,
 * sends a controller message as a marker and returns what arrived before it, so a refused call
 * shows up as an empty list. The large table runs on a single link, and settings made by one row
 * stay for the next. The other tests cover payloads packed to 7 bits, a closed link, the request
 * builders and the mapping of name characters.
 */
#include "link/FIFO_Class.h"
#include "link/MidiCntrState.h"
#include "link/ObjectMessage.h"
#include "support/RecordingOutputPort.h"

#include "link/SevenInEight.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using Bytes = std::vector<juce::uint8>;

// Puts the five opening bytes F0 07 46 03 00 before `body`. The body has to bring its own closing
// F7; none is added here.
Bytes withHeader (Bytes body)
{
    Bytes m { 0xF0, 0x07, 0x46, 0x03, 0x00 };
    m.insert (m.end(), body.begin(), body.end());
    return m;
}

Bytes blanks (size_t n) { return Bytes (n, 0x20); }


/** A link whose output is a recorder. */
struct RecordedLink
{
    RecordedLink()
    {
        state.getPortPair()->attachOutput (std::make_unique<SharedRecordingPort> (recorder), 0);
    }
    // Closes the ports while the recorder still exists, since the members are destroyed only after
    // this body has run.
    ~RecordedLink() { state.saveStateAndClosePorts(); }

    /** Everything sent by `call`, marked off by a controller message sent after it. */
    std::vector<Bytes> sentBy (const std::function<void (MidiCntrState&)>& call)
    {
        const Bytes marker { 0xBF, 0x01, 0x55 };
        // The recorder is not cleared between calls, so this count marks where the messages of the
        // present call begin.
        const auto before = recorder.messages().size();
        call (state);
        // Channel 16 and value 0x55 give BF 01 55, the marker above. It is sent after `call`, so
        // once it has arrived as the last message, those of `call` are in front of it.
        state.sendModWheel (16, 0x55);
        const auto end = juce::Time::getMillisecondCounter() + 2000;
        auto all = recorder.messages();
        // The size test matters from the second call on: the last message is then still the marker
        // of the call before, and looking at the back alone would end the wait at once.
        while (all.size() <= before || all.back() != marker)
        {
            if (juce::Time::getMillisecondCounter() > end)
            {
                ADD_FAILURE() << "the marker never came";
                // A refused call also gives an empty list, so it is the recorded failure that
                // tells a timeout apart from it.
                return {};
            }
            juce::Thread::sleep (1);
            all = recorder.messages();
        }
        return std::vector<Bytes> (all.begin() + (long) before, all.end() - 1);
    }

    // Declared before the state so that it is destroyed after it: the port attached to the state
    // writes here.
    RecordingOutputPort recorder;
    MidiCntrState state;
};
} // namespace

TEST (SysExWriters, WireBytesOfEveryWriter)
{
    const Bytes piano = { 'P', 'i', 'a', 'n', 'o' };
    struct Case
    {
        const char* what;
        std::function<void (MidiCntrState&)> call;
        std::vector<Bytes> sent;
    };
    // Numbers travel as 7-bit halves, and their order depends on the message. 200 is 1 * 128 + 72,
    // sent as 01 48 by the multi select and the name messages, but as 48 01 by the stored object
    // request, which also sends type 138 low half first, as 0A 01. An empty expected list means
    // that the call must send nothing.
    const Case cases[] = {
        { "program select", [] (MidiCntrState& s) { s.sendParameterSysEx (3, 1, 5); }, { withHeader ({ 0x20, 0x03, 0x01, 0x05, 0xF7 }) } },
        { "multi select 200", [] (MidiCntrState& s) { s.sendMultiSelect (200); }, { withHeader ({ 0x11, 0x01, 0x48, 0xF7 }) } },
        { "channel select", [] (MidiCntrState& s) { s.selectChannel (4); }, { { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x40, 0x04, 0xF7 } } },
        { "channel select outside program mode", [] (MidiCntrState& s) { s.playingMode = 2; s.sendChannelSelectInProgramMode (6); }, {} },
        { "channel select in program mode", [] (MidiCntrState& s) { s.playingMode = 1; s.sendChannelSelectInProgramMode (6); }, { withHeader ({ 0x40, 0x06, 0xF7 }) } },
        { "program name", [] (MidiCntrState& s) { s.sendObjectName (200, 2, 3, "Piano"); },
          { withHeader (join ({ { 0x02, 0x01, 0x48, 0x03, 0x00, 0x00, 0x11 }, piano, blanks (11), { 0x00, 0x00, 0xF7 } })) } },
        { "multi name, long and with characters outside 20-159", [] (MidiCntrState& s) {
              // The name field is 16 characters. The accented letter (233) and the tab (9) lie
              // outside 20-159 and turn into blanks, and the text is cut after the P of "Pads".
              s.sendObjectName (5, 11, 0, juce::String::fromUTF8 ("Caf\xc3\xa9\tStrings & Pads Plus")); },
          { withHeader (join ({ { 0x0B, 0x00, 0x05, 0x00, 0x00, 0x00, 0x11 },
                                { 'C', 'a', 'f', 0x20, 0x20, 'S', 't', 'r', 'i', 'n', 'g', 's', ' ', '&', ' ', 'P' },
                                { 0x00, 0x00, 0xF7 } })) } },
        { "name with characters 128-159, which would be status bytes", [] (MidiCntrState& s) {
              // mapNameCharacter lets 128-159 through, so the writer itself has to replace them: a
              // byte of 0x80 or more inside the message would break it. The three characters
              // become blank, A, blank, and 13 blanks fill the field up to 16.
              s.sendObjectName (7, 2, 1, juce::String::charToString (0x85) + "A" + juce::String::charToString (0x9F)); },
          { withHeader (join ({ { 0x02, 0x00, 0x07, 0x01, 0x00, 0x00, 0x11 }, { 0x20, 'A', 0x20 }, blanks (13), { 0x00, 0x00, 0xF7 } })) } },
        { "name of number 0", [] (MidiCntrState& s) { s.sendObjectName (0, 2, 0, "Piano"); }, {} },
        { "stored program request", [] (MidiCntrState& s) { s.requestStoredObject (2, 200, nullptr); },
          { withHeader ({ 0x5A, 0x20, 0x00, 0x0A, 0x01, 0x48, 0x01, 0xF7 }) } },
        { "stored multi request", [] (MidiCntrState& s) { s.requestStoredObject (11, 5, nullptr); },
          { withHeader ({ 0x5A, 0x20, 0x00, 0x1B, 0x01, 0x05, 0x00, 0xF7 }) } },
        { "stored object of another kind", [] (MidiCntrState& s) { s.requestStoredObject (4, 5, nullptr); }, {} },
        { "stored object number 0", [] (MidiCntrState& s) { s.requestStoredObject (2, 0, nullptr); }, {} },
        { "setup part", [] (MidiCntrState& s) { s.requestSetupPart (17); }, { withHeader ({ 0x0B, 0x00, 0x00, 0x00, 0x02, 0x11, 0x00, 0xF7 }) } },
        { "program part 4 of a channel with no program loaded", [] (MidiCntrState& s) { s.loadedProgram[5] = -1; s.sendProgramPart4 (5); },
          { withHeader ({ 0x02, 0x00, 0x00, 0x05, 0x04, 0x00, 0x03, 0xF7 }) } },
        { "a 12-byte prepared message goes out as 13 bytes", [] (MidiCntrState& s) {
              // The first four bytes are placeholders whose content does not matter, here 55 66 77
              // 01. The five header bytes take their place, so 12 - 4 + 5 = 13 bytes go out. The
              // three bytes of the next row cannot even hold the placeholders, and nothing is
              // sent.
              s.sendObjectMessage (juce::MemoryBlock ("\x55\x66\x77\x01\x02\x00\x00\x03\x00\x00\x00\xF7", 12)); },
          { withHeader ({ 0x02, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0xF7 }) } },
        { "a prepared message too short for its placeholders", [] (MidiCntrState& s) { s.sendObjectMessage (juce::MemoryBlock ("\x01\x02\x03", 3)); }, {} },
        { "identity request", [] (MidiCntrState& s) { s.sendIdentityRequest(); }, { { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 } } },
    };

    // One link serves all rows, so the checks after the loop see the state that the whole table
    // left behind.
    RecordedLink link;
    for (auto& c : cases)
        EXPECT_EQ (link.sentBy (c.call), c.sent) << c.what;

    EXPECT_EQ (link.state.currentChannel, 5);
    // Requests for kind 4 and for number 0 came after the one for multi 5. The run still describes
    // multi 5, so a refused request must return before it touches the run.
    auto& fifo = link.state.getReplyBuffer();
    EXPECT_TRUE (fifo.run.active);
    EXPECT_EQ (fifo.run.mode, FIFO_Class::singleObjectRun);
    EXPECT_EQ (fifo.run.objectType, 155); // the last run set up: multi 5
    EXPECT_EQ (fifo.run.firstNumber, 5);
    EXPECT_EQ (fifo.run.lastNumber, 5);
    EXPECT_EQ (fifo.run.currentNumber, 5);
    EXPECT_FALSE (link.state.transferRouting.load());
}

TEST (SysExWriters, ProgramPart4CarriesTheEntryListOfTheProgramTheChannelLoaded)
{
    // With a program loaded, part 4 has a payload. The table's row for a channel with none (-1)
    // shows the same message with nothing between its header and F7.
    RecordedLink link;
    link.state.setChannelProgram (3, 5);
    ASSERT_EQ (link.state.loadedProgram[5], 3);
    juce::MemoryBlock entries;
    link.state.model.getProgramVptEntryData (3, entries);
    // An empty list would make the comparison at the end pass without proving anything.
    ASSERT_GT (entries.getSize(), 0u) << "factory program 3 has virtual parameters";

    const auto sent = link.sentBy ([] (MidiCntrState& s) { s.sendProgramPart4 (5); });
    ASSERT_EQ (sent.size(), 1u);
    const auto& m = sent[0];
    // Twelve header bytes and the F7 make 13, so a longer message has at least one packed byte.
    ASSERT_GT (m.size(), 13u);
    EXPECT_EQ (Bytes (m.begin(), m.begin() + 12), Bytes ({ 0xF0, 0x07, 0x46, 0x03, 0x00, 0x02, 0x00, 0x00, 0x05, 0x04, 0x00, 0x03 }));
    EXPECT_EQ (m.back(), 0xF7);
    juce::MemoryBlock data;
    // The length handed over still includes the closing F7. The result must equal the entries
    // exactly, so that byte must not add a decoded one.
    SevenInEight::unpack7BitData (m.data() + 12, m.size() - 12, data);
    EXPECT_EQ (data, entries);
}

TEST (SysExWriters, SetupZoneIsStoredWithItsOwnChannelAndSentAsStored)
{
    RecordedLink link;
    auto& multi = *link.state.model.multiEdit;
    // Five zones mean valid indexes 0 to 4, which the refused calls further down rely on.
    ASSERT_EQ (multi.getZoneCount(), 5); // factory setup 1
    const auto copied = multi.getZoneBytes (3);
    const int channelOfZone1 = multi.getZoneBytes (1)[3];
    // Byte 3 of a zone is its channel. If both zones had the same one, the test could not tell
    // whether the target's channel was kept.
    ASSERT_NE ((int) copied[3], channelOfZone1);

    bool stored = false;
    const auto pieces = link.sentBy ([&] (MidiCntrState& s) { stored = s.sendSetupZone (1, copied); });
    EXPECT_TRUE (stored);
    ASSERT_GT (pieces.size(), 1u) << "a zone is longer than one 256-byte piece";
    std::vector<Bytes> sent (1);
    // The long message reaches the port in several pieces, so they are joined in the order of
    // arrival before the bytes are compared.
    for (auto& piece : pieces)
        sent[0].insert (sent[0].end(), piece.begin(), piece.end());
    auto expected = copied;
    // The expected zone is the copy of zone 3 in all but byte 3, which stays that of zone 1.
    expected[3] = (char) channelOfZone1;
    EXPECT_EQ (multi.getZoneBytes (1), expected);
    const auto& m = sent[0];
    ASSERT_GT (m.size(), 13u);
    EXPECT_EQ (Bytes (m.begin(), m.begin() + 12), Bytes ({ 0xF0, 0x07, 0x46, 0x03, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x02, 0x01, 0x01 }));
    juce::MemoryBlock data;
    SevenInEight::unpack7BitData (m.data() + 12, m.size() - 12, data);
    EXPECT_EQ (data, expected) << "the zone goes out as the buffer now holds it, on the target's channel";

    // A zone at or past the count, or no data: nothing stored, nothing sent.
    const auto zone4 = multi.getZoneBytes (4);
    // Index 5 is one past the last zone and -1 lies below the first. Index 4 is valid but comes
    // with no data, which is why zone 4 is compared with its earlier bytes afterwards.
    for (const auto& refused : { std::pair { 5, copied }, std::pair { 4, juce::MemoryBlock() }, std::pair { -1, copied } })
    {
        SCOPED_TRACE (refused.first);
        // Set to true first, so that the false checked below can only come from the call.
        stored = true;
        EXPECT_TRUE (link.sentBy ([&] (MidiCntrState& s) { stored = s.sendSetupZone (refused.first, refused.second); }).empty());
        EXPECT_FALSE (stored);
    }
    EXPECT_EQ (multi.getZoneBytes (4), zone4);
}

TEST (SysExWriters, IdentityRequestMarksTheInstrumentOffLineFirst)
{
    MidiCntrState state; // no output open: the words still go to the screen
    // Set by hand, so that the false seen after the request is the request's own doing.
    state.instrumentConnected = true;
    state.sendIdentityRequest();
    EXPECT_FALSE (state.instrumentConnected.load());
    juce::Array<juce::uint32> words;
    juce::Array<juce::uint64> pairs;
    state.takeEvents (words, pairs);
    EXPECT_EQ (words, juce::Array<juce::uint32> ({ 0x04000000u }));
    state.saveStateAndClosePorts();
}

TEST (SysExWriters, NothingLeavesAClosedLink)
{
    RecordingOutputPort recorder;
    MidiCntrState state;
    state.getPortPair()->attachOutput (std::make_unique<SharedRecordingPort> (recorder), 0);
    state.saveStateAndClosePorts();
    // In mode 2 the channel select is held back anyway. Mode 1 leaves the closed link as the
    // reason for sending nothing.
    state.playingMode = 1;
    state.sendParameterSysEx (0, 0, 1);
    state.sendMultiSelect (1);
    state.selectChannel (0);
    state.sendChannelSelectInProgramMode (0);
    state.sendObjectName (1, 2, 0, "x");
    state.sendProgramPart4 (0);
    state.requestStoredObject (2, 1, nullptr);
    state.requestSetupPart (0);
    state.sendObjectMessage (FIFO_Class::buildMasterRequest());
    state.sendIdentityRequest();
    EXPECT_TRUE (recorder.messages().empty());
}

TEST (SysExWriters, RequestBuilders)
{
    struct Case
    {
        const char* what;
        juce::MemoryBlock block;
        Bytes bytes;
    };
    // Each block is 12 bytes: four zeros, which sendObjectMessage later replaces with the header,
    // seven bytes of request and F7. The number goes high half first, so 200 gives 1, 72.
    const Case cases[] = {
        { "general", FIFO_Class::buildObjectRequest (2, 200, 0x20, 1, 3), { 0, 0, 0, 0, 2, 1, 72, 0x20, 1, 3, 0, 0xF7 } },
        { "master", FIFO_Class::buildMasterRequest(), { 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0xF7 } },
        { "master part 3", FIFO_Class::buildMasterPart3Request(), { 0, 0, 0, 0, 4, 0, 0, 0, 3, 0, 0, 0xF7 } },
        { "program edit 15", FIFO_Class::buildProgramEditRequest (15), { 0, 0, 0, 0, 2, 0, 0, 15, 0, 0, 0, 0xF7 } },
        { "program part 6", FIFO_Class::buildProgramPart6Request (7), { 0, 0, 0, 0, 2, 0, 0, 7, 6, 0, 0, 0xF7 } },
        { "setup edit", FIFO_Class::buildSetupEditRequest(), { 0, 0, 0, 0, 11, 0, 0, 0, 0, 0, 0, 0xF7 } },
        { "setup part 1", FIFO_Class::buildSetupPart1Request(), { 0, 0, 0, 0, 11, 0, 0, 0, 1, 0, 0, 0xF7 } },
        { "setup part 17", FIFO_Class::buildSetupPartRequest (17), { 0, 0, 0, 0, 11, 0, 0, 0, 2, 17, 0, 0xF7 } },
    };
    for (auto& c : cases)
        EXPECT_EQ (bytesOf (c.block), c.bytes) << c.what;
}

TEST (SysExWriters, NameCharacterCodes)
{
    struct Case
    {
        juce::String character;
        int code;
    };
    // The cases sit on both edges of the range: 20 and 159 keep their code, 19 and 160 become a
    // blank (32). An empty string gives a blank too.
    const Case cases[] = { { "A", 65 }, { " ", 32 }, { juce::String::charToString (20), 20 }, { juce::String::charToString (19), 32 },
                           { juce::String::charToString (159), 159 }, { juce::String::charToString (160), 32 },
                           { juce::String::charToString (0x263A), 32 }, { "", 32 } };
    for (auto& c : cases)
        EXPECT_EQ (MidiCntrState::mapNameCharacter (c.character), c.code) << (int) c.character[0];
}
