// Reading the program folder: the settings text and the port file from memory at 64 KiB and
// at 1 MiB (reading is linear when the 1 MiB figure stays near 16 times the 64 KiB one; the
// aim is within 20 times), the indexing of a damaged cache that holds a bank head, one tag
// and then nothing the bank can use, what loading such a program cache costs at 5, 20 and
// 60 MB (linear in its size: 60 MB at most 12 times 5 MB), and the link's whole start-up
// with each kind of file damaged beside a clean start (a damaged folder should cost well
// under a second more).

#include "link/MidiCntrState.h"
#include "link/SettingsFile.h"
#include "model/ObjBankFormat.h"
#include "model/VX7Class.h"
#include "sim/HeadlessLink.h"

#include "BestTime.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <map>

namespace
{
std::vector<juce::uint8> settingsLikeBytes (size_t size)
{
    // Short entries, the worst case for splitting: one every few bytes.
    std::vector<juce::uint8> b;
    juce::Random random (3);
    while (b.size() < size)
    {
        for (auto c : std::string ("^|"))
            b.push_back ((juce::uint8) c);
        for (int i = random.nextInt (5); --i >= 0;)
            b.push_back ((juce::uint8) ('0' + random.nextInt (10)));
        b.push_back ('|');
        b.push_back ('^');
    }
    b.resize (size);
    return b;
}

juce::MemoryBlock portFileBytes (size_t size)
{
    // Long names of bytes that are not UTF-8, which take the one-character-per-byte path.
    juce::MemoryBlock b (size, false);
    auto* d = static_cast<juce::uint8*> (b.getData());
    for (size_t i = 0; i < size; ++i)
        d[i] = (juce::uint8) (0xA0 + i % 0x50);
    d[size / 2] = 0x0F;
    d[size - 2] = 0x10;
    d[size - 1] = 0x11;
    return b;
}

void BM_SettingsText (benchmark::State& st)
{
    const auto bytes = settingsLikeBytes ((size_t) st.range (0));
    for (auto _ : st)
        benchmark::DoNotOptimize (SettingsFile::splitSettingsEntries (SettingsFile::decodeSettingsText (bytes.data(), bytes.size())).size());
    st.SetBytesProcessed ((int64_t) st.iterations() * st.range (0));
}

void BM_PortFile (benchmark::State& st)
{
    const auto bytes = portFileBytes ((size_t) st.range (0));
    juce::String in, out;
    for (auto _ : st)
        benchmark::DoNotOptimize (MidiCntrState::parsePortFile (bytes, in, out));
    st.SetBytesProcessed ((int64_t) st.iterations() * st.range (0));
}

BENCHMARK (BM_SettingsText)->Arg (64 << 10)->Arg (1 << 20)->Arg (4 << 20)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_PortFile)->Arg (64 << 10)->Arg (1 << 20)->Unit (benchmark::kMillisecond);

void printLinearity()
{
    std::printf ("\n%-24s %12s %12s %8s\n", "reader", "64 KiB ms", "1 MiB ms", "ratio");
    const auto small = settingsLikeBytes (64 << 10), large = settingsLikeBytes (1 << 20);
    auto settings = [] (const std::vector<juce::uint8>& b) {
        return bestMs ([&] { benchmark::DoNotOptimize (SettingsFile::splitSettingsEntries (SettingsFile::decodeSettingsText (b.data(), b.size())).size()); });
    };
    const double s64 = settings (small), s1M = settings (large);
    std::printf ("%-24s %12.3f %12.3f %8.1f\n", "settings text", s64, s1M, s1M / s64);

    const auto portSmall = portFileBytes (64 << 10), portLarge = portFileBytes (1 << 20);
    auto port = [] (const juce::MemoryBlock& b) {
        juce::String in, out;
        return bestMs ([&] { benchmark::DoNotOptimize (MidiCntrState::parsePortFile (b, in, out)); });
    };
    const double p64 = port (portSmall), p1M = port (portLarge);
    std::printf ("%-24s %12.3f %12.3f %8.1f\n", "port file", p64, p1M, p1M / p64);
}

void printDamagedCacheIndexing()
{
    // A head, one tag, then junk: every number after the first has no tag.
    const auto& info = *ObjBankFormat::findType (138);
    std::string block = ObjBankFormat::bankHead (info) + ObjBankFormat::startTag (info, 1);
    juce::Random random (5);
    block.resize ((size_t) ProgramFolder::cacheFileLimit - 1024);
    for (size_t i = 40; i < block.size(); ++i)
        block[i] = (char) random.nextInt (256);
    const juce::MemoryBlock bytes (block.data(), block.size());
    double index = 1e30;
    for (int run = 0; run < 3; ++run)
    {
        juce::MemoryBlock copy (bytes); // handed over whole, as start-up does; copied outside the timing
        ObjBank bank;
        index = std::min (index, bestMs ([&] {
            bank.indexBank (138, std::move (copy), info.highestIndexed);
            benchmark::DoNotOptimize (bank.offsetOf (1));
        }, 1));
    }
    std::printf ("\nindexing a damaged %d MiB program cache (one tag): %.1f ms\n", (int) (block.size() >> 20), index);
}

