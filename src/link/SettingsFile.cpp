#include "SettingsFile.h"
#include "ProgramFolder.h"
#include "model/ByteText.h"

juce::String SettingsFile::joinSettingsEntries (const juce::StringArray& entries)
{
    juce::String text;
    for (auto& e : entries)
        text << "^|" << e << "|^";
    return text;
}

juce::StringArray SettingsFile::splitSettingsEntries (const juce::String& text)
{
    juce::StringArray entries;
    int p = 0;
    const int length = text.length();
    while (p < length)
    {
        const int a = text.indexOf (p, "^|");
        if (a < 0)
            break;
        // The closing marker is looked for after the opening one, so a stray "|^"
        // before an entry cannot shift the entries that follow.
        const int b = text.indexOf (a + 2, "|^");
        if (b < 0)
            break;
        entries.add (text.substring (a + 2, b));
        p = b + 1;
    }
    return entries;
}

void SettingsFile::writeDefaultSettings (juce::StringArray& entries)
{
    entries.clear();
    entries.add (getSettingsVersionText());
    for (int i = 0; i < 3; ++i)
        entries.add ("-1");
    entries.add ("100");
    entries.add ("0");
    entries.add ({});
    entries.add ({});
    entries.add ("1");
    while (entries.size() < entriesRead)
        entries.add ("0");
    entries.set (47, "1");
}

juce::String SettingsFile::readSettingsText (const juce::File& file)
{
    if (! file.existsAsFile())
        return {};
    const auto block = ProgramFolder::readFileData (file);
    const auto text = decodeSettingsText (block.getData(), block.getSize());
    return text.length() > 5 ? text : juce::String();
}

juce::String SettingsFile::decodeSettingsText (const void* data, size_t size)
{
    // One byte per character, whatever the bytes are.
    return ByteText::fromBytes (static_cast<const juce::uint8*> (data), size);
}

bool SettingsFile::writeSettingsText (const juce::File& file, const juce::String& text)
{
    juce::MemoryOutputStream out;
    for (auto c : text)
        out.writeByte ((char) (c & 0xFF));
    return ProgramFolder::writeFileData (file, out.getData(), out.getDataSize());
}

void SettingsFile::loadOrSave (int mode, juce::StringArray& entries, const juce::File& file)
{
    if (! file.existsAsFile())
    {
        // Saving after the file vanished keeps what the program holds; only a first
        // start without a file begins from the defaults.
        if (mode != 1 || entries.size() < 3)
            writeDefaultSettings (entries);
        writeSettingsText (file, joinSettingsEntries (entries));
        if (mode == 1)
            return;
    }
    else if (mode == 1)
    {
        writeSettingsText (file, joinSettingsEntries (entries));
        return;
    }

    juce::StringArray read;
    const auto text = readSettingsText (file);
    if (text.isNotEmpty())
        read = splitSettingsEntries (text);

    if (read.size() < 3)
        writeDefaultSettings (read);
    else
        read.removeRange (entriesRead, read.size());

    while (read.size() < entriesRead)
        read.add ("0");
    entries = read;
}
