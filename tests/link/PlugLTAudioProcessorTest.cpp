/*
 * Drives the plug-in's processor as a host would and checks the messages sent to the instrument,
 * the words queued for the screen and the state chunks. Choosing a program applies a bank record:
 * the playing mode goes out first, then a multi select in mode 2, then the programs, and a word is
 * queued to tell the screen. Host MIDI ends up in the screen's queue and not at the instrument.
 * Each processor built here has saveStateAndClosePorts called on its state before it is destroyed.
 */
#include "link/PlugLTAudioProcessor.h"
#include "link/ProgramFolder.h"
#include "support/SentMessages.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

#include <thread>

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

namespace
{
// Each test gets a fresh processor with its own bank and rows. state refers into processor, so it
// has to be declared after it.
struct Processor : testing::Test
{
    PlugLTAudioProcessor processor;
    MidiCntrState& state = processor.getState();

    ~Processor() override { state.saveStateAndClosePorts(); }

    Messages sentBy (const std::function<void()>& action) { return recordSentBy (state, action); }

    // Takes everything queued for the screen and leaves the queue empty; tests also call it just
    // to throw away older words. The 64-bit events taken along with them are dropped.
    juce::Array<juce::uint32> takeWords()
    {
        juce::Array<juce::uint32> words;
        juce::Array<juce::uint64> pairs;
        state.takeEvents (words, pairs);
        return words;
    }

    /** The slot's record with its mode, multi and programs changed. */
    void setSlot (int slot, int mode, int multi, int firstProgram)
    {
        // Works on a copy and stores it back, so the name and the bytes from 59 on stay as the
        // slot had them.
        auto record = state.arrangementBank.getRecord (slot);
        auto* r = static_cast<juce::uint8*> (record.getData());
        for (int k = 0; k < 16; ++k)
        {
            r[24 + 2 * k] = (juce::uint8) ((firstProgram + k) >> 8);
            r[25 + 2 * k] = (juce::uint8) (firstProgram + k);
        }
        r[56] = (juce::uint8) (multi >> 8);
        r[57] = (juce::uint8) multi;
        r[58] = (juce::uint8) mode;
        state.arrangementBank.setRecord (slot, record);
    }
};

Messages programSelects (int firstProgram)
{
    // One select for each channel in rising order, numbered on from firstProgram. The order
    // matters because whole message lists are compared.
    Messages m;
    for (int ch = 0; ch < 16; ++ch)
        m.push_back (programSelect (ch, firstProgram + ch));
    return m;
}

const Messages modeBurst1 = burst (0, { 12, 0, 0, 0, 11 }, 64, 1);
const Messages modeBurst2 = burst (0, { 12, 0, 0, 0, 11 }, 64, 2);
constexpr juce::uint32 arrangementApplied = 0x0B000000;
} // namespace

TEST_F (Processor, PlugInFacts)
{
    EXPECT_EQ (processor.getName(), "Orvanne VST");
    EXPECT_TRUE (processor.acceptsMidi());
    EXPECT_TRUE (processor.producesMidi());
    EXPECT_TRUE (processor.hasEditor());
    EXPECT_EQ (processor.getTotalNumInputChannels(), 0);
    EXPECT_EQ (processor.getTotalNumOutputChannels(), 0);
    EXPECT_EQ (processor.getLatencySamples(), 0);
    EXPECT_EQ (processor.getInputChannelName (0), "1");
    EXPECT_EQ (processor.editorWidth, 1028);
    EXPECT_EQ (processor.editorHeight, 730);

    // Without a bank file the host sees the default bank.
    ASSERT_EQ (processor.getNumPrograms(), 64);
    EXPECT_EQ (processor.getProgramName (0), "EDM                     ");
    EXPECT_EQ (processor.getProgramName (1), "Hip Hop                 ");
    EXPECT_EQ (processor.getProgramName (2), "Rock                    ");
    for (int i = 3; i < 64; ++i)
        EXPECT_EQ (processor.getProgramName (i), juce::String::repeatedString ("-", 24)) << i;
    EXPECT_EQ (processor.getProgramName (64), "");
}

