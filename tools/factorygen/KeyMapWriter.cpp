/*
 * Works out which note each of the 128 keys plays and stores the result as a key map. write()
 * checks the range and layout first, because makeKeyMap() takes a layout name it does not know as
 * "normal".
 */
#include "KeyMapWriter.h"
#include "Payload.h"

std::string KeyMapWriter::makeKeyMap (const std::string& name, int low, int high, int transpose, const std::string& layout)
{
    Payload p;
    p.setName (name);
    p.put8 (20, low);
    p.put8 (21, high);
    p.put8 (22, transpose);
    p.put8 (23, 0);
    static const bool black[12] = { false, true, false, true, false, false, true, false, true, false, true, false };
    for (int key = 0; key < 128; ++key)
    {
        int note = key;
        // With a range of 36-60, key 40 plays 56 and key 60 plays 36.
        if (layout == "mirror")
            note = low + high - key;
        else if (layout == "white" && black[key % 12])
            note = key - 1;
        else if (layout == "fixed")
            note = low;
        // Transposed after the layout, so the range limits the keys pressed, not the notes played.
        // Key 120 transposed by 12 would play 132 and is stored as silent.
        note += transpose;
        const bool sounding = key >= low && key <= high && note >= 0 && note <= 127;
        p.put8 (24 + (size_t) key, sounding ? note : 0xFF);
    }
    return p.str();
}

bool KeyMapWriter::write (const Catalogue& catalogue, BankWriter& bank)
{
    for (const auto& r : catalogue.records())
    {
        const int low = r.number (2, 0), high = r.number (3, 127);
        const auto& layout = r.text (5);
        const bool layoutOk = layout == "normal" || layout == "mirror" || layout == "white" || layout == "fixed";
        if (r.text (1).empty() || r.text (1).size() > 20 || low < 0 || high > 127 || low > high || ! layoutOk)
            catalogue.fail (r, "a key map needs a name, a key range within 0-127 and a layout");
        else if (! bank.add (r.number (0), makeKeyMap (r.text (1), low, high, r.number (4), layout)))
            catalogue.fail (r, "key map number outside the bank or used twice");
    }
    return ! catalogue.failed();
}
