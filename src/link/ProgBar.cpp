#include "ProgBar.h"
#include "MidiCntrState.h"
#include "TransferMessage.h"
#include "kit/KitFont.h"

#include <algorithm>

namespace
{
    constexpr ProgBar::TypeInfo transferTypes[] = {
        { 103, "Intonation Table", 1, 127 },
        { 112, "Songs", 1, 8191 },
        { 133, "Keymaps", 4096, 8191 },
        { 138, "Programs", 4096, 8191 },
        { 149, "Algs", 1, 2560 },
        { 155, "Multi", 4096, 8191 },
        { 156, "FX Chains", 4096, 8191 },
        { 158, "Samples", 1, 8191 },
        { 163, "Shift Patterns", 1, 8191 },
        { 164, "Velocity Patterns", 1, 8191 },
    };

    constexpr int receiveAllType = 999;
    constexpr int algorithmType = 149;
    constexpr int receiveMode = 2012;

    void placeBoxLabel (WynLabel& label, const juce::String& text, int x)
    {
        label.setup (text, "Arial", 16.0f, (int) 0xFFFFFFFF, juce::Font::plain, juce::Justification::centred);
        label.setBounds (x, 240, 80, 16);
    }

    void placeNumberBox (juce::TextEditor& box, int x)
    {
        box.setFont (kitFont (18.0f));
        box.setInputRestrictions (6);
        box.setBounds (x, 260, 80, 24);
    }
}

void ProgBar::Bar::paint (juce::Graphics& g)
{
    g.setColour (on ? onColour : colour);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 3.0f);
}

ProgBar::ProgBar (MidiCntrState& s, int width, int height) : state (s), fifo (s.getReplyBuffer())
{
    titleLabel.setup ({}, "Arial", 18.0f, (int) 0xFFFFFFFF, juce::Font::plain, juce::Justification::centredLeft);
    titleLabel.setBounds (400, 170, 440, 24);
    statusLabel.setup ({}, "Arial", 16.0f, (int) 0xFFFFFFFF, juce::Font::plain, juce::Justification::centredLeft);
    statusLabel.setBounds (400, 200, 440, 24);
    placeBoxLabel (fromLabel, "From ID#", 408);
    placeBoxLabel (toLabel, "To ID#", 508);
    placeNumberBox (fromBox, 408);
    placeNumberBox (toBox, 508);
    // Return and Escape in a number box are the panel's: START and CANCEL.
    fromBox.setEscapeAndReturnKeysConsumed (false);
    toBox.setEscapeAndReturnKeysConsumed (false);
    track.setBounds (400, 300, trackWidth, 24);
    fill.setBounds (400, 300, 0, 24);
    for (auto* c : std::initializer_list<juce::Component*> { &titleLabel, &statusLabel, &fromLabel, &toLabel, &fromBox, &toBox, &track, &fill })
        addAndMakeVisible (c);
    track.setInterceptsMouseClicks (false, false);
    fill.setInterceptsMouseClicks (false, false);

    cancelButton.setHomeBounds (580, 340, 90, 30);
    startButton.setHomeBounds (690, 340, 90, 30);
    startButton.addListener (this);
    cancelButton.addListener (this);
    addAndMakeVisible (cancelButton);
    addAndMakeVisible (startButton);

    // Off-screen: it takes the focus so that neither number box shows the caret.
    focusSink.setBounds (-417, 264, 150, 24);
    focusSink.setWantsKeyboardFocus (true);
    addAndMakeVisible (focusSink);

    fifo.addChangeListener (this);
    setBounds (0, 0, width, height);
}

ProgBar::~ProgBar()
{
    fifo.abandonRun (this);
    fifo.removeChangeListener (this);
}

//==============================================================================
const ProgBar::TypeInfo* ProgBar::findTransferType (int t)
{
    for (const auto& info : transferTypes)
        if (info.type == t)
            return &info;
    return nullptr;
}

const std::array<int, 10>& ProgBar::receiveAllChain()
{
    static const std::array<int, 10> chain { 138, 149, 156, 155, 133, 158, 103, 163, 164, 112 };
    return chain;
}

std::pair<int, int> ProgBar::clampRange (int t, int from, int to)
{
    if (t == 138 || t == 155)
    {
        from = juce::jmin (from, 8190);
        to = juce::jmin (to, 8191);
    }
    else if (t == 156)
    {
        from = juce::jmin (from, 8191);
        to = juce::jmin (to, 8192);
    }
    from = juce::jmax (from, 1);
    to = juce::jmax (to, from);
    // No request may carry a number that two 7-bit bytes cannot hold.
    return { juce::jmin (from, TransferMessage::maxNumber), juce::jmin (to, TransferMessage::maxNumber) };
}

