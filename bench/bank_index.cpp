// Indexing speed of the object banks: the whole factory library, synthetic banks of the
// instrument's real sizes (a 6 MB program bank, an 18 MB setup bank), the model's start-up
// (all eight banks), and beside them one memchr pass over the same bytes, the floor any
// forward scan stands on. Indexing should stay within 3x of that pass on the banks of real
// size; the factory library is small and dense with tags (65,000 entries in about 2 MB), so
// there the cost per entry shows, and its absolute time is what counts.

#include "model/ObjBankFormat.h"
#include "model/VX7Class.h"
#include "sim/HeadlessLink.h"

#include "BestTime.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <juce_events/juce_events.h>

namespace
{
    /** A bank of `count` entries whose payloads add up to about `totalBytes`, filled with
        deterministic bytes of every value but 0xFF. */
    juce::MemoryBlock syntheticBank (int type, int count, size_t totalBytes)
    {
        const auto& info = *ObjBankFormat::findType (type);
        const size_t payloadSize = totalBytes / (size_t) count;
        std::string payload (payloadSize, '\0');
        std::string block = ObjBankFormat::bankHead (info);
        block.reserve (totalBytes + (size_t) count * 64);
        juce::uint32 state = 12345;
        for (int n = 1; n <= count; ++n)
        {
            for (auto& c : payload)
            {
                state = state * 1664525u + 1013904223u;
                c = (char) ((state >> 24) % 255);
            }
            block += ObjBankFormat::entry (info, n, payload);
        }
        block += ObjBankFormat::bankEnd (info);
        return juce::MemoryBlock (block.data(), block.size());
    }

    const juce::MemoryBlock& programBank6MB()
    {
        static const auto bank = syntheticBank (138, 8192, 6 * 1024 * 1024);
        return bank;
    }

    const juce::MemoryBlock& setupBank18MB()
    {
        static const auto bank = syntheticBank (155, 8191, 18 * 1024 * 1024);
        return bank;
    }

    const juce::MemoryBlock& factoryLibrary (int type)
    {
        static std::map<int, juce::MemoryBlock> blocks;
        auto& b = blocks[type];
        if (b.isEmpty())
            b = VX7Class::readFactoryBlock (type);
        return b;
    }

