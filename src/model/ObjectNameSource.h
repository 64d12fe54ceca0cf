#pragma once

#include <juce_core/juce_core.h>

/** Where the value texts read object names: the data-model root answers for its banks.

    Host parameter texts are asked for on the host's thread while an object transfer may
    be rewriting a bank on the message thread, so an implementation must never hand out
    a view into bank memory that a rewrite can move: it returns a copy, taken under the
    lock that every bank rewrite holds (or from a snapshot that a rewrite replaces whole). */
class ObjectNameSource
{
public:
    virtual ~ObjectNameSource() = default;

    /** The name of object `number` in the bank of `objectType` (an ObjectType code such
        as 138 for programs), as the bank stores it (blank padding kept); the empty text
        when the bank holds no such object. Safe to call from any thread. */
    virtual juce::String getObjectName (int objectType, int number) const = 0;
};
