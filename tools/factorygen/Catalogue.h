#pragma once

// A catalogue file of the factory library: one object a line, fields separated by '|',
// blanks around fields ignored; '#' starts a comment line; blank lines are skipped.

#include <string>
#include <vector>

struct CatalogueRecord
{
    int line = 0;
    std::vector<std::string> fields;

    const std::string& text (size_t i) const;
    int number (size_t i, int fallback = 0) const;
    /** The field split at blanks, e.g. "1 45 120" or "4:13 299:12". */
    std::vector<std::string> words (size_t i) const;
};

class Catalogue
{
public:
    /** Reads the file; false (with a message on stderr) when it cannot be read. */
    bool load (const std::string& path);

    const std::vector<CatalogueRecord>& records() const { return rows; }
    const std::string& path() const { return file; }

    /** Reports a fault in a record and marks the catalogue as failed. */
    void fail (const CatalogueRecord& record, const std::string& message) const;
    bool failed() const { return hasFailed; }

private:
    std::string file;
    std::vector<CatalogueRecord> rows;
    mutable bool hasFailed = false;
};
