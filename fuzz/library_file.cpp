#include "browsers/LibPreview.h"
#include "browsers/WynFile.h"

#include <juce_events/juce_events.h>

#include <cstring>

// A library block of any content: read whole or not at all, never allocating past the
// block's own size; each entry's name, state and programs read within it; an accepted
// block written back reads again to the same entries.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Made once and never deleted: the framework's own teardown at exit is no part of this.
    static auto* framework = new juce::ScopedJuceInitialiser_GUI();
    static auto& list = *new WynFile (juce::File());
    static auto& again = *new WynFile (juce::File());
    juce::ignoreUnused (framework);

    list.clearItems();
    list.addItem ("Kept", {});
    const juce::MemoryBlock block (data, size);
    const bool read = list.readLibrary (block);
    if (read != WynFile::isLibraryBlock (block))
        __builtin_trap();
    if (! read)
    {
        if (list.getNumItems() != 1 || WynFile::getItemName (list.getItem (0)) != "Kept")
            __builtin_trap();
        return 0;
    }
    size_t total = 0;
    for (int i = 0; i < list.getNumItems(); ++i)
    {
        const auto& item = list.getItem (i);
        total += item.getSize();
        if (WynFile::getItemName (item).length() > WynFile::maxNameLength)
            __builtin_trap();
        const auto state = WynFile::arrangementBlob (item);
        if (state.getSize() != (item.getSize() > 300 ? item.getSize() - 300 : 0))
            __builtin_trap();
        const auto programs = LibPreview::readArrangementPrograms (state);
        if (programs.size() != 0 && programs.size() != 16)
            __builtin_trap();
    }
    if (total + 10 * (size_t) (list.getNumItems() + 1) > size)
        __builtin_trap();

    const auto written = list.writeLibrary();
    if (! again.readLibrary (written) || again.getNumItems() != list.getNumItems())
        __builtin_trap();
    for (int i = 0; i < list.getNumItems(); ++i)
        if (again.getItem (i) != list.getItem (i))
            __builtin_trap();
    return 0;
}
