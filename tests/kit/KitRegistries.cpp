/*
 * Holds the shared lists as function-local statics, built on first call, so registrars in other
 * source files can add to them during static initialisation in whatever order it runs.
 */
#include "KitSheet.h"
#include "SkinTables.h"

std::vector<KitSheetEntry>& kitSheetSections()
{
    static std::vector<KitSheetEntry> sections;
    return sections;
}

std::vector<SkinSizeRow>& skinSizeRows()
{
    static std::vector<SkinSizeRow> rows;
    return rows;
}

std::vector<std::function<std::vector<SourceRectRow>()>>& sourceRectSources()
{
    static std::vector<std::function<std::vector<SourceRectRow>()>> sources;
    return sources;
}
