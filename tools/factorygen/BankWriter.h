#pragma once

#include "model/ObjBankFormat.h"

#include <map>
#include <string>

/** Collects the objects of one bank and writes the whole bank in the bank format: every
    number from 1 to the last carries an entry, empty where no object is. */
class BankWriter
{
public:
    BankWriter (int type, int lastNumber);

    /** Sets the payload of number n; false when n is outside 1..last or already taken. */
    bool add (int n, const std::string& payload);
    size_t count() const { return payloads.size(); }

    std::string write() const;
    /** The byte position of object n's payload in write()'s result. */
    size_t payloadPosition (int n) const;

private:
    const ObjBankFormat::TypeInfo& info;
    int last;
    std::map<int, std::string> payloads;
};
