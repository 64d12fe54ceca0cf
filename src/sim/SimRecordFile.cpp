/*
 * Writes received messages and what they changed as text lines, append putting the hex line ahead
 * of its change lines and appendLines writing and flushing them together.
 */
#include "SimRecordFile.h"

SimRecordFile::SimRecordFile()
{
    // A relative path counts as unset, because juce::File needs an absolute one.
    const auto path = juce::SystemStats::getEnvironmentVariable ("VX9LT_SIM_RECORD", {});
    if (path.isNotEmpty() && juce::File::isAbsolutePath (path))
        open (juce::File (path));
}

SimRecordFile::SimRecordFile (const juce::File& file)
{
    open (file);
}

void SimRecordFile::open (const juce::File& file)
{
    // Appends: a test that starts the program twice keeps both runs in one record.
    auto s = std::make_unique<juce::FileOutputStream> (file);
    // A file that cannot be opened leaves stream null, so isRecording() is false and both append
    // methods return without writing.
    if (s->openedOk())
        stream = std::move (s);
}

juce::String SimRecordFile::hexLine (const std::vector<juce::uint8>& message)
{
    return juce::String::toHexString (message.data(), (int) message.size(), 1).toUpperCase();
}

void SimRecordFile::append (const std::vector<juce::uint8>& message, const juce::StringArray& changes)
{
    if (stream == nullptr || message.empty())
        return;
    juce::StringArray lines (hexLine (message));
    lines.addArray (changes);
    appendLines (lines);
}

void SimRecordFile::appendLines (const juce::StringArray& lines)
{
    if (stream == nullptr || lines.isEmpty())
        return;
    juce::String text;
    for (const auto& line : lines)
        text << line << "\n";
    stream->writeText (text, false, false, "\n");
    stream->flush();
}
