/*
 * Reads commands from a text file that other programs append to, and passes them to callbacks. run
 * calls poll every 50 ms; poll takes the bytes added since the last read, joins them into lines
 * and gives each finished line to handleLine, which parses it and picks the callback. The read
 * position, the partial line and the skipping flag carry over from one poll to the next. The
 * handlers set later are shared with the polling thread and guarded by handlerLock.
 */
#include "SimCommandFile.h"
#include "SimulatedInstrument.h"

namespace
{
/** A whole decimal number within lo ... hi. */
std::optional<int> numberIn (const juce::String& token, int lo, int hi)
{
    // The limit of five digits keeps the value well within an int, and a sign is refused with the
    // other non-digits.
    if (token.isEmpty() || token.length() > 5 || ! token.containsOnly ("0123456789"))
        return std::nullopt;
    const int v = token.getIntValue();
    if (v < lo || v > hi)
        return std::nullopt;
    return v;
}
} // namespace

std::optional<SimCommandFile::Command> SimCommandFile::parseLine (const juce::String& line)
{
    // A doubled space is not skipped: it adds an empty token, and the line then matches no
    // command.
    const auto tokens = juce::StringArray::fromTokens (line.trim(), " \t", "");
    if (tokens.size() == 1 && tokens[0] == "probe")
        return Command { Command::probe, {}, false, 0, std::nullopt };
    if (tokens.size() == 2 && tokens[0] == "refuse-transfers" && (tokens[1] == "on" || tokens[1] == "off"))
        return Command { Command::refuseTransfers, {}, tokens[1] == "on", 0, std::nullopt };
    if (tokens.size() == 1 && tokens[0] == "identity")
    {
        const auto reply = SimulatedInstrument::identityReply();
        return Command { Command::send, juce::MidiMessage (reply.data(), (int) reply.size()), false, 0, std::nullopt };
    }
    if (tokens.size() == 1 && tokens[0] == "selector-edit")
        return Command { Command::selectorEdit, {}, false, 0, std::nullopt };
    if (tokens.size() == 1 && tokens[0] == "compare-multi")
        return Command { Command::compareMulti, {}, false, 0, std::nullopt };
    if (tokens.size() == 2 && tokens[0] == "setup-button")
        if (const auto id = numberIn (tokens[1], 0, 9999))
            return Command { Command::setupButton, {}, false, *id, std::nullopt };
    if (tokens.size() == 1 && tokens[0] == "silent")
        return Command { Command::arpSilent, {}, false, 0, std::nullopt };
    if (tokens.size() == 2 && tokens[0] == "delay")
        if (const auto ms = numberIn (tokens[1], 0, 60000))
            return Command { Command::arpDelay, {}, false, *ms, std::nullopt };
    if (tokens.size() == 4 && tokens[0] == "cc")
    {
        const auto ch = numberIn (tokens[1], 0, 15), cc = numberIn (tokens[2], 0, 127), v = numberIn (tokens[3], 0, 127);
        // The file counts channels from 0, JUCE from 1.
        if (ch && cc && v)
            return Command { Command::send, juce::MidiMessage::controllerEvent (*ch + 1, *cc, *v), false, 0, std::nullopt };
    }
    if (tokens.size() == 3 && tokens[0] == "pc")
    {
        const auto ch = numberIn (tokens[1], 0, 15), program = numberIn (tokens[2], 0, 16383);
        // The program number is split into a bank, sent first as controller 32, and a program: 300
        // gives bank 2 and program 44.
        if (ch && program)
            return Command { Command::send, juce::MidiMessage::programChange (*ch + 1, *program % 128), false, 0,
                             juce::MidiMessage::controllerEvent (*ch + 1, 32, *program / 128) };
    }
    return std::nullopt;
}

std::optional<SimCommandFile::Command> SimCommandFile::parseLineBytes (const char* bytes, size_t size)
{
    // Commands are plain text: anything else is no command, and never becomes a string.
    for (size_t i = 0; i < size; ++i)
        if (const auto c = (unsigned char) bytes[i]; c != '\t' && c != '\r' && (c < 0x20 || c > 0x7E))
            return std::nullopt;
    return parseLine (juce::String (std::string (bytes, size)));
}

