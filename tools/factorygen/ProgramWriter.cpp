#include "ProgramWriter.h"
#include "Payload.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

namespace
{
    // Layers --------------------------------------------------------------------------------
    const char* const drumPieces[] = { "Kick", "Snare", "Side Stick", "Clap", "Closed Hat", "Pedal Hat", "Open Hat", "Low Tom",
                                       "Mid Tom", "High Tom", "Crash", "Ride", "Ride Bell", "China", "Splash", "Cowbell",
                                       "Tambourine", "Shaker", "Conga Low", "Conga High", "Bongo Low", "Bongo High", "Timbale",
                                       "Agogo", "Cabasa", "Guiro", "Claves", "Wood Block", "Triangle", "Cuica", "Whistle", "Vibraslap" };
    const char* const layerRoles[] = { "Main", "Soft", "Hard", "Body", "Air", "Octave", "Release", "Noise" };

    struct Layer
    {
        int low = 0, high = 127, keyMap1 = 1, keyMap2 = 0, level = 0; // level in dB, -96 ... 24
        bool flag = false;
        std::string name;
    };

    /** Many-layer programs (kits, effect sets) spread their layers over the keyboard from C1,
        a few notes each; programs of up to four layers stack them over the whole range, the
        second and third a little quieter, an octave layer on its own key map. */
    Layer planLayer (const ProgramWriter::Spec& spec, int layers, int l, Sequence& values)
    {
        Layer layer;
        const std::string shortName = spec.name.substr (0, 12);
        if (layers > 4)
        {
            const int width = std::max (1, std::min (4, (127 - 24) / layers));
            layer.low = std::min (127, 24 + width * l);
            layer.high = l == layers - 1 ? 127 : std::min (127, layer.low + width - 1);
            layer.level = values.next (-8, 0);
            layer.name = spec.category == 9 ? drumPieces[l % 32] : shortName + " " + std::to_string (l + 1);
        }
        else
        {
            layer.level = l == 0 ? values.next (-3, 0) : values.next (-14, -4);
            layer.name = spec.organMode ? std::string ("Tonewheels") : shortName + " " + layerRoles[l % 8];
            if (l == 3 || (l == 2 && spec.category == 5))
                layer.keyMap1 = 2 + (l % 2); // an octave down or up
            // Basses and guitars of two layers split the keyboard at middle C.
            if (layers == 2 && spec.category == 8)
            {
                layer.low = l == 0 ? 0 : 60;
                layer.high = l == 0 ? 59 : 127;
            }
        }
        layer.keyMap2 = values.next (0, 3) == 0 ? layer.keyMap1 : 0;
        // Stacked layers above the first play a zone of their own on some programs.
        if (layers <= 4 && l > 0 && spec.number % 4 == 1)
        {
            layer.low = 24 + 12 * l;
            layer.high = 127 - 6 * l;
        }
        // A second key map in use, a map of its own other than the first.
        layer.flag = layer.keyMap2 != 0 || (l == 0 && spec.number % 3 == 0);
        if (layer.flag && layer.keyMap2 == 0)
            layer.keyMap2 = 4 + spec.number % 4;
        // Layers as the instrument leaves them unnamed: the placeholder or blanks.
        if (layers > 1 && l == 1 && spec.number % 11 == 3)
            layer.name = "LayerNameHere0123456";
        else if (layers > 1 && l == layers - 1 && spec.number % 13 == 5)
            layer.name.clear();
        return layer;
    }

    void writeLayer (Payload& p, const Layer& layer, int l)
    {
        const size_t at = (size_t) (ProgramWriter::layerStart + ProgramWriter::layerSize * l);
        p.ensure (at + ProgramWriter::layerSize);
        p.put8 (at + 2, layer.low);
        p.put8 (at + 3, layer.high);
        p.put8 (at + 7, layer.flag ? 0x20 : 0);
        // The layer's own key map at 142-143, the second one (in use with flag bit 5) at 138-139.
        p.put16 (at + 142, layer.keyMap1);
        p.put16 (at + 138, layer.keyMap2);
        p.put8 (at + 208, layer.level);
        p.setName (layer.name, at + 290);
    }

    // Drawbars --------------------------------------------------------------------------------
    const int drawbarControllers[] = { 12, 13, 22, 23, 24, 25, 26, 27, 28 };
    const char* const footages[] = { "16'", "5 1/3'", "8'", "4'", "2 2/3'", "2'", "1 3/5'", "1 1/3'", "1'" };
    // Registrations as organists write them, one digit 0-8 per drawbar.
    const char* const registrations[] = { "888000000", "838000000", "688600000", "008808000", "886400000", "888888888", "800000008" };

    bool isDrawbarController (int controller)
    {
        return std::find (std::begin (drawbarControllers), std::end (drawbarControllers), controller) != std::end (drawbarControllers);
    }

    struct DrawbarRow
    {
        int id, value, controller;
        std::string name;
    };