    /** Indexes a block handed over whole (as start-up does); the copy is made outside the timing. */
    double indexMovedMs (int type, const juce::MemoryBlock& block)
    {
        double best = 1e30;
        for (int run = 0; run < 7; ++run)
        {
            juce::MemoryBlock copy (block);
            ObjBank bank;
            const auto start = std::chrono::steady_clock::now();
            bank.indexBank (type, std::move (copy), ObjBankFormat::findType (type)->highestIndexed);
            best = std::min (best, std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - start).count());
            benchmark::DoNotOptimize (bank.offsetOf (1));
        }
        return best;
    }

    void indexOnce (int type, const juce::MemoryBlock& block)
    {
        ObjBank bank;
        bank.indexBank (type, block, ObjBankFormat::findType (type)->highestIndexed);
        benchmark::DoNotOptimize (bank.offsetOf (1));
    }

    /** One memchr pass over the whole block, counting the 0xFF bytes (the synthetic banks hold none). */
    size_t memchrPass (const juce::MemoryBlock& block)
    {
        const auto* bytes = static_cast<const char*> (block.getData());
        const auto* end = bytes + block.getSize();
        size_t hits = 0;
        for (const char* p = bytes; p < end; ++p, ++hits)
        {
            p = static_cast<const char*> (std::memchr (p, 0xFF, (size_t) (end - p)));
            if (p == nullptr)
                break;
        }
        return hits;
    }

    /** One memchr pass over a fresh copy of the block, so that it meets the bytes in the
        same state the indexing does. */
    double memchrFreshMs (const juce::MemoryBlock& block)
    {
        double best = 1e30;
        for (int run = 0; run < 7; ++run)
        {
            const juce::MemoryBlock copy (block);
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize (memchrPass (copy));
            best = std::min (best, std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - start).count());
        }
        return best;
    }

    void BM_IndexFactoryLibrary (benchmark::State& state)
    {
        size_t bytes = 0;
        for (auto _ : state)
            for (int type : VX7Class::loadOrder)
            {
                indexOnce (type, factoryLibrary (type));
                bytes += factoryLibrary (type).getSize();
            }
        state.SetBytesProcessed ((int64_t) bytes);
    }

    void BM_ModelStartUp (benchmark::State& state)
    {
        for (auto _ : state)
        {
            VX7Class model;
            for (int type : VX7Class::loadOrder)
                model.loadFactoryBanks (type);
            benchmark::DoNotOptimize (model.programBank->bank.exists (1));
        }
    }

    void BM_IndexProgramBank6MB (benchmark::State& state)
    {
        for (auto _ : state)
            indexOnce (138, programBank6MB());
        state.SetBytesProcessed ((int64_t) (state.iterations() * programBank6MB().getSize()));
    }

    void BM_IndexSetupBank18MB (benchmark::State& state)
    {
        for (auto _ : state)
            indexOnce (155, setupBank18MB());
        state.SetBytesProcessed ((int64_t) (state.iterations() * setupBank18MB().getSize()));
    }

    void BM_MemchrPass6MB (benchmark::State& state)
    {
        for (auto _ : state)
            benchmark::DoNotOptimize (memchrPass (programBank6MB()));
        state.SetBytesProcessed ((int64_t) (state.iterations() * programBank6MB().getSize()));
    }

    void BM_MemchrPass18MB (benchmark::State& state)
    {
        for (auto _ : state)
            benchmark::DoNotOptimize (memchrPass (setupBank18MB()));
        state.SetBytesProcessed ((int64_t) (state.iterations() * setupBank18MB().getSize()));
    }

    void printRatios()
    {
        std::printf ("\n%-28s %12s %12s %8s\n", "bank", "index ms", "memchr ms", "ratio");
        struct Row { const char* name; int type; const juce::MemoryBlock* block; };
        juce::MemoryBlock library;
        for (int type : VX7Class::loadOrder)
            library.append (factoryLibrary (type).getData(), factoryLibrary (type).getSize());
        double libraryIndex = 0;
        for (int type : VX7Class::loadOrder)
            libraryIndex += indexMovedMs (type, factoryLibrary (type));
        const Row rows[] = { { "program bank (6 MB)", 138, &programBank6MB() }, { "setup bank (18 MB)", 155, &setupBank18MB() } };
        for (const auto& r : rows)
        {
            const double index = indexMovedMs (r.type, *r.block);
            const double withCopy = bestMs ([&] { indexOnce (r.type, *r.block); });
            const double scan = memchrFreshMs (*r.block);
            std::printf ("%-28s %12.2f %12.2f %8.2f   (with the block copy: %.2f ms)\n", r.name, index, scan, index / scan, withCopy);
        }
        const double libraryScan = memchrFreshMs (library);
        std::printf ("%-28s %12.2f %12.2f %8.2f\n", "factory library (8 banks)", libraryIndex, libraryScan, libraryIndex / libraryScan);
        const double startUp = bestMs ([] {
            VX7Class model;
            for (int type : VX7Class::loadOrder)
                model.loadFactoryBanks (type);
        }, 3);
        std::printf ("model start-up, all eight banks: %.2f ms\n", startUp);
    }
}

BENCHMARK (BM_IndexFactoryLibrary)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_ModelStartUp)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_IndexProgramBank6MB)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_MemchrPass6MB)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_IndexSetupBank18MB)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_MemchrPass18MB)->Unit (benchmark::kMillisecond);

int main (int argc, char** argv)
{
    // The model looks for its cache files in the program folder: a temporary one.
    const HeadlessLink::Folder folder ("vx9lt-bench-bank-index");
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printRatios();
    benchmark::Shutdown();
    return 0;
}
