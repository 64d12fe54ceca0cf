/*
 * Reads a text catalogue into records of trimmed fields and turns a field into text, a number or a
 * list of words on request. load() replaces the rows of an earlier load, while the failure flag,
 * which fail() sets too, stays set once raised. A record keeps its line number so that fail() can
 * point at the place in the file.
 */
#include "Catalogue.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace
{
    std::string trim (const std::string& s)
    {
        const auto first = s.find_first_not_of (" \t\r");
        if (first == std::string::npos)
            return {};
        const auto last = s.find_last_not_of (" \t\r");
        return s.substr (first, last - first + 1);
    }

    const std::string emptyText;
}

const std::string& CatalogueRecord::text (size_t i) const
{
    // A field past the end reads as empty, so trailing fields can be left out of a line.
    return i < fields.size() ? fields[i] : emptyText;
}

int CatalogueRecord::number (size_t i, int fallback) const
{
    const auto& t = text (i);
    if (t.empty())
        return fallback;
    char* end = nullptr;
    const long v = std::strtol (t.c_str(), &end, 10);
    // The whole field has to be a number: "12" gives 12, "12x" gives the fallback.
    return end != nullptr && *end == 0 ? (int) v : fallback;
}

std::vector<std::string> CatalogueRecord::words (size_t i) const
{
    std::vector<std::string> result;
    std::istringstream in (text (i));
    for (std::string w; in >> w;)
        result.push_back (w);
    return result;
}

bool Catalogue::load (const std::string& path)
{
    file = path;
    rows.clear();
    std::ifstream in (path);
    if (! in)
    {
        std::cerr << path << ": cannot be read\n";
        hasFailed = true;
        return false;
    }
    int lineNumber = 0;
    for (std::string line; std::getline (in, line);)
    {
        // Counted before the skip below, so blank and comment lines keep reported numbers right.
        ++lineNumber;
        const auto content = trim (line);
        if (content.empty() || content[0] == '#')
            continue;
        CatalogueRecord record;
        record.line = lineNumber;
        std::string field;
        std::istringstream fields (content);
        while (std::getline (fields, field, '|'))
            record.fields.push_back (trim (field));
        rows.push_back (std::move (record));
    }
    return true;
}

void Catalogue::fail (const CatalogueRecord& record, const std::string& message) const
{
    std::cerr << file << ":" << record.line << ": " << message << "\n";
    hasFailed = true;
}
