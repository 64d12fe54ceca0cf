#pragma once

#include "editors/CopyDialogFrame.h"
#include "kit/ControlProbes.h"

#include <gtest/gtest.h>

/** A press of the dialog's CLOSE posts the close event (high word 0x000D0000, low word 0)
    alone, with one change message. */
inline void expectCloseIsPosted (CopyDialogFrame& dialog)
{
    ChangeCounter closes (dialog);
    EXPECT_TRUE (pressChildButton (dialog, "CLOSE"));
    ASSERT_EQ (dialog.pending.size(), 1);
    EXPECT_EQ ((juce::uint64) dialog.pending[0], (juce::uint64) 0x000D000000000000);
    EXPECT_EQ (closes.count(), 1);
}
