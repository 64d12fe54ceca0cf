/*
 * Gives the first part of the embedded setup bank: it starts at the bank's first byte and ends at
 * a cut read from a second resource.
 */
#include "Factory_Multi_A_VX9LT.h"

#include <VX9Resources.h>

Factory_Multi_A_VX9LT::Factory_Multi_A_VX9LT()
{
    setSize (600, 400);
}

Factory_Multi_A_VX9LT::~Factory_Multi_A_VX9LT() = default;

const void* Factory_Multi_A_VX9LT::getData() { return VX9Resources::FactorySetups_bank; }
// The cut is parsed once, on the first call, and limited to the bank's size. Text without a
// leading number gives 0, hence an empty first block.
size_t Factory_Multi_A_VX9LT::getSize()
{
    // The generator writes the cut beside the bank, in decimal.
    static const size_t cut = (size_t) juce::jlimit ((juce::int64) 0, (juce::int64) VX9Resources::FactorySetups_bankSize,
                                                     juce::String::fromUTF8 (VX9Resources::FactorySetupsCut_txt,
                                                                             VX9Resources::FactorySetupsCut_txtSize)
                                                         .getLargeIntValue());
    return cut;
}
