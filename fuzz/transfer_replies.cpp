// The transfer panel's handling of the replies of a run: information, data and refusal
// replies with any fields and lengths, as the reply buffer holds them.
// Input: byte 0 picks the type and the run mode; then replies, each a 2-byte length (low
// first) and that many bytes (the reply without its F0).
// With VX9_WRITE_SEEDS set to a folder, the target writes its seeds there from the
// simulator's reply builders and exits.
#include "IncomingMessages.h"
#include "link/ProgBar.h"
#include "link/TransferMessage.h"
#include "sim/HeadlessLink.h"
#include "sim/SimTransferServer.h"

#include <cstdlib>

namespace
{
constexpr int fuzzTypes[] = { 138, 155, 156, 133, 103, 163, 164, 149, 112, 168 };
constexpr int firstNumber = 4096, lastNumber = 4099;

void appendReply (std::vector<uint8_t>& input, const SimTransferServer::Bytes& wire)
{
    const size_t n = wire.size() - 1;
    input.push_back ((uint8_t) (n & 0xFF));
    input.push_back ((uint8_t) (n >> 8));
    input.insert (input.end(), wire.begin() + 1, wire.end());
}

void writeSeeds (const char* folder)
{
    const juce::File dir (folder);
    dir.createDirectory();
    std::vector<uint8_t> body (5000);
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = (uint8_t) (i * 13);
    int count = 0;
    auto write = [&] (const std::vector<uint8_t>& input) {
        dir.getChildFile ("seed-" + juce::String (++count)).replaceWithData (input.data(), input.size());
    };
    for (int selector : { 0, 2, 7 })
    {
        const int type = fuzzTypes[selector];
        std::vector<uint8_t> input { (uint8_t) selector };
        appendReply (input, SimTransferServer::infoReply (type, firstNumber, 5000, "Seed Object"));
        for (int offset = 0; offset < 5000; offset += 2048)
            appendReply (input, SimTransferServer::dataReply (type, firstNumber, offset, body.data() + offset,
                                                              (size_t) juce::jmin (2048, 5000 - offset)));
        appendReply (input, SimTransferServer::refusal (type, firstNumber + 1));
        appendReply (input, SimTransferServer::infoReply (type, firstNumber + 2, 0, "Empty"));
        write (input);
    }
    std::vector<uint8_t> single { (uint8_t) 0x80 };
    appendReply (single, SimTransferServer::infoReply (138, firstNumber, 100, "Read Back"));
    appendReply (single, SimTransferServer::dataReply (138, firstNumber, 0, body.data(), 100));
    write (single);
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    if (const char* folder = std::getenv ("VX9_WRITE_SEEDS"))
    {
        juce::ScopedJuceInitialiser_GUI framework;
        writeSeeds (folder);
        std::exit (0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static HeadlessLink link ("vx9lt-fuzz-transfer_replies");
    static ProgBar panel (link.getState(), 1024, 704);
    if (size < 1)
        return 0;
    auto& fifo = link.getState().getReplyBuffer();
    const int type = fuzzTypes[(data[0] & 0x7F) % (int) std::size (fuzzTypes)];

    panel.startTransfer (type, 2012, false);
    panel.fromBox.setText (juce::String (firstNumber), false);
    panel.toBox.setText (juce::String (lastNumber), false);
    if ((data[0] & 0x80) != 0)
    {
        // The write dialog's read-back of one object.
        panel.startTransfer (type, 2012, true);
        fifo.startRun (&panel, FIFO_Class::singleObjectRun, type, firstNumber, firstNumber);
    }
    else
    {
        panel.startRange();
    }

    size_t pos = 1;
    while (pos + 2 <= size)
    {
        const size_t n = juce::jmin ((size_t) (data[pos] | (data[pos + 1] << 8)), size - pos - 2);
        const juce::MemoryBlock reply (data + pos + 2, n);
        pos += 2 + n;

        // A store leaves exactly the announced size in the entry.
        const int t = fifo.run.objectType, number = fifo.run.currentNumber, total = fifo.run.total;
        auto* bank = link.getState().model.getBank (t);
        const auto before = bank != nullptr ? bank->copyEntryRange (number, 0, juce::jmax (0, bank->getEntrySize (number))) : juce::MemoryBlock();
        panel.handleReply (reply);
        if (bank != nullptr && TransferMessage::statusOf (reply) == TransferMessage::objectData)
        {
            const auto after = bank->copyEntryRange (number, 0, juce::jmax (0, bank->getEntrySize (number)));
            if (after != before)
            {
                const int head = t == 149 ? 0 : 20, tail = t == 156 ? 20 : 0;
                IncomingMessages::check (bank->getEntrySize (number) + tail == head + total);
            }
        }
    }
    return 0;
}