    /** The organ program's registration, one assignment per drawbar (steps of 16, 8 the
        full 127). Every third program leaves one drawbar out; every seventh assigns the 16'
        controller a second time, which the instrument does not take. */
    std::vector<DrawbarRow> registrationOf (int number)
    {
        const std::string digits = registrations[(size_t) number % std::size (registrations)];
        std::vector<DrawbarRow> rows;
        for (int i = 0; i < 9; ++i)
        {
            if (number % 3 == 1 && i == number % 9)
                continue;
            const int step = digits[(size_t) i] - '0';
            rows.push_back ({ 65 + i, step == 8 ? 127 : step * 16, drawbarControllers[i], footages[i] });
        }
        if (number % 7 == 0)
            rows.push_back ({ 74, 40, 12, "16' Again" });
        return rows;
    }

    // Virtual parameters -------------------------------------------------------------------
    struct Parameter
    {
        const char* name;
        int subSystem; // 0 Global, 1 Synth, 2 Aux 1, 3 Aux 2, 4 Prg Insert
    };

    const Parameter synthParameters[] = { { "Cutoff", 1 }, { "Resonance", 1 }, { "Filter Env", 1 }, { "Attack", 1 }, { "Release", 1 },
                                          { "LFO Rate", 1 }, { "LFO Depth", 1 }, { "Detune", 1 }, { "Brightness", 1 }, { "Glide", 1 } };
    const Parameter pianoParameters[] = { { "Brightness", 1 }, { "Hammer Noise", 1 }, { "Damper Noise", 1 }, { "String Reso", 1 },
                                          { "Release", 1 }, { "Lid Position", 1 } };
    const Parameter organParameters[] = { { "Percussion", 1 }, { "Perc Decay", 1 }, { "Vibrato", 1 }, { "Key Click", 1 },
                                          { "Drive", 4 }, { "Rotor Balance", 4 } };
    const Parameter fxParameters[] = { { "Drive", 4 }, { "Tone", 4 }, { "Chorus Depth", 4 }, { "Phaser Rate", 4 }, { "Reverb Mix", 2 },
                                       { "Reverb Time", 2 }, { "Delay Time", 3 }, { "Delay Fdbk", 3 }, { "Delay Mix", 3 },
                                       { "Volume", 0 } };
    const int physicalControllers[] = { 14, 17, 18, 3, 9, 24, 25, 26, 27, 28, 1, 11, 2, 29, 85, 86, 87, 89, 90, 66 };

    template <size_t N>
    void pick (const Parameter (&from)[N], int count, Sequence& values, std::vector<Parameter>& into)
    {
        const int start = values.next (0, (int) N - 1);
        for (int i = 0; i < count; ++i)
        {
            const Parameter& p = from[(size_t) (start + i) % N];
            if (std::none_of (into.begin(), into.end(), [&] (const Parameter& q) { return std::string (q.name) == p.name; }))
                into.push_back (p);
        }
    }

    /** About two programs in three expose virtual parameters: a few of the sound's own and a
        few of its FX, each assigned to a knob, slider, wheel, pedal or switch. Organ programs
        put the rotor speed on the switch pedal (controller 127: the controller named by the
        parameter's id, 64). */
    std::vector<Parameter> planParameters (const ProgramWriter::Spec& spec, Sequence& values)
    {
        std::vector<Parameter> chosen;
        if (values.next (0, 2) == 0)
            return chosen;
        // At least four: the instrument (and this program) reads lists shorter than 20 bytes
        // as empty, and four rows make the shortest assignment list that counts.
        const int own = values.next (2, 4), fx = values.next (2, 3);
        if (spec.organMode || spec.category == 4)
            pick (organParameters, own, values, chosen);
        else if (spec.category >= 1 && spec.category <= 3)
            pick (pianoParameters, own, values, chosen);
        else
            pick (synthParameters, own, values, chosen);
        pick (fxParameters, fx, values, chosen);
        for (int i = 0; chosen.size() < 4 && i < 4; ++i)
            pick (fxParameters, 4, values, chosen); // four in a row hold at least one not yet taken
        return chosen;
    }

