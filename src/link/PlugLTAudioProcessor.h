#pragma once

#include "MidiCntrState.h"
#include "PresetBankFile.h"

#include <atomic>

#include <juce_audio_processors/juce_audio_processors.h>

/** The root of the system: owns the instrument link and through it the data model and the
    bank of 64 arrangements. The standalone window creates it; in the plug-in form the host
    does, and sees a MIDI-only plug-in whose programs are the arrangements, whose parameters
    are the ControlMap rows and whose state chunks are the bank and the current arrangement. */
class PlugLTAudioProcessor : public juce::AudioProcessor,
                             public juce::ChangeBroadcaster
{
public:
    /** Builds the editor: the shell registers one, so that the link does not depend on it. */
    using EditorFactory = juce::AudioProcessorEditor* (*) (PlugLTAudioProcessor&);
    static void setEditorFactory (EditorFactory factory);

    PlugLTAudioProcessor();
    ~PlugLTAudioProcessor() override;

    MidiCntrState& getState() { return state; }

    // Plug-in interface ---------------------------------------------------------------
    const juce::String getName() const override { return "Orvanne VST"; }
    void prepareToPlay (double sampleRate, int blockSize) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi) override;
    void reset() override {}

    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
    const juce::String getInputChannelName (int index) const override { return juce::String (index + 1); }
    const juce::String getOutputChannelName (int index) const override { return juce::String (index + 1); }
    bool isInputChannelStereoPair (int) const override { return true; }
    bool isOutputChannelStereoPair (int) const override { return true; }

    int getNumParameters() override;
    const juce::String getParameterName (int index) override;
    /** The LV2 form names each parameter by its row ("row0" to "row2313"); the other forms
        keep the framework's index, which their hosts' saved automation refers to. */
    juce::String getParameterID (int index) override;
    float getParameter (int index) override;
    const juce::String getParameterText (int index) override;
    /** The host cannot change the instrument. */
    void setParameter (int, float) override {}
    bool isParameterAutomatable (int) const override { return true; }
    bool isMetaParameter (int) const override { return false; }
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE

    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return true; }

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    int getNumPrograms() override { return PlugBank::numSlots; }
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& name) override;

    void getStateInformation (juce::MemoryBlock& block) override;
    void getCurrentProgramStateInformation (juce::MemoryBlock& block) override;
    void setStateInformation (const void* data, int size) override;
    void setCurrentProgramStateInformation (const void* data, int size) override;

    // Services for the pages ------------------------------------------------------------
    /** Sets one row to a value with all its effects: loads a program, reloads FX chains,
        sends the row and posts its pair. */
    void sendControlValue (int row, int value);
    /** Mode 1 (program) or 2 (multi): when the mode changes, opens the ignore window of
        MidiCntrState for 2000 or 1000 ms; stores the mode and sends the playing-mode row. */
    void setPlayingMode (int mode);
    /** Sends the current arrangement (already in the rows) to the instrument. */
    void applyCurrentRecord();

    /** A record of the live state under a name, as the bank page's SET CURRENT and the
        host's program chunk take it: the rows read under stateLock, bytes 67-299 from the
        bank's current record (or the slot's when there is none); the slot is not changed. */
    juce::MemoryBlock makeRecordFromLiveState (int slot, const juce::String& name);

    /** Whether a host gave this processor a bank with setStateInformation in this run. */
    bool hasBankFromHost() const { return bankFromHost.load(); }
    /** True once in the processor's life, at the bank page's first build, unless a host
        gave a bank before it: only then does the page's own bank file replace the bank. */
    bool claimPresetBankFileRead();
    /** The bank page's own bank file, as this copy last read or wrote it. */
    PresetBankFile& getPresetBankFile() { return presetBankFile; }

    /** One host MIDI message turned into screen events; nothing reaches the instrument. */
    void handleHostMidiMessage (const juce::MidiMessage& message);

    /** The editor's size, kept while the editor comes and goes. */
    int editorWidth = 1028, editorHeight = 730;

private:
    void applySlot (int slot);

    MidiCntrState state;
    juce::CriticalSection hostMidiLock;
    int parameterCount = ControlMap::numRows;
    std::atomic<bool> bankFromHost { false };
    std::atomic<bool> presetBankFileClaimed { false };
    PresetBankFile presetBankFile;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PlugLTAudioProcessor)
};