TEST_F (Processor, Parameters)
{
    ASSERT_EQ (processor.getNumParameters(), 2314);
    // The first rows come in blocks of 16 to a channel, counted from zero, so 16 * 2 + 9 is entry
    // 9 of channel 3.
    EXPECT_EQ (processor.getParameterName (16 * 2 + 9), "Pan Ch.3");
    EXPECT_EQ (processor.getParameterName (2314), "");
    EXPECT_EQ (processor.getParameterName (-1), "");

    state.controlMap.setValue (16 * 2 + 9, 0); // Pan, -64..64
    // The value is scaled over the row's range: 0 in -64..64 is 64 / 128. Values beyond the range,
    // like 500 and -3 below, are clamped to 1 and 0, and a row that does not exist gives 0.
    EXPECT_FLOAT_EQ (processor.getParameter (16 * 2 + 9), 0.5f);
    state.controlMap.setValue (256 + 7, 500); // a controller row, 0..127, holding more
    EXPECT_FLOAT_EQ (processor.getParameter (256 + 7), 1.0f);
    state.controlMap.setValue (256 + 7, -3);
    EXPECT_FLOAT_EQ (processor.getParameter (256 + 7), 0.0f);
    EXPECT_FLOAT_EQ (processor.getParameter (5000), 0.0f);

    // Texts follow the row's display code; a program number (2102) is built from the row
    // before it (bank) and its own value.
    state.controlMap.setValue (16 * 2 + 9, -5);
    EXPECT_EQ (processor.getParameterText (16 * 2 + 9), "L: 5") << "a Pan text";
    // The two rows combine as 3 * 128 + 5 = 389.
    state.controlMap.setValue (14, 3);
    state.controlMap.setValue (15, 5);
    EXPECT_EQ (processor.getParameterText (15), "389 " + state.model.getBank (138)->getEntryName (389));
    // A listed program is split into p / 128 and p % 128 to fill the same two rows. Requiring a
    // name that is not blank keeps the comparison from passing on the number alone.
    const auto programs = state.model.getBank (138)->buildIdList (4, 0);
    ASSERT_FALSE (programs.isEmpty());
    const int p = programs.getLast();
    state.controlMap.setValue (14, p / 128);
    state.controlMap.setValue (15, p % 128);
    const auto name = state.model.getBank (138)->getEntryName (p);
    EXPECT_TRUE (name.trim().isNotEmpty());
    EXPECT_EQ (processor.getParameterText (15), juce::String (p) + " " + name) << "with the program's name";
    EXPECT_EQ (processor.getParameterText (2314), "");

    // The host cannot change the instrument.
    const auto sent = sentBy ([&] { processor.setParameter (16 * 2 + 9, 1.0f); });
    EXPECT_TRUE (sent.empty());
    EXPECT_EQ (state.controlMap.getValue (16 * 2 + 9), -5);
}

TEST_F (Processor, ProgramChangesApplyTheArrangement)
{
    // Mode 0 is applied as mode 1: the ignore window of 2000 ms, no multi select.
    setSlot (3, 0, 7, 100);
    takeWords();
    EXPECT_EQ (sentBy ([&] { processor.setCurrentProgram (3); }), join (modeBurst1, programSelects (100)));
    EXPECT_EQ (processor.getCurrentProgram(), 3);
    // The row and playingMode hold the mode as applied, 1, not the 0 stored in the slot.
    EXPECT_EQ (state.controlMap.getValue (2305), 1);
    EXPECT_EQ (state.playingMode, 1);
    EXPECT_TRUE (state.isIgnoringInput());
    EXPECT_EQ (state.getTimerInterval(), 2000);
    EXPECT_TRUE (takeWords().contains (arrangementApplied));

    // Mode 2: 1000 ms, the multi is selected before the programs.
    setSlot (4, 2, 200, 1000);
    // The multi travels as two 7-bit values: 200 is 1 * 128 + 72, giving the 0x01 0x48 before the
    // closing 0xF7.
    EXPECT_EQ (sentBy ([&] { processor.setCurrentProgram (4); }),
               join (join (modeBurst2, { { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x11, 0x01, 0x48, 0xF7 } }), programSelects (1000)));
    EXPECT_EQ (state.playingMode, 2);
    EXPECT_EQ (state.getTimerInterval(), 1000);
    EXPECT_EQ (state.getCurrentMulti(), 200);
    EXPECT_EQ (state.getChannelProgram (15), 1015);
    // The word comes last, so the screen sees it after whatever else the change queued.
    EXPECT_EQ (takeWords().getLast(), arrangementApplied);

    // Mode 1.
    setSlot (5, 1, 9, 20);
    EXPECT_EQ (sentBy ([&] { processor.setCurrentProgram (5); }), join (modeBurst1, programSelects (20)));

    // Slots outside the bank are ignored.
    for (int outside : { 64, -1, 1000 })
    {
        EXPECT_TRUE (sentBy ([&] { processor.setCurrentProgram (outside); }).empty()) << outside;
        EXPECT_EQ (processor.getCurrentProgram(), 5);
    }
}

