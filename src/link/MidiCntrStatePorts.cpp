/*
 * Keeps the chosen MIDI devices by name, so that they can be found again when their place in the
 * device list has changed. A port number is a list index plus one, and 0 stands for no device. At
 * start the names come from the port file, are looked up as numbers and then opened on the port
 * pair. Selecting a port changes the name in memory and the open device but not the file, which
 * loadOrSavePortSettings writes.
 */
#include "MidiCntrState.h"
#include "MidiDevices.h"
#include "ProgramFolder.h"

// Opening, choosing and remembering the MIDI ports.

//==============================================================================
void MidiCntrState::openPorts()
{
    // The pair comes first because the open methods return without opening anything while it is
    // null.
    portPair = std::make_unique<MidiPortPair>();
    loadOrSavePortSettings (0);
    openInputDevice (findMidiInputDevice (portNames[0]));
    openOutputDevice (findMidiOutputDevice (portNames[1]));
}

void MidiCntrState::openInputDevice (int n)
{
    // Closing comes before the range check, so opening port 0 just closes the current device.
    closeInputDevice();
    if (portPair == nullptr || n < 1)
        return;
    portPair->attachInput (MidiDevices::openInput (n - 1, this), n - 1);
}

void MidiCntrState::closeInputDevice()
{
    if (portPair != nullptr)
        portPair->releaseInput();
}

void MidiCntrState::openOutputDevice (int n)
{
    closeOutputDevice();
    if (portPair == nullptr || n < 1)
        return;
    portPair->attachOutput (MidiDevices::openOutput (n - 1), n - 1);
}

void MidiCntrState::closeOutputDevice()
{
    if (portPair != nullptr)
        portPair->releaseOutput();
}

void MidiCntrState::selectInputPort (int n)
{
    const auto names = MidiDevices::getInputNames();
    // A number beyond the device list keeps the open device and its name.
    if (n < 0 || n > names.size())
        return;
    portNames.set (0, n == 0 ? juce::String ("NONE") : names[n - 1]);
    openInputDevice (n);
}

void MidiCntrState::selectOutputPort (int n)
{
    const auto names = MidiDevices::getOutputNames();
    if (n < 0 || n > names.size())
        return;
    portNames.set (1, n == 0 ? juce::String ("NONE") : names[n - 1]);
    openOutputDevice (n);
}

bool MidiCntrState::selectSimulatedPair()
{
    // Simulated devices follow the real ones, so the first past them is the simulator's.
    const int in = MidiDevices::getRealInputNames().size();
    const int out = MidiDevices::getRealOutputNames().size();
    // Both ends are checked before either is selected, so a false return leaves the current ports
    // alone.
    if (! MidiDevices::isSimulatedInput (in) || ! MidiDevices::isSimulatedOutput (out))
        return false;
    // The count of real inputs is the zero-based index of the first simulated one. With 2 real
    // inputs that is index 2, selected as port 3.
    selectInputPort (in + 1);
    selectOutputPort (out + 1);
    return true;
}

int MidiCntrState::findMidiInputDevice (const juce::String& name)
{
    if (name.length() <= 2)
        return 0;
    // indexOf gives -1 for a name that is not listed, which becomes 0, no device; a match at index
    // 2 gives 3.
    return MidiDevices::getInputNames().indexOf (name) + 1;
}

int MidiCntrState::findMidiOutputDevice (const juce::String& name)
{
    if (name.length() <= 2)
        return 0;
    return MidiDevices::getOutputNames().indexOf (name) + 1;
}

juce::File MidiCntrState::getPortSettingsFile()
{
    return ProgramFolder::getPortSettingsFile();
}

void MidiCntrState::loadOrSavePortSettings (int mode)
{
    // Three entries are needed because makePortFile writes three names, though only the first two
    // choose a port.
    while (portNames.size() < 3)
        portNames.add ("NONE");
    // A missing file is created from the current names whatever the mode, so a first load reads
    // these back.
    if (! getPortSettingsFile().existsAsFile())
        writePortSettings();
    if (mode == 0)
        readPortSettings();
    else if (mode == 1)
        writePortSettings();
}

