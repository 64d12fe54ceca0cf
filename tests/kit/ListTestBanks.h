#pragma once

#include "model/BankBuilder.h"
#include "model/ObjBank.h"
#include "model/ObjBankFormat.h"
#include "model/VX7Class.h"

#include <memory>
#include <vector>

/** The banks that the list and display tests list: the factory programs as the program
    carries them, and small program banks with chosen categories. */
inline const ObjBank& factoryProgramBank()
{
    static const auto bank = [] {
        auto b = std::make_unique<ObjBank>();
        b->indexBank (138, VX7Class::readFactoryBlock (138), ObjBankFormat::findType (138)->highestIndexed);
        return b;
    }();
    return *bank;
}

struct TestProgram
{
    int number;
    std::string name;
    int category, subCategory;
};

/** A program bank holding just these programs (numbers ascending, at most 9999). */
inline std::unique_ptr<ObjBank> programBankOf (const std::vector<TestProgram>& programs)
{
    auto builder = BankBuilder::programs();
    for (const auto& p : programs)
    {
        auto payload = BankBuilder::payload (p.name, 60);
        payload[30] = (char) p.category;
        payload[31] = (char) p.subCategory;
        builder.with (p.number, payload);
        // An entry is sized by the start tag of the number after it: one more, empty.
        builder.upTo (std::max (builder.last, p.number + 1));
    }
    auto bank = std::make_unique<ObjBank>();
    bank->indexBank (138, builder.block(), builder.last + 1);
    return bank;
}