TEST_F (Processor, OnlyAChangeOfModeOpensTheIgnoreWindow)
{
    // Mode, the mode before, whether the window opens, its length.
    const struct { int mode, before; bool opens; int ms; } cases[] = {
        { 1, 0, true, 2000 }, { 1, 1, false, 0 }, { 2, 1, true, 1000 }, { 2, 2, false, 0 }, { 1, 2, true, 2000 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.before) + " to " + juce::String (c.mode));
        // The old mode is set directly, and the timer callback is called by hand to end the window
        // left by the case before; otherwise 1 to 1 would find the window of 0 to 1 still open.
        state.playingMode = c.before;
        state.timerCallback();
        const auto sent = sentBy ([&] { processor.setPlayingMode (c.mode); });
        EXPECT_EQ (state.isIgnoringInput(), c.opens);
        if (c.opens)
        {
            EXPECT_EQ (state.getTimerInterval(), c.ms);
        }
        EXPECT_EQ (state.playingMode, c.mode);
        EXPECT_FALSE (sent.empty()) << "the mode goes out either way";
    }
    state.timerCallback();
}

TEST_F (Processor, ProgramNames)
{
    processor.changeProgramName (9, "Encore");
    EXPECT_EQ (processor.getProgramName (9), "Encore                  ");
    EXPECT_EQ (processor.getCurrentProgram(), 9) << "renaming makes the slot current";
    processor.changeProgramName (64, "Nowhere");
    EXPECT_EQ (processor.getCurrentProgram(), 9);
}

