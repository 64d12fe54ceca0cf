// Reads a cache file with the program's own bank code and compares it with the simulated
// instrument's objects: vx9_cache_check <file> <type> <first> <last held> <last checked>.
// Entries first..last held must equal the simulator's objects byte for byte, and the
// numbers after them up to last checked must be absent. Exit status 0 when they do.
// With "name" in place of first: vx9_cache_check <file> <type> name <number> <name> checks
// that the entry is there under that name; with "category", vx9_cache_check <file> 138
// category <number> <category> that the program is there in that category.
#include "model/ObjBank.h"
#include "model/ObjBankFormat.h"
#include "sim/SimObjectMemory.h"
#include "sim/SimTransferServer.h"

#include <juce_events/juce_events.h>

#include <iostream>

int main (int argc, char** argv)
{
    const bool nameCheck = argc == 6 && juce::String (argv[3]) == "name";
    const bool categoryCheck = argc == 6 && juce::String (argv[3]) == "category";
    if (argc != 6)
    {
        std::cerr << "usage: vx9_cache_check <file> <type> <first> <last held> <last checked>\n"
                     "       vx9_cache_check <file> <type> name <number> <name>\n"
                     "       vx9_cache_check <file> 138 category <number> <category>\n";
        return 2;
    }
    juce::ScopedJuceInitialiser_GUI framework;
    const juce::File file (juce::String::fromUTF8 (argv[1]));
    const int type = atoi (argv[2]), first = atoi (argv[3]), lastHeld = atoi (argv[4]), lastChecked = atoi (argv[5]);
    const auto* info = ObjBankFormat::findType (type);
    juce::MemoryBlock block;
    if (info == nullptr || ! file.loadFileAsData (block))
    {
        std::cerr << "cannot read " << argv[1] << " as a bank of type " << type << "\n";
        return 1;
    }
    ObjBank bank;
    bank.indexBank (type, block, info->highestIndexed);
    if (nameCheck)
    {
        // The entry's name, blank padding left out, must be the one given.
        const int n = atoi (argv[4]);
        const auto name = bank.getEntryName (n).trimEnd();
        std::cout << "entry " << n << " of type " << type << " is named \"" << name << "\"\n";
        return bank.exists (n) && name == juce::String::fromUTF8 (argv[5]) ? 0 : 1;
    }
    if (categoryCheck)
    {
        const int n = atoi (argv[4]);
        std::cout << "entry " << n << " of type " << type << " is in category " << bank.getCategory (n) << "\n";
        return bank.exists (n) && bank.getCategory (n) == atoi (argv[5]) ? 0 : 1;
    }
    SimObjectMemory memory;
    SimTransferServer::addUserObjects (memory);

    int faults = 0;
    const int tail = type == 156 ? 20 : 0;
    for (int n = first; n <= lastChecked; ++n)
    {
        const auto stored = bank.copyEntryRange (n, 0, bank.getEntrySize (n) + tail);
        if (n <= lastHeld)
        {
            const auto expected = memory.getObject (type, n);
            if (expected.isEmpty() || stored != expected)
            {
                std::cerr << n << ": " << stored.getSize() << " bytes, the simulator's object has " << expected.getSize() << "\n";
                ++faults;
            }
        }
        else if (bank.exists (n))
        {
            std::cerr << n << ": present, but the simulator holds no such object\n";
            ++faults;
        }
    }
    std::cout << "checked " << (lastChecked - first + 1) << " entries of type " << type << ": " << faults << " faults\n";
    return faults == 0 ? 0 : 1;
}