ObjBank* ProgBar::transferBank (int t) const
{
    return findTransferType (t) != nullptr ? state.model.getBank (t) : nullptr;
}

void ProgBar::setFillWidth (int width)
{
    fill.setSize (width, 24);
}

int ProgBar::getFillWidth() const
{
    return fill.getWidth();
}

//==============================================================================
void ProgBar::startTransfer (int t, int m, bool rb)
{
    readBack = rb;
    delivered = false;
    heldRefusals.clear();
    typesRemovedFrom.clear();
    startTimer (watchPeriodMs);
    if (readBack)
    {
        for (auto* c : std::initializer_list<juce::Component*> { &fromBox, &toBox, &fromLabel, &toLabel, &cancelButton, &startButton })
            c->setVisible (false);
        first = last = shown = 1;
        return;
    }

    receiveAll = t == receiveAllType;
    type = receiveAll ? 138 : t;
    if (receiveAll)
        for (auto* c : std::initializer_list<juce::Component*> { &fromBox, &toBox, &fromLabel, &toLabel })
            c->setVisible (false);

    const auto* info = findTransferType (type);
    first = info != nullptr ? info->first : 1;
    last = info != nullptr ? info->last : 1;
    shown = first;

    mode = m;
    const juce::String name = info != nullptr ? info->name : "";
    if (mode == receiveMode)
    {
        showProgress (shown);
        titleLabel.setText ("Receive " + name);
    }
    else
    {
        titleLabel.setText ("Transmit " + name);
    }

    fromBox.setText (juce::String (first), false);
    toBox.setText (juce::String (last), false);
    statusLabel.setText ({});
    focusSink.toFront (true);
    focusSink.grabKeyboardFocus();
    focusSink.setVisible (true);
}

void ProgBar::startRange()
{
    setFillWidth (1);
    const auto [from, to] = clampRange (type, fromBox.getText().getIntValue(), toBox.getText().getIntValue());
    fromBox.setText (juce::String (from), false);
    toBox.setText (juce::String (to), false);
    last = to;
    first = from;
    shown = from;
    cancelButton.setHomeBounds (startButton.getHomeBounds().getX(), startButton.getHomeBounds().getY(), 90, 30);
    startButton.setVisible (false);
    beginRun (from, to);
}

void ProgBar::beginRun (int from, int to)
{
    fifo.startRun (this, FIFO_Class::rangeRun, type, from, to);
    requestObject (type, from);
}

bool ProgBar::ownsActiveRun() const
{
    return fifo.isRunOf (this) && fifo.run.active;
}

void ProgBar::requestObject (int t, int n)
{
    if (! ownsActiveRun())
        return;
    if (n > fifo.run.lastNumber)
    {
        receiveNextType();
        return;
    }
    state.sendTransferRequest (TransferMessage::buildObjectRequest (t, n));
}

void ProgBar::requestObjectChunk (int offset, int size)
{
    auto& run = fifo.run;
    run.chunkOffset = offset;
    showProgress (run.currentNumber);
    state.sendTransferRequest (TransferMessage::buildChunkRequest (run.objectType, run.currentNumber, offset, size));
}

//==============================================================================
void ProgBar::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != &fifo || fifo.getStateWord() != FIFO_Class::replyStored)
        return;
    const auto reply = fifo.getReply();
    if (reply.isEmpty())
        return;
    ++repliesHandled;
    handleReply (reply);
}

void ProgBar::handleReply (const juce::MemoryBlock& reply)
{
    // Other object messages reach the panel only because the routing is on: they change
    // nothing. Nor does any reply once the run is over, or when the run is not this panel's.
    if (! TransferMessage::isTransferReply (reply) || ! ownsActiveRun())
        return;
    switch (TransferMessage::statusOf (reply))
    {
        case TransferMessage::objectInfo: receiveObjectInfo (reply); break;
        case TransferMessage::objectData: receiveObjectData (reply); break;
        case TransferMessage::refused: receiveRefusal (reply); break;
        default: break;
    }
}

