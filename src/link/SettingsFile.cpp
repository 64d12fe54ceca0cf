#include "SettingsFile.h"
#include "ProgramFolder.h"

#include <string_view>

// Both directions work on the UTF-8 bytes in one pass: the markers are plain ASCII, which
// never occurs inside a multi-byte character, and the framework's indexOf and substring
// count characters from the start of the text on every call.
juce::String SettingsFile::joinSettingsEntries (const juce::StringArray& entries)
{
    juce::MemoryOutputStream out;
    for (auto& e : entries)
        out << "^|" << e << "|^";
    return out.toUTF8();
}

juce::StringArray SettingsFile::splitSettingsEntries (const juce::String& text)
{
    juce::StringArray entries;
    const std::string_view bytes (text.toRawUTF8(), text.getNumBytesAsUTF8());
    size_t p = 0;
    while (p < bytes.size())
    {
        const auto a = bytes.find ("^|", p);
        if (a == std::string_view::npos)
            break;
        // The closing marker is looked for after the opening one, so a stray "|^"
        // before an entry cannot shift the entries that follow.
        const auto b = bytes.find ("|^", a + 2);
        if (b == std::string_view::npos)
            break;
        entries.add (juce::String::fromUTF8 (bytes.data() + a + 2, (int) (b - a - 2)));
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

juce::String SettingsFile::decodeSettingsText (const void* data, size_t size)
{
    return ProgramFolder::textOfBytes (data, size);
}

bool SettingsFile::isUsableSettingsData (const juce::MemoryBlock& bytes)
{
    const auto text = decodeSettingsText (bytes.getData(), bytes.getSize());
    return text.length() > 5 && splitSettingsEntries (text).size() >= 3;
}

const ProgramFolder::FileKind& SettingsFile::fileKind()
{
    static const ProgramFolder::FileKind kind { ProgramFolder::smallFileLimit, isUsableSettingsData };
    return kind;
}

juce::String SettingsFile::readSettingsText (const juce::File& file)
{
    const auto block = ProgramFolder::readFileData (file, fileKind().limit);
    auto text = decodeSettingsText (block.getData(), block.getSize());
    return text.length() > 5 ? text : juce::String();
}

bool SettingsFile::writeSettingsText (const juce::File& file, const juce::String& text)
{
    juce::MemoryOutputStream out;
    for (auto c : text)
        out.writeByte ((char) (c & 0xFF));
    return ProgramFolder::rewriteFile (file, out.getData(), out.getDataSize(), fileKind());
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

    // A file cut short gives what it holds; the entries past the cut keep their defaults.
    juce::StringArray defaults;
    writeDefaultSettings (defaults);
    if (read.size() < 3)
        read = defaults;
    else
        read.removeRange (entriesRead, read.size());
    for (int i = read.size(); i < entriesRead; ++i)
        read.add (defaults[i]);
    entries = read;
}
