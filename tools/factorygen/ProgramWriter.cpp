#include "ProgramWriter.h"
#include "Payload.h"

namespace
{
    void writeLayer (Payload& p, const ProgramWriter::Spec& spec, int l)
    {
        const size_t at = (size_t) (ProgramWriter::layerStart + ProgramWriter::layerSize * l);
        p.ensure (at + ProgramWriter::layerSize);
        p.put8 (at + 2, 0);      // key range low
        p.put8 (at + 3, 127);    // key range high
        p.put16 (at + 138, 0);   // key maps
        p.put16 (at + 142, 0);
        p.put8 (at + 208, 100);  // level
        p.setName (spec.name.substr (0, 16) + " L" + std::to_string (l + 1), at + 290);
    }
}

std::string ProgramWriter::makeProgram (const Spec& spec)
{
    const int layers = spec.layers < 1 ? 1 : spec.layers > 32 ? 32 : spec.layers;
    Payload p;
    p.setName (spec.name);
    p.putText (20, "VX7");
    p.put8 (30, spec.category);
    p.put8 (31, spec.subCategory);
    p.put16 (32, 0);          // portamento attack
    p.put8 (60, layers);
    p.put8 (61, 0);           // flags
    p.put8 (62, 2);           // pitch bend range down
    p.put8 (63, 100);         // out gain
    p.put8 (65, 0);           // portamento
    p.put8 (78, -2);          // pitch bend range up, negated
    p.put8 (80, 0);           // out pan mode
    p.put8 (82, 64);          // out pan
    p.put8 (83, 0);           // globals
    p.put8 (108, 0x07);       // insert, AUX 1 and AUX 2 outputs
    p.put16 (109, spec.insertChain);
    p.put8 (111, 40);         // AUX 1 send
    p.put8 (112, 20);         // AUX 2 send
    p.put16 (121, spec.aux1Chain);
    p.put16 (133, spec.aux2Chain);
    p.put8 (157, spec.organMode ? 'x' : 0);

    for (int l = 0; l < layers; ++l)
        writeLayer (p, spec, l);

    // One zero byte after fewer than 32 layers, then the two virtual-parameter lists (empty).
    const size_t lists = layers < 32 ? (size_t) (250 + layerSize * layers) : 10425u;
    p.ensure (lists);
    p.put16 (lists, 0x0102);
    p.put16 (lists + 2, 0);
    p.put16 (lists + 4, 0x0003);
    p.put16 (lists + 6, 0);
    return p.str();
}

bool ProgramWriter::write (const Catalogue& catalogue, BankWriter& bank)
{
    for (const auto& r : catalogue.records())
    {
        Spec spec;
        spec.number = r.number (0);
        spec.name = r.text (1);
        spec.category = r.number (2);
        spec.subCategory = r.number (3);
        spec.layers = r.number (4, 1);
        spec.insertChain = r.number (5);
        spec.aux1Chain = r.number (6);
        spec.aux2Chain = r.number (7);
        spec.organMode = r.text (8) == "TWX";
        if (spec.name.empty() || spec.name.size() > 20 || spec.category < 1 || spec.category > 11)
            catalogue.fail (r, "a program needs a name of 1-20 characters and a category 1-11");
        else if (! bank.add (spec.number, makeProgram (spec)))
            catalogue.fail (r, "program number outside the bank or used twice");
    }
    return ! catalogue.failed();
}