juce::MemoryBlock MidiCntrState::makePortFile (const juce::StringArray& names)
{
    // Names are kept as UTF-8: the separators 0x0F, 0x10 and 0x11 cannot occur inside it.
    juce::MemoryOutputStream out;
    const juce::uint8 separators[] = { 0x0F, 0x10, 0x11 };
    // Each name is followed by its own separator: "A", "B", "NONE" give 41 0F 42 10 4E 4F 4E 45
    // 11.
    for (int i = 0; i < 3; ++i)
    {
        out << names[i].toRawUTF8();
        out.writeByte ((char) separators[i]);
    }
    return out.getMemoryBlock();
}

namespace
{
/** Strict UTF-8: the framework also takes overlong and out-of-range sequences, which it
    later re-encodes to a different length than it stored. */
bool isWellFormedUtf8 (const juce::uint8* s, int n)
{
    for (int i = 0; i < n;)
    {
        const juce::uint8 c = s[i];
        int length = 1;
        juce::uint32 code = c, lowest = 0;
        if (c >= 0x80)
        {
            if ((c & 0xE0) == 0xC0)      { length = 2; code = c & 0x1F; lowest = 0x80; }
            else if ((c & 0xF0) == 0xE0) { length = 3; code = c & 0x0F; lowest = 0x800; }
            else if ((c & 0xF8) == 0xF0) { length = 4; code = c & 0x07; lowest = 0x10000; }
            else return false;
            if (length > n - i)
                return false;
            for (int k = 1; k < length; ++k)
            {
                if ((s[i + k] & 0xC0) != 0x80)
                    return false;
                code = (code << 6) | (s[i + k] & 0x3F);
            }
            // Rejects overlong forms, values past the Unicode range and surrogates. E2 82 AC gives
            // 0x20AC, above its minimum of 0x800, and passes; C0 80 gives 0, below 0x80, and
            // fails.
            if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                return false;
        }
        i += length;
    }
    return true;
}
} // namespace

bool MidiCntrState::parsePortFile (const juce::MemoryBlock& bytes, juce::String& inputName, juce::String& outputName)
{
    auto* data = static_cast<const char*> (bytes.getData());
    int first = -1, second = -1;
    // Scanning from the end makes the last occurrence of each separator count.
    for (int i = (int) bytes.getSize(); --i >= 0;)
    {
        if (first < 0 && data[i] == 0x0F)
            first = i;
        if (second < 0 && data[i] == 0x10)
            second = i;
    }
    // An empty input name fails here, but an empty output name passes. For 41 0F 42 10, first is 1
    // and second is 3, so the output name is the one byte at index 2.
    if (first <= 0 || second <= 0 || second <= first)
        return false;

    auto decode = [] (const char* text, int length) {
        if (isWellFormedUtf8 (reinterpret_cast<const juce::uint8*> (text), length))
            return juce::String::fromUTF8 (text, length);
        // Not UTF-8: one character per byte.
        return ProgramFolder::textOfBytes (text, (size_t) length);
    };
    // A name of NUL bytes reads as nothing, which could not be written back: not a port file.
    auto in = decode (data, first);
    if (in.isEmpty())
        return false;
    // The results are assigned only after every check, so the caller's strings stay untouched on
    // false.
    inputName = in;
    outputName = decode (data + first + 1, second - first - 1);
    return true;
}

const ProgramFolder::FileKind& MidiCntrState::portFileKind()
{
    static const ProgramFolder::FileKind kind { ProgramFolder::smallFileLimit, [] (const juce::MemoryBlock& bytes) {
                                                   juce::String in, out;
                                                   return bytes.getSize() >= 3 && parsePortFile (bytes, in, out);
                                               } };
    return kind;
}

void MidiCntrState::writePortSettings()
{
    ProgramFolder::rewriteFile (getPortSettingsFile(), makePortFile (portNames), portFileKind());
}

void MidiCntrState::readPortSettings()
{
    bool tooLarge = false;
    const auto bytes = ProgramFolder::readFileData (getPortSettingsFile(), portFileKind().limit, &tooLarge);
    // A file too large to be a port file is left like one without separators.
    if (tooLarge)
        return;
    // Too short to hold the three separators, as an empty file is: it is replaced with the names
    // in memory.
    if (bytes.getSize() < 3)
    {
        writePortSettings();
        return;
    }
    juce::String in, out;
    // When parsing fails, both the names in memory and the file stay as they are.
    if (parsePortFile (bytes, in, out))
    {
        portNames.set (0, in);
        portNames.set (1, out);
    }
}
