/*
 * Gathers payloads by number in a map, so objects may be added in any order, and joins them
 * between the bank's head and end when asked. write() and payloadPosition() walk the same numbers
 * from 1, an absent one counting as an empty entry.
 */
#include "BankWriter.h"


BankWriter::BankWriter (int type, int lastNumber)
    : info (*ObjBankFormat::findType (type)), last (lastNumber)
{
}

bool BankWriter::add (int n, const std::string& payload)
{
    if (n < 1 || n > last || payloads.count (n) != 0)
        return false;
    payloads[n] = payload;
    return true;
}

std::string BankWriter::write() const
{
    std::string out = ObjBankFormat::bankHead (info);
    static const std::string none;
    for (int n = 1; n <= last; ++n)
    {
        const auto it = payloads.find (n);
        out += ObjBankFormat::entry (info, n, it == payloads.end() ? none : it->second);
    }
    return out + ObjBankFormat::bankEnd (info);
}

size_t BankWriter::payloadPosition (int n) const
{
    // Bytes an entry adds around its payload; they must match what ObjBankFormat::entry writes, or
    // later positions drift.
    const size_t framing = ObjBankFormat::hasSubTags (info) ? 48 : 28;
    size_t position = ObjBankFormat::bankHead (info).size();
    for (int i = 1; i < n; ++i)
    {
        const auto it = payloads.find (i);
        position += framing + (it == payloads.end() ? 0 : it->second.size());
    }
    return position + ObjBankFormat::tagLength + (ObjBankFormat::hasSubTags (info) ? ObjBankFormat::subTagLength : 0);
}
