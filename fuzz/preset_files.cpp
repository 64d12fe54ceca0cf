#include "link/PresetFiles.h"

#include <cstring>

// Program and bank preset files of any content: a reader never reads past the data, and
// what it accepts survives a write and a second read. One bank serves every input: each
// check reads back only what the same input has just stored into it.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static PlugBank bank;
    const int record = PresetFiles::findProgramPresetRecord (data, size);
    if (record >= 0)
    {
        if ((size_t) record + 300 > size || ! bank.setRecord (9, data + record, size - (size_t) record))
            __builtin_trap();
        const auto again = PresetFiles::makeProgramPresetFile (bank, 9);
        const int r2 = PresetFiles::findProgramPresetRecord (again.getData(), again.getSize());
        if (r2 < 0 || std::memcmp (static_cast<const char*> (again.getData()) + r2, data + record, 300) != 0)
            __builtin_trap();
    }

    const int chunk = PresetFiles::findBankPresetChunk (data, size);
    if (chunk >= 0)
    {
        if ((size_t) chunk + PlugBank::bankChunkSize > size || ! bank.readBankState (data + chunk, (size_t) PlugBank::bankChunkSize))
            __builtin_trap();
        for (int form : { (int) PresetFiles::fxbForm, (int) PresetFiles::bareChunkForm })
        {
            const auto file = PresetFiles::makeBankPresetFile (bank, form);
            const int c2 = PresetFiles::findBankPresetChunk (file.getData(), file.getSize());
            // The records come back; the version text is written anew.
            if (c2 < 0 || std::memcmp (static_cast<const char*> (file.getData()) + c2 + 27, data + chunk + 27, (size_t) PlugBank::bankSize) != 0)
                __builtin_trap();
        }
    }
    return 0;
}
