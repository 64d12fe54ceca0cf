/*
 * Shows the insert and the two aux effect settings of a channel's program, and keeps each aux send
 * box on the scale that its type box calls for. Refreshing and editing a type share the same two
 * steps: applySendSwitch binds the send box to the right range, then showStoredSend puts the
 * program's level back. That order matters, because binding resets the value.
 */
#include "ProgComm_FXCont.h"
#include "model/ProgramLayout.h"

namespace
{
const PanelBoxSpec fxBoxes[] = {
    { "Insert FX", 84, 0, 8192, 2200, 1, 5, 0, 1, 122, 0, 54, 60, 30, 160, 38, nullptr },
    { "Send", 86, 0, 120, 119, 1, 5, 0, 2, 122, 1, 3, 310, 10, 60, 80, "AUX 1 Send" },
    { "Send", 87, 0, 120, 119, 1, 5, 0, 3, 122, 1, 3, 620, 10, 60, 80, "AUX 2 Send" },
    { "Mod:", 90, 0, 1000, 381, 1, 5, 0, 6, 122, 0, 0, 425, 50, 110, 38, "AUX 1 Mod:" },
    { "Mod:", 91, 0, 1000, 381, 0, 0, 0, 0, 122, 0, 0, 735, 50, 110, 38, "AUX 2 Mod:" },
    { "Aux 1", 96, 0, 8192, 2200, 1, 5, 1, 1, 122, 0, 54, 375, 10, 160, 38, nullptr },
    // The AUX 2 chain goes out on the twin of the AUX 1 chain's address.
    { "Aux 2", 108, 0, 8192, 2200, 1, 5, 2, 1, 122, 0, 54, 685, 10, 160, 38, nullptr },
    { "Type", 176, 0, 1, 126, 1, 5, 0, 0, 122, 2, 50, 375, 50, 40, 38, "AUX 1 Type" },
    { "Type", 177, 0, 1, 126, 1, 5, 0, 0, 122, 3, 50, 685, 50, 40, 38, "AUX 2 Type" },
    { "Aux 1 Output Pre/Post", 186, 0, 1, 120, 1, 5, 0, 2, 122, 2, 52, 545, 50, 34, 11, nullptr },
    { "Aux 2 Output Pre/Post", 187, 0, 1, 120, 1, 5, 0, 3, 122, 2, 52, 855, 50, 34, 11, nullptr },
};

// Bits 1 and 2 of the flags byte hold the types of aux 1 and aux 2. Each send byte packs two
// settings: the level in its low seven bits and pre/post in bit 7.
constexpr int fxFlagsByte = 108, aux1SendByte = 111, aux2SendByte = 112;
} // namespace

ProgComm_FXCont::ProgComm_FXCont (MidiCntrState& s) : ProgramPanel (s, "Program FX", { 42, 12, 100, 12 })
{
    // The pointers are filled by position, so they must follow the order of fxBoxes. The assertion
    // below catches a different count, but not two swapped entries.
    OrvCont** named[] = { &insertChain, &aux1Send, &aux2Send, &aux1Mod, &aux2Mod, &aux1Chain,
                          &aux2Chain, &aux1Type, &aux2Type, &aux1PrePost, &aux2PrePost };
    static_assert (std::size (named) == std::size (fxBoxes));
    for (size_t i = 0; i < std::size (fxBoxes); ++i)
    {
        auto& box = addBox (fxBoxes[i]);
        box.hideLabel = false;
        *named[i] = &box;
    }
    for (auto* chain : { insertChain, aux1Chain, aux2Chain })
        chain->applyColours (1);
    takeBackgrounds();
}

// Type 1 gives the send a range of 0 to 100 with display code 782, and other types 0 to 120 with
// code 119. The box keeps its parameter id. The display code doubles as the record of the current
// kind, so no separate flag is needed.
void ProgComm_FXCont::applySendSwitch (OrvCont& send, int type)
{
    // Only a switch of the kind re-binds the box: a refresh of the same kind keeps it.
    const int code = type == 1 ? 782 : 119;
    if (send.getDisplayCode() != code)
        send.setParameter (send.getAddress().paramId, "Send", 0, type == 1 ? 100 : 120, code);
}

// Masks off the pre/post bit to leave the level: a byte of 0xE4 gives 100 here, while its bit 7
// sets the pre/post box to 1.
void ProgComm_FXCont::showStoredSend (OrvCont& send, int position, const juce::MemoryBlock& program)
{
    // setParameter took the box to its minimum; the repaint covers a level that equals it.
    send.setValue (ProgramLayout (program).unsignedByteAt (position) & 0x7F);
    send.repaint();
}

void ProgComm_FXCont::refreshFromModel (int ch)
{
    setSendChannel (ch);
    const auto program = programOf (ch);
    const ProgramLayout p (program);
    auto bit = [&p] (int position, int b) { return (p.unsignedByteAt (position) >> b) & 1; };

    insertChain->setValue (p.signedWordAt (109));
    aux1Type->setValue (bit (fxFlagsByte, 1));
    // The type box is set first because its value picks the range; the level follows, as a new
    // binding would otherwise wipe it.
    applySendSwitch (*aux1Send, aux1Type->getValue());
    showStoredSend (*aux1Send, aux1SendByte, program);
    aux1PrePost->setValue (bit (aux1SendByte, 7));
    aux1Chain->setValue (p.signedWordAt (121));
    aux1Mod->setValue (p.unsignedByteAt (115));
    aux2Type->setValue (bit (fxFlagsByte, 2));
    applySendSwitch (*aux2Send, aux2Type->getValue());
    showStoredSend (*aux2Send, aux2SendByte, program);
    aux2PrePost->setValue (bit (aux2SendByte, 7));
    aux2Chain->setValue (p.signedWordAt (133));
    aux2Mod->setValue (p.unsignedByteAt (116));
}

void ProgComm_FXCont::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int i = 0; i < boxes.size(); ++i)
    {
        auto* box = boxes[i];
        if (source != box)
            continue;
        // Only the type boxes need follow-up work. The level is read again from the channel's
        // program, not from the send box, whose value is lost when it is bound to the other range.
        forwardEvents (i, [this, box] {
            if (box != aux1Type && box != aux2Type)
                return;
            const bool first = box == aux1Type;
            auto& send = first ? *aux1Send : *aux2Send;
            applySendSwitch (send, box->getValue());
            showStoredSend (send, first ? aux1SendByte : aux2SendByte, programOf (channel));
        });
        return;
    }
}
