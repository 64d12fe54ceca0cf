/*
 * Maps an object type number to the bytes of its factory bank embedded in the program. The result
 * points straight at that static data, so nothing is copied or freed and it stays valid while the
 * program's code is loaded.
 */
#include "Factory_Banks_VX9LT.h"

#include <VX9Resources.h>

Factory_Banks_VX9LT::Factory_Banks_VX9LT()
{
    setSize (600, 400);
}

Factory_Banks_VX9LT::~Factory_Banks_VX9LT() = default;

Factory_Banks_VX9LT::Block Factory_Banks_VX9LT::getBlock (int type)
{
    using namespace VX9Resources;
    switch (type)
    {
        case 138: return { FactoryPrograms_bank, (size_t) FactoryPrograms_bankSize };
        case 156: return { FactoryFxChains_bank, (size_t) FactoryFxChains_bankSize };
        case 133: return { FactoryKeyMaps_bank, (size_t) FactoryKeyMaps_bankSize };
        case 103: return { FactoryIntonations_bank, (size_t) FactoryIntonations_bankSize };
        case 163: return { FactoryShiftPatterns_bank, (size_t) FactoryShiftPatterns_bankSize };
        case 164: return { FactoryVelocityPatterns_bank, (size_t) FactoryVelocityPatterns_bankSize };
        case 168: return { FactoryArpeggios_bank, (size_t) FactoryArpeggios_bankSize };
        // An unlisted type gives a null pointer and size 0, so test for that before reading.
        default: return {};
    }
}