void ProgBar::receiveObjectInfo (const juce::MemoryBlock& reply)
{
    // Only the answer to the request outstanding: the object asked for, not yet announced.
    // A late or repeated announcement would start the object over, or another one.
    auto& run = fifo.run;
    if (run.infoTaken || ! run.isAt (TransferMessage::typeOf (reply), TransferMessage::numberOf (reply)))
        return;
    run.announcedSize = TransferMessage::sizeOrOffsetOf (reply);
    run.nameText = TransferMessage::cleanName (TransferMessage::rawNameOf (reply));
    run.nameBlock.replaceAll (run.nameText.toRawUTF8(), (size_t) TransferMessage::nameLength);
    run.joinedBytes.reset();
    run.infoTaken = true;

    if (run.mode != FIFO_Class::rangeRun && run.mode != FIFO_Class::singleObjectRun)
        return;
    run.total = run.announcedSize;
    // An empty object has nothing to ask for: it is passed over.
    if (run.total <= 0)
    {
        finishObject (FIFO_Class::RunOutcome::incomplete);
        return;
    }
    requestObjectChunk (0, juce::jmin (run.total, TransferMessage::maxChunkSize));
}

void ProgBar::receiveObjectData (const juce::MemoryBlock& reply)
{
    // Only the chunk that continues the announced object is joined: a stray reply for
    // another object, or a late duplicate after a re-send, changes nothing.
    auto& run = fifo.run;
    const int offset = TransferMessage::sizeOrOffsetOf (reply);
    const int joined = (int) run.joinedBytes.getSize();
    if (! run.infoTaken || run.total <= 0 || ! run.isAt (TransferMessage::typeOf (reply), TransferMessage::numberOf (reply))
        || offset != joined)
        return;

    const int chunkSize = TransferMessage::chunkSizeOf (reply);
    run.chunkOffset = offset;
    run.announcedSize = chunkSize;
    const auto decoded = TransferMessage::decodeDataOf (reply);
    const int decodedSize = (int) decoded.getSize();
    const int added = juce::jmin (chunkSize, decodedSize, run.total - joined);
    // A chunk cut short, or one that adds nothing, ends the object unstored.
    if (decodedSize + 2 <= chunkSize || added <= 0)
    {
        finishObject (FIFO_Class::RunOutcome::incomplete);
        return;
    }
    run.joinedBytes.append (decoded.getData(), (size_t) added);
    if ((int) run.joinedBytes.getSize() < run.total)
    {
        const int next = (int) run.joinedBytes.getSize();
        requestObjectChunk (next, juce::jmin (TransferMessage::maxChunkSize, run.total - next));
        return;
    }
    const bool stored = storeReceivedObject (run.joinedBytes);
    finishObject (stored ? FIFO_Class::RunOutcome::stored : FIFO_Class::RunOutcome::incomplete);
}

bool ProgBar::storeReceivedObject (const juce::MemoryBlock& object)
{
    const auto& run = fifo.run;
    auto* bank = transferBank (run.objectType);
    // The name and size that stand in front of the object are those announced for it.
    if (bank == nullptr || ! run.infoTaken || (int) object.getSize() != run.total)
        return false;
    const juce::MemoryBlock head = run.objectType == algorithmType ? juce::MemoryBlock() : run.nameBlock;
    bool stored = false;
    {
        // The input thread reads the banks when the instrument changes a channel's program.
        const juce::ScopedLock sl (state.stateLock);
        stored = bank->storeEntry (run.currentNumber, head, object);
    }
    if (stored && run.mode == FIFO_Class::rangeRun && ! delivered)
    {
        // The instrument does transfer: the numbers it refused so far are numbers it lacks.
        delivered = true;
        for (const auto& [t, n] : heldRefusals)
            removeRefusedObject (t, n);
        heldRefusals.clear();
    }
    return stored;
}

void ProgBar::removeRefusedObject (int t, int n)
{
    auto* bank = transferBank (t);
    if (bank == nullptr)
        return;
    {
        const juce::ScopedLock sl (state.stateLock);
        if (bank->getEntrySize (n) == 0)
            return;
        bank->removeEntryData (n);
    }
    if (std::find (typesRemovedFrom.begin(), typesRemovedFrom.end(), t) == typesRemovedFrom.end())
        typesRemovedFrom.push_back (t);
    state.keepCacheAsideAtNextSave (t);
}

void ProgBar::receiveRefusal (const juce::MemoryBlock& reply)
{
    // A refusal too short to name an object refuses the one last asked for. One that names
    // another (a number the run has left behind, answering a re-sent request) must not
    // cost the number the run is at its entry.
    auto& run = fifo.run;
    if (TransferMessage::namesObject (reply) && ! run.isAt (TransferMessage::typeOf (reply), TransferMessage::numberOf (reply)))
        return;
    run.nameText.clear();
    // A read-back that is refused keeps what the bank holds.
    if (run.mode == FIFO_Class::rangeRun && transferBank (run.objectType) != nullptr)
    {
        if (delivered)
            removeRefusedObject (run.objectType, run.currentNumber);
        else
            heldRefusals.emplace_back (run.objectType, run.currentNumber);
    }
    showProgress (run.currentNumber);
    finishObject (FIFO_Class::RunOutcome::refused);
}

