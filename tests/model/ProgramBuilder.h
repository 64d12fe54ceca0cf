#pragma once

#include <juce_core/juce_core.h>

#include <string>
#include <vector>

/** Writes a program object byte by byte for tests, with the positions spelled out here
    rather than taken from the readers: 249 bytes of common data, the layers of 318 bytes,
    one zero byte unless there are 32 layers, the virtual-parameter entry list, the
    assignment list and whatever tail the test adds. */
class ProgramBuilder
{
public:
    explicit ProgramBuilder (int layers, const std::string& name = "Test Program        ")
        : common (249, 0), layerBytes ((size_t) layers, std::vector<juce::uint8> (318, 0)), layerCount (layers)
    {
        setText (0, name, 20);
        common[60] = (juce::uint8) layers;
    }

    ProgramBuilder& set (int position, int value)
    {
        common.at ((size_t) position) = (juce::uint8) value;
        return *this;
    }
    ProgramBuilder& setWord (int position, int value)
    {
        set (position, (value >> 8) & 0xFF);
        return set (position + 1, value & 0xFF);
    }
    ProgramBuilder& setText (int position, const std::string& text, int length)
    {
        for (int i = 0; i < length; ++i)
            common.at ((size_t) (position + i)) = i < (int) text.size() ? (juce::uint8) text[(size_t) i] : ' ';
        return *this;
    }
    /** Stores a layer count byte that need not match the layers written. */
    ProgramBuilder& setLayerCountByte (int value) { return set (60, value); }

    ProgramBuilder& setLayer (int l, int b, int value)
    {
        layerBytes.at ((size_t) l).at ((size_t) b) = (juce::uint8) value;
        return *this;
    }
    ProgramBuilder& setLayerWord (int l, int b, int value)
    {
        setLayer (l, b, (value >> 8) & 0xFF);
        return setLayer (l, b + 1, value & 0xFF);
    }
    ProgramBuilder& setLayerName (int l, const std::string& text)
    {
        for (int i = 0; i < 20; ++i)
            setLayer (l, 290 + i, i < (int) text.size() ? (juce::uint8) text[(size_t) i] : ' ');
        return *this;
    }

    /** An entry: head bytes 0-1 zero, id, value and text length big-endian; then the text
        as given (a terminating zero is the caller's). */
    ProgramBuilder& addEntry (int id, int value, const std::vector<juce::uint8>& text)
    {
        const std::vector<juce::uint8> head { 0, 0, hi (id), lo (id), hi (value), lo (value), hi ((int) text.size()), lo ((int) text.size()) };
        entries.insert (entries.end(), head.begin(), head.end());
        entries.insert (entries.end(), text.begin(), text.end());
        ++entryCount;
        return *this;
    }
    ProgramBuilder& addEntry (int id, int value, const std::string& name)
    {
        std::vector<juce::uint8> text (name.begin(), name.end());
        text.push_back (0);
        return addEntry (id, value, text);
    }
    ProgramBuilder& addRow (int subSystem, int id, int value, int controller)
    {
        rows.insert (rows.end(), { (juce::uint8) subSystem, (juce::uint8) id, (juce::uint8) value, (juce::uint8) controller });
        ++rowCount;
        return *this;
    }
    /** Count fields stored in place of the true counts. */
    ProgramBuilder& setEntryCountField (int count) { entryCountField = count; return *this; }
    ProgramBuilder& setRowCountField (int count) { rowCountField = count; return *this; }
    ProgramBuilder& setTail (const std::vector<juce::uint8>& bytes) { tail = bytes; return *this; }

    /** Where the entry list starts. */
    int entriesOffset() const { return 249 + 318 * layerCount + (layerCount < 32 ? 1 : 0); }
    int entriesSize() const { return 4 + (int) entries.size(); }
    int assignmentsOffset() const { return entriesOffset() + entriesSize(); }

    std::vector<juce::uint8> bytes() const
    {
        std::vector<juce::uint8> out (common);
        for (auto& l : layerBytes)
            out.insert (out.end(), l.begin(), l.end());
        if (layerCount < 32)
            out.push_back (0);
        const int ec = entryCountField >= 0 ? entryCountField : entryCount;
        out.insert (out.end(), { 0x01, 0x02, hi (ec), lo (ec) });
        out.insert (out.end(), entries.begin(), entries.end());
        const int rc = rowCountField >= 0 ? rowCountField : rowCount;
        out.insert (out.end(), { 0x00, 0x03, hi (rc), lo (rc) });
        out.insert (out.end(), rows.begin(), rows.end());
        out.insert (out.end(), tail.begin(), tail.end());
        return out;
    }
    juce::MemoryBlock block() const
    {
        auto b = bytes();
        return juce::MemoryBlock (b.data(), b.size());
    }

    static juce::uint8 hi (int v) { return (juce::uint8) ((v >> 8) & 0xFF); }
    static juce::uint8 lo (int v) { return (juce::uint8) (v & 0xFF); }

private:
    std::vector<juce::uint8> common;
    std::vector<std::vector<juce::uint8>> layerBytes;
    int layerCount;
    std::vector<juce::uint8> entries, rows, tail;
    int entryCount = 0, rowCount = 0;
    int entryCountField = -1, rowCountField = -1;
};
