// Writes the factory library: the eight factory banks in the bank format, from the
// catalogue in tools/factory/. Usage: vx9_factorygen <catalogue folder> <output folder>
//
// The output is a pure function of the catalogue: the same files on every run and machine.

#include "ArpWriter.h"
#include "BankWriter.h"
#include "Catalogue.h"
#include "FxChainWriter.h"
#include "IntonationWriter.h"
#include "KeyMapWriter.h"
#include "PatternWriter.h"
#include "ProgramWriter.h"
#include "SetupWriter.h"

#include <fstream>
#include <functional>
#include <iostream>
#include <string>

namespace
{
    bool writeFile (const std::string& path, const std::string& bytes)
    {
        std::ofstream out (path, std::ios::binary | std::ios::trunc);
        out.write (bytes.data(), (std::streamsize) bytes.size());
        out.close();
        if (! out)
            std::cerr << path << ": cannot be written\n";
        return (bool) out;
    }

    struct Job
    {
        const char* catalogue;
        int type;
        int lastNumber;
        const char* output;
        std::function<bool (const Catalogue&, BankWriter&)> writer;
    };
}

int main (int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: vx9_factorygen <catalogue folder> <output folder>\n";
        return 2;
    }
    const std::string in = std::string (argv[1]) + "/", out = std::string (argv[2]) + "/";

    const Job jobs[] = {
        { "programs.txt", 138, 8192, "FactoryPrograms.bank", ProgramWriter::write },
        { "fxchains.txt", 156, 8192, "FactoryFxChains.bank", FxChainWriter::write },
        { "keymaps.txt", 133, 8192, "FactoryKeyMaps.bank", KeyMapWriter::write },
        { "intonations.txt", 103, 132, "FactoryIntonations.bank", IntonationWriter::write },
        { "shiftpatterns.txt", 163, 8192, "FactoryShiftPatterns.bank",
          [] (const Catalogue& c, BankWriter& b) { return PatternWriter::write (c, b, PatternWriter::Kind::shift); } },
        { "velocitypatterns.txt", 164, 8192, "FactoryVelocityPatterns.bank",
          [] (const Catalogue& c, BankWriter& b) { return PatternWriter::write (c, b, PatternWriter::Kind::velocity); } },
        { "arpeggios.txt", 168, 8192, "FactoryArpeggios.bank", ArpWriter::write },
    };

    bool ok = true;
    for (const auto& job : jobs)
    {
        Catalogue catalogue;
        BankWriter bank (job.type, job.lastNumber);
        ok = catalogue.load (in + job.catalogue) && job.writer (catalogue, bank) && ok;
        ok = writeFile (out + job.output, bank.write()) && ok;
    }

    // The setup bank travels as two blocks: the cut lies inside the second zone of the
    // middle factory setup, so joining the blocks is needed to read its zones whole. The
    // blocks are embedded one after the other in one piece, with the cut beside them, so
    // that the program reads the joined bank where it is embedded.
    Catalogue setups;
    BankWriter setupBank (155, 8191);
    ok = setups.load (in + "setups.txt") && SetupWriter::write (setups, setupBank) && ok;
    const auto whole = setupBank.write();
    size_t cut = whole.size() / 2;
    if (! setups.records().empty())
    {
        const int middle = setups.records()[setups.records().size() / 2].number (0);
        cut = setupBank.payloadPosition (middle) + SetupWriter::commonSize + SetupWriter::minimumZoneSize + 300;
    }
    ok = writeFile (out + "FactorySetups.bank", whole) && ok;
    ok = writeFile (out + "FactorySetupsCut.txt", std::to_string (cut)) && ok;
    return ok ? 0 : 1;
}
