#pragma once

#include <juce_core/juce_core.h>

#include <map>

/** The simulated instrument's own memory of stored objects, by object type and number,
    loaded from the same factory banks the program carries, so that the simulator can
    answer requests for stored programs, setups, FX chains and the rest as the instrument
    would. It reads the factory objects in the same bytes the program's factory banks are
    read from, never written; nothing the program does to its banks reaches it.
    Guarded by its own lock: the simulator's thread and the tests both reach it. */
class SimObjectMemory
{
public:
    SimObjectMemory();

    bool holds (int type, int n) const;
    /** The object's bytes as the instrument keeps them (an FX chain with its control
        block); empty when it is not stored. */
    juce::MemoryBlock getObject (int type, int n) const;
    /** The 20-character name, blank padding kept; empty when it is not stored. */
    juce::String getName (int type, int n) const;
    void store (int type, int n, const juce::MemoryBlock& bytes);
    void remove (int type, int n);
    /** The numbers of the stored objects of a type, ascending. */
    juce::Array<int> storedNumbers (int type) const;

private:
    /** A factory object read in the program's factory bytes, until a store gives it bytes of its own. */
    struct Stored
    {
        struct
        {
            const char* data = nullptr;
            size_t size = 0;
        } shared;
        juce::MemoryBlock own;
    };
    mutable juce::CriticalSection lock;
    std::map<int, std::map<int, Stored>> objects;
};
