#include "SkinRegistry.h"

std::vector<SkinImageEntry>& skinImageRegistry()
{
    static std::vector<SkinImageEntry> entries;
    return entries;
}
