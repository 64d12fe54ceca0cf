/*
 * Holds both registries in function-local statics, so registrars can run in any order.
 */
#include "SkinRegistry.h"

std::vector<SkinImageEntry>& skinImageRegistry()
{
    static std::vector<SkinImageEntry> entries;
    return entries;
}

std::vector<SkinSheetCut>& skinSheetCuts()
{
    static std::vector<SkinSheetCut> cuts;
    return cuts;
}
