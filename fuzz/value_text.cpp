#include "model/ObjectNameSource.h"
#include "model/ParDes.h"
#include "model/ValueMenu.h"

#include <cstring>

namespace
{
/** Names for a few numbers of every type, long enough to be blank padded like stored ones. */
class SomeNames : public ObjectNameSource
{
public:
    juce::String getObjectName (int type, int number) const override
    {
        return number % 3 == 0 ? juce::String ("Object ") + juce::String (type) + "            " : juce::String();
    }
};

int readInt (const uint8_t* data)
{
    int v;
    std::memcpy (&v, data, sizeof v);
    return v;
}
} // namespace

// Input: code, value (and for a menu, a maximum) as native 32-bit integers.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size < 8)
        return 0;

    static const SomeNames names;
    const auto code = readInt (data);
    const auto value = readInt (data + 4);
    const auto text = formatValueText (value, code, &names);

    // A value text fits a value box: only an object name can make it longer than a number and a unit.
    if (code <= 2000 && text.length() > 40)
        __builtin_trap();
    if (text != formatValueText (value, code, &names))
        __builtin_trap();

    if (size >= 12)
    {
        // A small menu from value up to the third number: ids count from 1 and map back.
        const auto maximum = (int) juce::jlimit<juce::int64> (std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                                              (juce::int64) value + (readInt (data + 8) & 63));
        const auto items = ValueMenu::buildItems (value, code, maximum, &names);
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].itemId != (int) i + 1 || ValueMenu::valueOfItem (value, maximum, items[i].itemId) != items[i].value)
                __builtin_trap();
    }
    return 0;
}