void ProgBar::finishObject (FIFO_Class::RunOutcome singleOutcome)
{
    auto& run = fifo.run;
    run.forgetObject();
    if (run.mode == FIFO_Class::singleObjectRun)
    {
        fifo.endRun (singleOutcome);
        return;
    }
    run.currentNumber += 1;
    requestObject (run.objectType, run.currentNumber);
}

void ProgBar::receiveNextType()
{
    fifo.endRun (FIFO_Class::RunOutcome::finished);
    fifo.run.currentNumber = 0;
    const auto& chain = receiveAllChain();
    const auto* at = std::find (chain.begin(), chain.end(), type);
    if (! receiveAll || at == chain.end() || at + 1 == chain.end())
    {
        // A run that only met refusals removes nothing. Where one took numbers out of a
        // bank, the cache as it was is copied now, while it still holds them.
        heldRefusals.clear();
        for (int t : typesRemovedFrom)
            state.keepCacheAsideNow (t);
        cancelButton.notifyButtonListeners();
        return;
    }
    type = *(at + 1);
    shown = first;
    titleLabel.setText (juce::String ("Receive ") + findTransferType (type)->name);
    startRange();
}

void ProgBar::showProgress (int n)
{
    shown = juce::jlimit (juce::jmin (first, last), juce::jmax (first, last), n);
    const int c = fifo.run.currentNumber;
    // A range of one number is whole as soon as it starts.
    int width = last == first ? trackWidth : (int) ((juce::int64) trackWidth * (c - first) / (last - first));
    if (width < 0)
        width = 1;
    setFillWidth (juce::jmin (width, trackWidth));
    if (fifo.run.nameText.isNotEmpty())
        statusLabel.setText ("Receiving ID#: " + juce::String (c) + " " + fifo.run.nameText);
    else
        statusLabel.setText ("Checking...  ID#: " + juce::String (c));
}

void ProgBar::checkForSilence()
{
    if (! ownsActiveRun())
        return;
    auto& run = fifo.run;
    const double now = fifo.now();
    if (now < juce::jmax (run.lastRequestTime, fifo.getLastSignOfLife()) + FIFO_Class::answerTimeoutMs)
        return;
    if (run.resendsOfRequest == 0)
    {
        const auto request = run.outstandingRequest;
        state.sendTransferRequest (request);
        fifo.run.resendsOfRequest = 1;
        return;
    }
    // Nothing is stored or removed for this number, and no further type follows.
    const int number = run.currentNumber;
    fifo.endRun (FIFO_Class::RunOutcome::noAnswer);
    statusLabel.setText ("No answer from the instrument (ID#: " + juce::String (number) + ")");
}

//==============================================================================
void ProgBar::buttonClicked (WynBut* source, int)
{
    // CANCEL ends the run here and now: a reply still on its way finds nothing to continue.
    if (source == &cancelButton)
        fifo.abandonRun (this);
    else if (source == &startButton && mode == receiveMode && ! readBack)
        startRange();
}

bool ProgBar::keyPressed (const juce::KeyPress& key)
{
    // As the button would: a hidden one is not there to press, and the key goes on up.
    auto* button = key.isKeyCode (juce::KeyPress::escapeKey)   ? &cancelButton
                   : key.isKeyCode (juce::KeyPress::returnKey) ? &startButton
                                                               : nullptr;
    if (button == nullptr || ! button->isVisible())
        return false;
    button->notifyButtonListeners();
    return true;
}

void ProgBar::shiftControls (int shift)
{
    const int dx = shift - controlsShift;
    controlsShift = shift;
    for (auto* child : getChildren())
    {
        // The focus holder stays off-screen.
        if (child == &focusSink)
            continue;
        if (auto* button = dynamic_cast<WynBut*> (child))
            button->setPosition (button->getHomeBounds().getX() + dx, button->getHomeBounds().getY());
        else
            child->setTopLeftPosition (child->getX() + dx, child->getY());
    }
}

void ProgBar::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (veilColour));
    // The dark bar is the track's bed: it stands behind the track, wherever that is.
    if (! track.isVisible())
        return;
    g.setColour (juce::Colour (barColour));
    g.fillRoundedRectangle (track.getBounds().toFloat(), 10.0f);
}
