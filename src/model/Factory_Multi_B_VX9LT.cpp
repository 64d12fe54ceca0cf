/*
 * Gives the rest of the embedded setup bank, from the first block's cut to the end, so both sizes
 * add up to the whole bank.
 */
#include "Factory_Multi_B_VX9LT.h"
#include "Factory_Multi_A_VX9LT.h"

#include <VX9Resources.h>

Factory_Multi_B_VX9LT::Factory_Multi_B_VX9LT()
{
    setSize (600, 400);
}

Factory_Multi_B_VX9LT::~Factory_Multi_B_VX9LT() = default;

const void* Factory_Multi_B_VX9LT::getData() { return VX9Resources::FactorySetups_bank + Factory_Multi_A_VX9LT::getSize(); }
// The cut never exceeds the bank, so this cannot wrap below 0.
size_t Factory_Multi_B_VX9LT::getSize() { return (size_t) VX9Resources::FactorySetups_bankSize - Factory_Multi_A_VX9LT::getSize(); }
