// Throughput of the 7-in-8 packing against a plain copy of the same bytes, and of the
// incoming path: controllers, a flood of mixed traffic, and system-exclusive streams of
// 64 KiB and 1 MiB through the input callback.
#include "link/MidiCntrState.h"
#include "sim/HeadlessLink.h"
#include "link/SevenInEight.h"
#include "BestTime.h"

#include <benchmark/benchmark.h>
#include <juce_audio_basics/midi/juce_MidiDataConcatenator.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace
{
std::vector<juce::uint8> randomBytes (size_t n, bool sevenBit)
{
    std::mt19937 random (1);
    std::vector<juce::uint8> b (n);
    for (auto& x : b)
        x = (juce::uint8) (sevenBit ? random() & 0x7F : random());
    return b;
}

/** n random bytes and room for their copy half a page from them, modulo 4 KiB. Allocated
    one after the other, the copy lay a few bytes past its source modulo 4 KiB, where some
    processors copy mid-sized blocks (glibc's `rep movsb`) at a tenth of their speed: the
    baseline at 64 KiB was then a sixteenth of the copy's own speed at 2 KiB and 4 MiB. */
struct CopyPair
{
    explicit CopyPair (size_t n) : source (randomBytes (n, false)), room (n + 4096)
    {
        const auto want = (reinterpret_cast<std::uintptr_t> (source.data()) + 2048) & 4095;
        const auto have = reinterpret_cast<std::uintptr_t> (room.data()) & 4095;
        destination = room.data() + ((want - have) & 4095);
    }
    std::vector<juce::uint8> source, room;
    juce::uint8* destination;
};

void BM_Memcpy (benchmark::State& st)
{
    const auto n = (size_t) st.range (0);
    CopyPair copy (n);
    for (auto _ : st)
    {
        std::memcpy (copy.destination, copy.source.data(), n);
        benchmark::DoNotOptimize (copy.destination);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed ((int64_t) st.iterations() * (int64_t) n);
}

void BM_Pack (benchmark::State& st)
{
    const auto n = (size_t) st.range (0);
    const auto in = randomBytes (n, false);
    std::vector<juce::uint8> out (SevenInEight::packedSize (n));
    for (auto _ : st)
    {
        SevenInEight::pack (in.data(), n, out.data());
        benchmark::DoNotOptimize (out.data());
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed ((int64_t) st.iterations() * (int64_t) n);
}

void BM_Unpack (benchmark::State& st)
{
    // n bytes of data come out of the packed form
    const auto n = (size_t) st.range (0);
    const auto data = randomBytes (n, false);
    std::vector<juce::uint8> packed (SevenInEight::packedSize (n));
    SevenInEight::pack (data.data(), n, packed.data());
    std::vector<juce::uint8> out (n);
    for (auto _ : st)
    {
        SevenInEight::unpack (packed.data(), packed.size(), out.data());
        benchmark::DoNotOptimize (out.data());
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed ((int64_t) st.iterations() * (int64_t) n);
}

BENCHMARK (BM_Memcpy)->Arg (2048)->Arg (64 << 10)->Arg (4 << 20);
BENCHMARK (BM_Pack)->Arg (2048)->Arg (64 << 10)->Arg (4 << 20);
BENCHMARK (BM_Unpack)->Arg (2048)->Arg (64 << 10)->Arg (4 << 20);

HeadlessLink& harness()
{
    static HeadlessLink link ("vx9lt-bench-sysex");
    return link;
}


/** Controllers on all channels, each a new value (so every one writes its row and posts a pair). */
void BM_IncomingControllers (benchmark::State& st)
{
    auto& state = harness().getState();
    std::vector<juce::MidiMessage> messages;
    for (int i = 0; i < 4096; ++i)
        messages.push_back (juce::MidiMessage ((juce::uint8) (0xB0 | (i % 16)), (juce::uint8) (2 + i % 100), (juce::uint8) (i % 128)));
    size_t next = 0;
    for (auto _ : st)
    {
        state.handleIncomingMidiMessage (nullptr, messages[next]);
        if (++next == messages.size())
        {
            next = 0;
            harness().drainEvents();
        }
    }
    st.SetItemsProcessed ((int64_t) st.iterations());
    st.SetBytesProcessed ((int64_t) st.iterations() * 3);
}

/** A 64 KiB object reply in the driver's 256-byte pieces, with clock bytes between them. */
void BM_IncomingSysExStream (benchmark::State& st)
{
    auto& state = harness().getState();
    state.transferRouting = true;
    auto stream = randomBytes (64 << 10, true);
    const juce::uint8 head[] = { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x5A, 0x01, 0x00 };
    std::memcpy (stream.data(), head, sizeof (head));
    stream.back() = 0xF7;
    std::vector<juce::MidiMessage> pieces;
    const juce::MidiMessage clock (0xF8, 0.0);
    for (size_t pos = 0; pos < stream.size(); pos += 256)
    {
        pieces.push_back (juce::MidiMessage (stream.data() + pos, (int) juce::jmin<size_t> (256, stream.size() - pos)));
        pieces.push_back (clock);
    }
    for (auto _ : st)
        for (auto& p : pieces)
            state.handleIncomingMidiMessage (nullptr, p);
    if (state.getReplyBuffer().getReply().getSize() != stream.size() - 1)
        st.SkipWithError ("the stream did not arrive whole");
    state.transferRouting = false;
    st.SetItemsProcessed ((int64_t) st.iterations() * (int64_t) pieces.size());
    st.SetBytesProcessed ((int64_t) st.iterations() * (int64_t) stream.size());
}

/** The same reply as the framework's MIDI input hands it over: its byte joiner gets the
    driver's 256-byte buffers and calls back with the message so far, then the whole. */
void BM_IncomingSysExThroughTheFrameworksJoiner (benchmark::State& st)
{
    auto& state = harness().getState();
    state.transferRouting = true;
    auto stream = randomBytes ((size_t) st.range (0), true);
    const juce::uint8 head[] = { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x5A, 0x01, 0x00 };
    std::memcpy (stream.data(), head, sizeof (head));
    stream.back() = 0xF7;
    juce::MidiDataConcatenator joiner (256);
    for (auto _ : st)
        for (size_t pos = 0; pos < stream.size(); pos += 256)
            joiner.pushMidiData (stream.data() + pos, (int) juce::jmin<size_t> (256, stream.size() - pos), 0.0,
                                 (juce::MidiInput*) nullptr, state);
    if (state.getReplyBuffer().getReply().getSize() != stream.size() - 1)
        st.SkipWithError ("the stream did not arrive whole");
    state.transferRouting = false;
    st.SetBytesProcessed ((int64_t) st.iterations() * (int64_t) stream.size());
}

/** A flood of mixed traffic as the instrument may send it: controllers, notes, pitch bend,
    short object messages and now and then a program change. Arg 0: the screen drains once
    per pass over the 4000 messages; arg 1: it never does, so the queues stay full and drop. */
std::vector<juce::MidiMessage> mixedTraffic()
{
    std::vector<juce::MidiMessage> messages;
    const juce::uint8 master[] = { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x04, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x11, 0x22, 0xF7 };
    for (int i = 0; i < 4000; ++i)
    {
        const int channel = 1 + i % 16, v = i % 128;
        switch (i % 10)
        {
            case 0: case 1: case 2: case 3: messages.push_back (juce::MidiMessage::controllerEvent (channel, 1 + i % 90, v)); break;
            case 4: messages.push_back (juce::MidiMessage::noteOn (channel, v, (juce::uint8) (1 + v % 127))); break;
            case 5: messages.push_back (juce::MidiMessage::noteOff (channel, v)); break;
            case 6: case 7: messages.push_back (juce::MidiMessage::pitchWheel (channel, (i * 37) % 16384)); break;
            case 8: messages.push_back (juce::MidiMessage (master, (int) sizeof (master))); break;
            default:
                messages.push_back (i % 1000 == 9 ? juce::MidiMessage::programChange (channel, 1 + (i / 1000) % 8)
                                                  : juce::MidiMessage::channelPressureChange (channel, v));
                break;
        }
    }
    return messages;
}

void BM_IncomingFlood (benchmark::State& st)
{
    auto& state = harness().getState();
    const bool drained = st.range (0) == 0;
    const auto messages = mixedTraffic();
    harness().drainEvents();
    size_t next = 0;
    for (auto _ : st)
    {
        state.handleIncomingMidiMessage (nullptr, messages[next]);
        if (++next == messages.size())
        {
            next = 0;
            if (drained)
                harness().drainEvents();
        }
    }
    st.counters["dropped"] = (double) state.getDroppedEvents();
    harness().drainEvents();
    st.SetItemsProcessed ((int64_t) st.iterations());
    st.SetLabel (drained ? "drained" : "never drained");
}

BENCHMARK (BM_IncomingControllers);
BENCHMARK (BM_IncomingFlood)->Arg (0)->Arg (1);
BENCHMARK (BM_IncomingSysExThroughTheFrameworksJoiner)->Arg (64 << 10)->Arg (1 << 20);
BENCHMARK (BM_IncomingSysExStream);
} // namespace

namespace
{
/** Bytes of data a second through `run`, best of several timed rounds. */
template <typename Run>
double rate (size_t bytes, Run&& run)
{
    double best = 0;
    for (int round = 0; round < 7; ++round)
    {
        const int repeats = (int) juce::jmax<size_t> (1, (64u << 20) / bytes);
        const auto start = juce::Time::getHighResolutionTicks();
        for (int i = 0; i < repeats; ++i)
            run();
        const auto seconds = juce::Time::highResolutionTicksToSeconds (juce::Time::getHighResolutionTicks() - start);
        best = juce::jmax (best, (double) bytes * repeats / seconds);
    }
    return best;
}

void printRatios()
{
    std::printf ("\n%-10s %12s %12s %12s %8s %8s\n", "size", "memcpy GB/s", "pack GB/s", "unpack GB/s", "pack x", "unpack x");
    for (size_t n : { (size_t) 2048, (size_t) 64 << 10, (size_t) 4 << 20 })
    {
        const CopyPair copy (n);
        const auto& data = copy.source;
        std::vector<juce::uint8> packed (SevenInEight::packedSize (n)), unpacked (n);
        SevenInEight::pack (data.data(), n, packed.data());
        const double copyRate = rate (n, [&] { std::memcpy (copy.destination, data.data(), n); benchmark::ClobberMemory(); });
        const double packRate = rate (n, [&] { SevenInEight::pack (data.data(), n, packed.data()); benchmark::ClobberMemory(); });
        const double unpackRate = rate (n, [&] { SevenInEight::unpack (packed.data(), packed.size(), unpacked.data()); benchmark::ClobberMemory(); });
        std::printf ("%-10zu %12.2f %12.2f %12.2f %8.2f %8.2f\n", n, copyRate * 1e-9, packRate * 1e-9, unpackRate * 1e-9,
                     copyRate / packRate, copyRate / unpackRate);
    }
    // 2 KiB lie in the first-level cache, where memcpy moves about 64 bytes a cycle; every
    // packed byte is built from two data bytes, which no copy has to do. Without AVX-512 VBMI
    // packing deposits each group's bits with one instruction, one a cycle: for 2 KiB those
    // alone take about 4.5 times the copy.
    const bool vbmi = juce::SystemStats::hasAVX512VBMI();
    std::printf ("(\"x\": how many times slower than memcpy of the same bytes; the aim is 3 or less from 64 KiB,\n"
                 " and %d or less at 2 KiB, where the copy runs from the first-level cache%s.)\n",
                 vbmi ? 5 : 6, vbmi ? "" : " and the processor has no AVX-512 VBMI");
}

/** Milliseconds to join one message of `size` bytes as the framework's input hands it
    over, best of several rounds. */
double joinMs (size_t size)
{
    auto& state = harness().getState();
    state.transferRouting = true;
    auto stream = randomBytes (size, true);
    const juce::uint8 head[] = { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x5A, 0x01, 0x00 };
    std::memcpy (stream.data(), head, sizeof (head));
    stream.back() = 0xF7;
    const double best = bestMs ([&] {
        juce::MidiDataConcatenator joiner (256);
        for (size_t pos = 0; pos < stream.size(); pos += 256)
            joiner.pushMidiData (stream.data() + pos, (int) juce::jmin<size_t> (256, stream.size() - pos), 0.0,
                                 (juce::MidiInput*) nullptr, state);
    }, 5);
    if (state.getReplyBuffer().getReply().getSize() != stream.size() - 1)
        std::printf ("(the %zu-byte message did not arrive whole)\n", size);
    state.transferRouting = false;
    return best;
}

void printJoinGrowth()
{
    const double small = joinMs (64 << 10), large = joinMs (1 << 20);
    std::printf ("\nThe largest single message joined: 64 KiB in %.3f ms, 1 MiB in %.3f ms: %.1f times as long "
                 "(16 times the bytes; the aim is 20 times or less).\n",
                 small, large, large / small);
}
} // namespace

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printRatios();
    printJoinGrowth();
    std::printf ("\nA flood of mixed traffic: compare items_per_second of BM_IncomingFlood with 1,000,000 messages/s "
                 "(1000 x the cable's ~1,000 messages/s).\n");
    // The MIDI cable carries 3125 bytes a second; the incoming path should manage 1000 times that.
    std::printf ("\nIncoming path: compare bytes_per_second of BM_Incoming* with 3.125 MB/s (1000 x the cable's 3125 bytes/s).\n");
    benchmark::Shutdown();
    return 0;
}