TEST_F (Processor, StateChunks)
{
    processor.changeProgramName (12, "Chunk");
    juce::MemoryBlock bankChunk;
    processor.getStateInformation (bankChunk);
    ASSERT_EQ (bankChunk.getSize(), 19227u);

    {
        // The inner block destroys this second processor before the rest of the test. The fixture
        // closes only its own ports, so this one is closed by hand.
        PlugLTAudioProcessor fresh;
        fresh.setStateInformation (bankChunk.getData(), (int) bankChunk.getSize());
        EXPECT_EQ (fresh.getState().arrangementBank.getBankData(), state.arrangementBank.getBankData());
        EXPECT_EQ (fresh.getCurrentProgram(), 0) << "reading the bank applies nothing";
        fresh.getState().saveStateAndClosePorts();
    }

    // The current arrangement: the live rows under the current slot's name.
    processor.setCurrentProgram (12);
    // Changes the live row for channel 4 without storing it in the slot, so finding 777 in the
    // chunk shows that the programs are read from the rows.
    state.controlMap.setValue (11 + 16 * 3, 777);
    juce::MemoryBlock current;
    processor.getCurrentProgramStateInformation (current);
    ASSERT_EQ (current.getSize(), 329u);
    const auto* c = static_cast<const juce::uint8*> (current.getData());
    EXPECT_EQ (juce::String ((const char*) c, 29), "VX9LTPluginSettingsVersion100");
    EXPECT_EQ (juce::String ((const char*) c + 29, 24), "Chunk                   ");
    // After the 29-byte tag come 24 name bytes and two bytes for each program, so channel 4 is at
    // 24 + 2 * 3 = 30. 777 is 3 * 256 + 9.
    EXPECT_EQ (c[29 + 30] * 256 + c[29 + 31], 777);

    // Read back: 329 bytes with the tag are applied, anything else changes nothing.
    state.controlMap.setValue (11 + 16 * 3, 5);
    auto wrongTag = current;
    static_cast<char*> (wrongTag.getData())[18] = 'z';
    EXPECT_TRUE (sentBy ([&] { processor.setCurrentProgramStateInformation (current.getData(), 328); }).empty());
    EXPECT_TRUE (sentBy ([&] { processor.setCurrentProgramStateInformation (wrongTag.getData(), 329); }).empty());
    // The row was set to 5 beforehand so that a refused chunk can be told from an applied one,
    // which brings back 777.
    EXPECT_EQ (state.controlMap.getValue (11 + 16 * 3), 5);

    const auto sent = sentBy ([&] { processor.setCurrentProgramStateInformation (current.getData(), 329); });
    // The mode burst makes up seven messages and the program selects sixteen. The mode goes out
    // although it has not changed, and mode 1 adds no multi select.
    EXPECT_EQ (sent.size(), 7u + 16u);
    EXPECT_EQ (state.controlMap.getValue (11 + 16 * 3), 777);
    EXPECT_EQ (state.arrangementBank.getCurrentRecord(), juce::MemoryBlock (c + 29, 300));
}

TEST (ProcessorBankFile, ReadAtConstructionWholeRecordsOverTheDefaults)
{
    // Not on the fixture, because the bank file is read while a processor is constructed and so
    // has to exist first.
    const auto file = ProgramFolder::getBankStateFile();
    PlugBank bank;
    bank.loadDefaultBank();
    bank.setRecordName (0, "From file");
    bank.setRecordName (1, "Cut off");
    juce::MemoryBlock chunk;
    bank.writeBankState (chunk);
    // Stores the tag, one whole record and half of the next.
    ASSERT_TRUE (ProgramFolder::writeFileData (file, chunk.getData(), 27 + 300 + 150));
    {
        PlugLTAudioProcessor p;
        EXPECT_EQ (p.getProgramName (0), "From file               ");
        EXPECT_EQ (p.getProgramName (1), "Hip Hop                 ") << "a cut-off record is not taken";
        p.getState().saveStateAndClosePorts();
    }
    ASSERT_TRUE (ProgramFolder::writeFileData (file, "not a bank", 10));
    {
        PlugLTAudioProcessor p;
        EXPECT_EQ (p.getProgramName (0), "EDM                     ");
        p.getState().saveStateAndClosePorts();
    }
    // Leaves no bank file behind, since PlugInFacts expects the default bank.
    file.deleteFile();
}

