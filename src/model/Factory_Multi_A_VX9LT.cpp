#include "Factory_Multi_A_VX9LT.h"

#include <VX9Resources.h>

Factory_Multi_A_VX9LT::Factory_Multi_A_VX9LT()
{
    setSize (600, 400);
}

Factory_Multi_A_VX9LT::~Factory_Multi_A_VX9LT() = default;

const void* Factory_Multi_A_VX9LT::getData() const { return VX9Resources::FactorySetupsA_bank; }
size_t Factory_Multi_A_VX9LT::getSize() const { return (size_t) VX9Resources::FactorySetupsA_bankSize; }