    void writeParameterLists (Payload& p, size_t at, const ProgramWriter::Spec& spec, Sequence& values)
    {
        const auto parameters = planParameters (spec, values);
        const bool rotor = spec.organMode;
        const int count = (int) parameters.size() + (rotor ? 1 + (int) registrationOf (spec.number).size() : 0);

        // The entry list: head 01 02, the count, then per entry an 8-byte head (0, 0, id,
        // value, text length) and the name ending in a zero byte. Some names carry a leading
        // control byte, as the instrument writes them.
        p.put16 (at, 0x0102);
        p.put16 (at + 2, count);
        size_t e = at + 4;
        std::vector<std::array<int, 4>> rows;
        auto addEntry = [&] (int id, int value, const std::string& name, bool controlByte) {
            std::string text = (controlByte ? std::string (1, '\x01') : std::string()) + name + std::string (1, '\0');
            p.put16 (e, 0);
            p.put16 (e + 2, id);
            p.put16 (e + 4, value);
            p.put16 (e + 6, (int) text.size());
            p.putText (e + 8, text);
            e += 8 + text.size();
        };
        for (size_t i = 0; i < parameters.size(); ++i)
        {
            const int id = (int) i + 1;
            // Every entry holds a value the page can show: 0-127.
            const int value = values.next (0, 127);
            addEntry (id, value, parameters[i].name, values.next (0, 3) == 0);
            int controller = physicalControllers[(size_t) (spec.number + (int) i * 3) % std::size (physicalControllers)];
            // The drawbars keep their controllers to themselves on organ programs.
            for (size_t k = 1; spec.organMode && isDrawbarController (controller); ++k)
                controller = physicalControllers[(size_t) (spec.number + (int) i * 3 + (int) k) % std::size (physicalControllers)];
            rows.push_back ({ parameters[i].subSystem, id, value, controller });
        }
        if (rotor)
        {
            addEntry (64, 0, "Rotor Speed", false);
            rows.push_back ({ 4, 64, 0, 127 });
            for (const auto& drawbar : registrationOf (spec.number))
            {
                addEntry (drawbar.id, drawbar.value, drawbar.name, false);
                rows.push_back ({ 1, drawbar.id, drawbar.value, drawbar.controller });
            }
        }

        // The assignment list: head 00 03, the row count, four bytes a row.
        p.put16 (e, 0x0003);
        p.put16 (e + 2, (int) rows.size());
        e += 4;
        for (const auto& row : rows)
        {
            for (int b = 0; b < 4; ++b)
                p.put8 (e + (size_t) b, row[(size_t) b]);
            e += 4;
        }
    }
}

std::string ProgramWriter::makeProgram (const Spec& spec)
{
    const int layers = spec.layers < 1 ? 1 : spec.layers > 32 ? 32 : spec.layers;
    Sequence values ((uint32_t) spec.number * 7u + 3u);
    Payload p;
    p.setName (spec.name);
    p.putText (20, "VX7");
    p.put8 (30, spec.category);
    p.put8 (31, spec.subCategory);
    p.put16 (32, spec.category == 5 ? values.next (0, 400) : 0); // portamento attack
    p.put8 (60, layers);
    const bool mono = spec.category == 8 && spec.subCategory == 2 && layers == 1; // basses
    const bool glide = mono && spec.number % 2 == 0;
    // Play flags: monophonic (bit 0), portamento (1), its attack (3), legato (4).
    p.put8 (61, mono ? 0x11 | (glide ? 0x02 : 0) | (glide && spec.number % 4 == 0 ? 0x08 : 0) : 0);
    p.put8 (62, spec.category == 9 ? 0 : 2);  // pitch bend range up
    const int rate = values.next (90, 110);
    const int glideRate = mono ? values.next (5, 30) : 0;
    p.put8 (63, mono ? glideRate * 4 : rate); // the glide rate
    p.put8 (65, spec.category == 9 ? 1 + spec.number % 2 : 0); // drum remap: off, Orva 1 or Orva 2
    p.put8 (78, spec.category == 9 ? 0 : -2); // pitch bend range down, negated
    p.put8 (80, values.next (-6, 0));         // out gain (the mixer's level)
    p.put8 (82, spec.number % 5 == 0 ? 1 : 0); // out pan mode: fixed or +MIDI
    p.put8 (83, values.next (-8, 8));         // out pan (the mixer's pan)
    p.put8 (108, 0x07);                       // insert, AUX 1 and AUX 2 outputs
    p.put16 (109, spec.insertChain);
    p.put8 (111, values.next (20, 60));       // AUX 1 send
    p.put8 (112, values.next (10, 40));       // AUX 2 send
    p.put8 (115, 0);
    p.put8 (116, 0);
    p.put16 (121, spec.aux1Chain);
    p.put16 (133, spec.aux2Chain);
    p.put8 (157, spec.organMode ? 'x' : 0);

    for (int l = 0; l < layers; ++l)
        writeLayer (p, planLayer (spec, layers, l, values), l);

    // One zero byte after fewer than 32 layers, then the two virtual-parameter lists.
    const size_t lists = layers < 32 ? (size_t) (250 + layerSize * layers) : 10425u;
    p.ensure (lists);
    writeParameterLists (p, lists, spec, values);
    return p.str();
}

bool ProgramWriter::write (const Catalogue& catalogue, BankWriter& bank)
{
    for (const auto& r : catalogue.records())
    {
        Spec spec;
        spec.number = r.number (0);
        spec.name = r.text (1);
        spec.category = r.number (2);
        spec.subCategory = r.number (3);
        spec.layers = r.number (4, 1);
        spec.insertChain = r.number (5);
        spec.aux1Chain = r.number (6);
        spec.aux2Chain = r.number (7);
        spec.organMode = r.text (8) == "TWX";
        if (spec.name.empty() || spec.name.size() > 20 || spec.category < 1 || spec.category > 11)
            catalogue.fail (r, "a program needs a name of 1-20 characters and a category 1-11");
        else if (spec.layers < 1 || spec.layers > 32)
            catalogue.fail (r, "a program has 1-32 layers");
        else if (! bank.add (spec.number, makeProgram (spec)))
            catalogue.fail (r, "program number outside the bank or used twice");
    }
    return ! catalogue.failed();
}