TEST_F (Processor, HostMidiBecomesScreenEvents)
{
    struct Case
    {
        const char* what;
        juce::MidiMessage message;
        std::vector<juce::uint32> words;
    };
    // Each word packs status, channel counted from zero, and two data bytes: channel 2, controller
    // 1, value 64 gives B0 01 01 40. Pitch bend puts its whole 14-bit value in the low half, so
    // the centre 8192 is 0x2000, and a program change leaves the third byte zero. Channels passed
    // to JUCE's factory functions count from 1.
    const Case cases[] = {
        { "controller 0 posts nothing", juce::MidiMessage::controllerEvent (2, 0, 5), {} },
        { "controller 1", juce::MidiMessage::controllerEvent (2, 1, 64), { 0xB0010140 } },
        { "controller 32", juce::MidiMessage::controllerEvent (16, 32, 3), { 0xB00F2003 } },
        { "controller 7", juce::MidiMessage::controllerEvent (1, 7, 127), { 0xB000077F } },
        { "note on", juce::MidiMessage::noteOn (3, 60, (juce::uint8) 100), { 0x90023C64 } },
        { "note on with velocity 0", juce::MidiMessage (0x92, 60, 0), { 0x80023C00 } },
        { "note off keeps no velocity", juce::MidiMessage::noteOff (3, 61, (juce::uint8) 90), { 0x80023D00 } },
        { "pitch bend", juce::MidiMessage::pitchWheel (5, 16383), { 0xE0043FFF } },
        { "pitch bend centre", juce::MidiMessage::pitchWheel (1, 8192), { 0xE0002000 } },
        { "program change", juce::MidiMessage::programChange (4, 127), { 0xC003007F } },
        { "program change past 127", juce::MidiMessage (0xC3, 200), {} },
        { "system message", juce::MidiMessage (0xF8), {} },
    };
    juce::AudioBuffer<float> audio (0, 32);
    for (const auto& c : cases)
    {
        takeWords();
        juce::MidiBuffer midi;
        midi.addEvent (c.message, 0);
        processor.processBlock (audio, midi);
        EXPECT_TRUE (midi.isEmpty()) << c.what << ": nothing goes back to the host";
        const auto words = takeWords();
        EXPECT_EQ (std::vector<juce::uint32> (words.begin(), words.end()), c.words) << c.what;
    }

    // Notes set and clear their flags; all notes off clears every flag and posts 128 note-offs.
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 10, (juce::uint8) 1), 0);
    midi.addEvent (juce::MidiMessage::noteOn (1, 11, (juce::uint8) 1), 1);
    processor.processBlock (audio, midi);
    EXPECT_TRUE (state.noteActive[10] && state.noteActive[11]);
    takeWords();
    midi.addEvent (juce::MidiMessage::controllerEvent (7, 123, 0), 0);
    processor.processBlock (audio, midi);
    const auto words = takeWords();
    ASSERT_EQ (words.size(), 129);
    // The controller's own word comes first, then a note-off for each note on the same channel.
    // The flags are kept by note and not by channel: channel 7 clears notes started on channel 1.
    EXPECT_EQ (words[0], 0xB0067B00u);
    for (int note = 0; note < 128; ++note)
        EXPECT_EQ (words[note + 1], 0x80060000u + (juce::uint32) (note << 8));
    EXPECT_FALSE (state.noteActive[10] || state.noteActive[11]);

    // Nothing reaches the instrument.
    EXPECT_TRUE (sentBy ([&] {
                     juce::MidiBuffer m;
                     m.addEvent (juce::MidiMessage::noteOn (1, 64, (juce::uint8) 64), 0);
                     processor.processBlock (audio, m);
                 }).empty());
}

TEST_F (Processor, ThreadedHostMidiWhileTheScreenDrains)
{
    // The host's audio thread posts while the message thread takes the queue.
    constexpr int blocks = 200, notesPerBlock = 8;
    // The thread uses processor by reference, so it must be joined before the test returns. An
    // ASSERT in the loop below could leave the function with the thread still running; EXPECT goes
    // on to the join.
    std::thread audioThread ([&] {
        juce::AudioBuffer<float> audio (0, 64);
        for (int b = 0; b < blocks; ++b)
        {
            juce::MidiBuffer midi;
            // Velocity 1 keeps these as note-ons; 0 would be queued with status 0x80.
            for (int n = 0; n < notesPerBlock; ++n)
                midi.addEvent (juce::MidiMessage::noteOn (1 + n % 16, n, (juce::uint8) 1), n);
            processor.processBlock (audio, midi);
        }
    });
    int taken = 0;
    const auto giveUp = juce::Time::getMillisecondCounter() + 60000; // only against a hang
    // Counts words until all 200 * 8 = 1600 have come through. None may be lost, and the checks
    // after the join show that none is left over.
    while (taken < blocks * notesPerBlock && juce::Time::getMillisecondCounter() < giveUp)
    {
        const auto words = takeWords();
        for (auto w : words)
            EXPECT_EQ (w >> 24, 0x90u);
        taken += words.size();
        if (words.isEmpty())
            std::this_thread::yield();
    }
    audioThread.join();
    EXPECT_EQ (taken, blocks * notesPerBlock);
    EXPECT_TRUE (takeWords().isEmpty());
}
