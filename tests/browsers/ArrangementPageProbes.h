#pragma once

#include "browsers/ArrangementPage.h"

#include <gtest/gtest.h>

/** The captions of a page's buttons that show, in table order. */
inline juce::StringArray visibleButtonCaptions (ArrangementPage& page, int count)
{
    juce::StringArray v;
    for (int i = 0; i < count; ++i)
        if (page.getButton (i).isVisible())
            v.add (page.getButton (i).caption);
    return v;
}

/** Each button of the table has its caption and id and stands at (x, its y), 100 x 34. */
inline void expectButtonColumn (ArrangementPage& page, const char* const* captions, const int* ids, const int* ys, int count, int x)
{
    for (int i = 0; i < count; ++i)
    {
        SCOPED_TRACE (i);
        EXPECT_EQ (page.getButton (i).caption, captions[i]);
        EXPECT_EQ (page.getButton (i).buttonId, ids[i]);
        EXPECT_EQ (page.getButton (i).getBounds(), juce::Rectangle<int> (x, ys[i], 100, 34));
    }
}