/** A bank head, the first start tag and then bytes the bank cannot use, `size` bytes in all. */
juce::MemoryBlock headTagAndJunk (size_t size)
{
    const auto& info = *ObjBankFormat::findType (138);
    std::string b = ObjBankFormat::bankHead (info) + ObjBankFormat::startTag (info, 1);
    b.resize (size, 'x');
    return juce::MemoryBlock (b.data(), b.size());
}

/** The child's side: what one start-up spends on the program cache, in a process of its
    own, so that every size pays for memory the process had not touched yet, as start-up does. */
int loadProgramCacheOnce()
{
    juce::ScopedJuceInitialiser_GUI framework;
    juce::CriticalSection lock;
    VX7Class model (lock);
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize (model.loadFactoryBanks (138));
    std::printf ("%.3f\n", std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - start).count());
    return 0;
}

constexpr const char* loadOnceOption = "--load-program-cache-once";

void printDamagedCacheSizes()
{
    const auto self = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName();
    // What start-up spends on the program cache (read, checked, completed from the factory
    // bank, indexed) when it is cut after its head: the cost should grow with the bytes.
    const auto cache = VX7Class::getCacheFile (138);
    auto load = [&] {
        double best = 1e30;
        for (int run = 0; run < 5; ++run)
        {
            juce::ChildProcess child;
            if (child.start (juce::StringArray { self, loadOnceOption }, juce::ChildProcess::wantStdOut))
                if (const auto out = child.readAllProcessOutput().trim(); out.isNotEmpty())
                    best = std::min (best, out.getDoubleValue());
        }
        return best;
    };
    cache.deleteFile();
    const double none = load();
    std::printf ("\n%-40s %10s %12s\n", "damaged program cache (head, tag, junk)", "ms", "ms per MB");
    std::printf ("%-40s %10.2f\n", "no cache file (the factory bank)", none);
    std::map<int, double> cost;
    for (int mb : { 5, 20, 60 })
    {
        const auto bytes = headTagAndJunk ((size_t) mb << 20);
        cache.replaceWithData (bytes.getData(), bytes.getSize());
        cost[mb] = load();
        std::printf ("%-40s %10.2f %12.3f\n", (juce::String (mb) + " MB").toRawUTF8(), cost[mb], cost[mb] / mb);
    }
    cache.deleteFile();
    std::printf ("60 MB against 5 MB: %.1f times (12 times the bytes; aim at most 12), %.1f times above the factory bank alone\n",
                 cost[60] / cost[5], (cost[60] - none) / juce::jmax (1e-3, cost[5] - none));
}

void printStartUps()
{
    const auto folder = ProgramFolder::getDataFolder();
    auto clear = [&] {
        for (const auto& f : folder.findChildFiles (juce::File::findFiles, false))
            f.deleteFile();
    };
    auto startUp = [&] { return bestMs ([] { MidiCntrState state; }, 3); };
    clear();
    { MidiCntrState first; first.saveStateAndClosePorts(); } // a clean run's files
    std::map<juce::String, juce::MemoryBlock> clean;
    for (const auto& f : folder.findChildFiles (juce::File::findFiles, false))
        f.loadFileAsData (clean[f.getFileName()]);
    const double normal = startUp();
    std::printf ("\n%-44s %10s\n", "start-up of the link", "ms");
    std::printf ("%-44s %10.1f\n", "clean folder", normal);

    juce::MemoryBlock random5MB (5 << 20, false);
    juce::Random random (9);
    random.fillBitsRandomly (random5MB.getData(), random5MB.getSize());
    auto headAndJunk = headTagAndJunk;
    const struct { const char* what; juce::String file; juce::MemoryBlock bytes; } rows[] = {
        { "5 MB random settings file", SettingsFile::getSettingsFileName(), random5MB },
        { "5 MB random port file", ProgramFolder::portFileName, random5MB },
        { "5 MB random program cache", "O_ProgramData.dat", random5MB },
        { "5 MB program cache: a head, one tag, junk", "O_ProgramData.dat", headAndJunk (5 << 20) },
        { "60 MB program cache: a head, one tag, junk", "O_ProgramData.dat", headAndJunk (60 << 20) },
    };
    for (const auto& r : rows)
    {
        clear();
        for (const auto& [name, bytes] : clean)
            folder.getChildFile (name).replaceWithData (bytes.getData(), bytes.getSize());
        folder.getChildFile (r.file).replaceWithData (r.bytes.getData(), r.bytes.getSize());
        const double t = startUp();
        std::printf ("%-44s %10.1f   (+%.1f)\n", r.what, t, t - normal);
    }
    clear();
}
} // namespace

int main (int argc, char** argv)
{
    const HeadlessLink::Folder folder ("vx9lt-bench-program-folder");
    if (argc == 2 && std::strcmp (argv[1], loadOnceOption) == 0)
        return loadProgramCacheOnce();
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printLinearity();
    printDamagedCacheIndexing();
    printDamagedCacheSizes();
    printStartUps();
    benchmark::Shutdown();
    return 0;
}
