#pragma once

#include "FIFO_Class.h"
#include "kit/WynBut.h"
#include "kit/WynLabel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <utility>
#include <vector>

class MidiCntrState;
class ObjBank;

/** The transfer panel: runs a receive over a range of object numbers of one type (or of
    every type, one after the other), storing each received object in the bank of its
    type, and shows how far it got. It covers its owner; the owner listens to its CANCEL.

    Its timer watches the run: when the instrument stays silent the outstanding request
    goes out once more, and after a second silence the run stops. The panel acts only on
    the run it started (or the read-back it was given), and that run ends with it. */
class ProgBar : public juce::Component,
                public juce::ChangeListener,
                public wynbutListener,
                public juce::Timer
{
public:
    ProgBar (MidiCntrState& state, int width, int height);
    ~ProgBar() override;

    /** Sets up a run of the type (999: every type, programs first) in the mode; with
        read-back set only the title, the status and the bar show. */
    void startTransfer (int type, int mode, bool readBack);
    /** START: clamps From and To for the type, writes them back and begins the run. */
    void startRange();
    void beginRun (int from, int to);
    void requestObject (int type, int n);
    void requestObjectChunk (int offset, int size);
    void handleReply (const juce::MemoryBlock& reply);
    void receiveObjectInfo (const juce::MemoryBlock& reply);
    void receiveObjectData (const juce::MemoryBlock& reply);
    void receiveRefusal (const juce::MemoryBlock& reply);
    /** Stores the object of the current number; false when the type has no bank that a
        transfer stores into, or the bank refused it. */
    bool storeReceivedObject (const juce::MemoryBlock& object);
    void receiveNextType();
    void showProgress (int n);
    /** The watchdog, also called by the timer: re-sends or stops after a silence. */
    void checkForSilence();

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (WynBut* source, int buttonId) override;
    void timerCallback() override { checkForSilence(); }
    void paint (juce::Graphics& g) override;
    /** Escape presses CANCEL and Return START, when they are shown. */
    bool keyPressed (const juce::KeyPress& key) override;

    /** Stands the controls `shift` pixels right of their places, as the dialog under the
        panel stands on a wider window. */
    void shiftControls (int shift);

    void setFillWidth (int width);
    int getFillWidth() const;

    /** A transfer type: its name and default range; null for a type no run takes. */
    struct TypeInfo
    {
        int type;
        const char* name;
        int first, last;
    };
    static const TypeInfo* findTransferType (int type);
    /** The types a receive of all goes through, in order. */
    static const std::array<int, 10>& receiveAllChain();
    /** From and To as START clamps them for the type. */
    static std::pair<int, int> clampRange (int type, int from, int to);

    static constexpr int trackWidth = 384;
    static constexpr int watchPeriodMs = 250;
    static constexpr juce::uint32 veilColour = 0x88000000, barColour = 0xff050606;
    static constexpr juce::uint32 trackColour = 0xff767681, trackOnColour = 0xff9b9ba6;
    static constexpr juce::uint32 fillColour = 0xff37a6c8, fillOnColour = 0xff113f48;

    MidiCntrState& state;
    FIFO_Class& fifo;
    bool readBack = false;
    int mode = 2012;
    int type = 0;
    bool receiveAll = false;
    int first = 0, last = 0, shown = 0;
    /** Replies taken from the reply buffer so far. */
    int repliesHandled = 0;
    /** Whether the run (all its types, in a receive of all) has stored an object yet.
        Until it has, refused numbers are only remembered: an instrument that refuses
        everything most likely refuses to transfer, and its banks keep what they had. */
    bool delivered = false;
    std::vector<std::pair<int, int>> heldRefusals; // type, number
    /** The types the receive took numbers out of: their caches are copied at its end. */
    std::vector<int> typesRemovedFrom;

    /** The progress track and its fill: plain button-shaped bars in their colours. */
    struct Bar : juce::Component
    {
        Bar (juce::uint32 c, juce::uint32 onC) : colour (c), onColour (onC) {}
        void paint (juce::Graphics& g) override;
        juce::Colour colour, onColour;
        bool on = false;
    };

    WynLabel titleLabel, statusLabel, fromLabel, toLabel;
    juce::TextEditor fromBox, toBox;
    Bar track { trackColour, trackOnColour }, fill { fillColour, fillOnColour };
    WynBut cancelButton { "CANCEL", 999, false, 16.0f, 20 };
    WynBut startButton { "START", 999, false, 16.0f, 20 };
    /** Holds the focus off the number boxes; a plain component, so that Return reaches the panel. */
    juce::Component focusSink;

private:
    int controlsShift = 0;
    /** One object is over: the run goes on with the next number, or a single-object
        run ends with the outcome. */
    void finishObject (FIFO_Class::RunOutcome singleOutcome);
    ObjBank* transferBank (int type) const;
    /** The run is this panel's and goes on. */
    bool ownsActiveRun() const;
    /** Removes a refused number's entry (under stateLock); the bank's cache file is then
        kept aside. */
    void removeRefusedObject (int type, int number);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgBar)
};