SimCommandFile::SimCommandFile (std::function<void (const juce::MidiMessage&)> send, std::function<void()> probe,
                                std::function<void (bool)> refuse)
    : SimCommandFile (juce::File(), std::move (send), std::move (probe), std::move (refuse))
{
    // Without an absolute path in the variable no thread starts, and file stays empty, which makes
    // poll return at once. The file is set before the thread that reads it starts.
    const auto name = juce::SystemStats::getEnvironmentVariable ("VX9LT_SIM_COMMANDS", {});
    if (name.isNotEmpty() && juce::File::isAbsolutePath (name))
    {
        file = juce::File (name);
        startThread();
    }
}

SimCommandFile::SimCommandFile (const juce::File& f, std::function<void (const juce::MidiMessage&)> send, std::function<void()> probe,
                                std::function<void (bool)> refuse)
    : juce::Thread ("VX9 LT Simulator commands"), file (f), sendToHost (std::move (send)), probeRequested (std::move (probe)),
      refuseRequested (std::move (refuse))
{
}

SimCommandFile::~SimCommandFile()
{
    // The thread uses this object's members, so it has to end before they are destroyed.
    // stopThread also wakes it from its wait.
    stopThread (2000);
}

void SimCommandFile::run()
{
    while (! threadShouldExit())
    {
        poll();
        wait (50);
    }
}

void SimCommandFile::poll()
{
    if (file == juce::File() || ! file.existsAsFile())
        return;
    juce::FileInputStream in (file);
    if (! in.openedOk())
        return;
    // A file cut shorter was written anew: read it from its start.
    if (in.getTotalLength() < readPosition)
        readPosition = 0, partialLine.reset(), skippingLongLine = false;
    if (! in.setPosition (readPosition))
        return;
    // One poll reads at most maxRead bytes; the rest waits for the next.
    juce::HeapBlock<char> chunk (maxRead);
    const int n = in.read (chunk.get(), maxRead);
    if (n <= 0)
        return;
    readPosition += n;
    for (int i = 0; i < n; ++i)
    {
        const char c = chunk[i];
        if (c == '\n')
        {
            // A line counts once its newline has arrived: "pro" in one poll and "be" with a
            // newline in the next make one probe command.
            if (! skippingLongLine)
                handleLine (partialLine);
            partialLine.reset();
            skippingLongLine = false;
        }
        else if (! skippingLongLine)
        {
            partialLine.append (&c, 1);
            // A line of exactly maxLineLength bytes is still taken. A longer one is dropped whole,
            // up to its newline, so that its tail is not read as a command and the buffer stays
            // bounded.
            if ((int) partialLine.getSize() > maxLineLength)
            {
                partialLine.reset();
                skippingLongLine = true;
            }
        }
    }
}

void SimCommandFile::setArpAnswerHandler (std::function<void (int, bool)> handler)
{
    // handleLine holds this lock while it calls a handler, so once a setter called from another
    // thread returns, the old handler is no longer running. A handler must therefore not wait for
    // a thread that is inside one of these setters.
    const juce::ScopedLock sl (handlerLock);
    arpAnswers = std::move (handler);
}

void SimCommandFile::setSelectorEditHandler (std::function<void()> handler)
{
    const juce::ScopedLock sl (handlerLock);
    selectorEdit = std::move (handler);
}

void SimCommandFile::setApplicationHandler (std::function<void (const Command&)> handler)
{
    const juce::ScopedLock sl (handlerLock);
    application = std::move (handler);
}

void SimCommandFile::handleLine (const juce::MemoryBlock& line)
{
    const auto command = parseLineBytes (static_cast<const char*> (line.getData()), line.getSize());
    if (! command)
        return;
    // The callbacks given to the constructor are not replaced later and are called without the
    // lock.
    if (command->kind == Command::probe)
    {
        if (probeRequested)
            probeRequested();
    }
    else if (command->kind == Command::refuseTransfers)
    {
        if (refuseRequested)
            refuseRequested (command->on);
    }
    else if (command->kind == Command::selectorEdit)
    {
        const juce::ScopedLock sl (handlerLock);
        if (selectorEdit)
            selectorEdit();
    }
    else if (command->kind == Command::setupButton || command->kind == Command::compareMulti)
    {
        const juce::ScopedLock sl (handlerLock);
        if (application)
            application (*command);
    }
    else if (command->kind == Command::arpDelay || command->kind == Command::arpSilent)
    {
        const juce::ScopedLock sl (handlerLock);
        // A silent command passes 0 milliseconds and true, a delay its time and false.
        if (arpAnswers)
            arpAnswers (command->milliseconds, command->kind == Command::arpSilent);
    }
    else if (sendToHost)
    {
        // The bank select has to reach the host ahead of the program change it applies to.
        if (command->before)
            sendToHost (*command->before);
        sendToHost (command->message);
    }
}
