#pragma once

#include "model/ObjectNameSource.h"

#include <map>
#include <utility>

/** A few named objects per type, and a count of the questions asked. */
class FakeObjectNames : public ObjectNameSource
{
public:
    FakeObjectNames& add (int type, int number, const juce::String& name)
    {
        names[{ type, number }] = name;
        return *this;
    }

    juce::String getObjectName (int type, int number) const override
    {
        ++asked;
        const auto it = names.find ({ type, number });
        return it != names.end() ? it->second : juce::String();
    }

    mutable int asked = 0;

private:
    std::map<std::pair<int, int>, juce::String> names;
};
