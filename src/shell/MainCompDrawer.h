#pragma once

#include <juce_core/juce_core.h>

// Where the open drawer stands, how far above the footer it must be let go to open, and
// how low its top must be dragged to close it. Shared by the hub's construction, its pages
// and its drag handlers, which live in separate files.
constexpr int drawerTop = 315, drawerOpeningPull = 170, drawerClosingTop = 450;

inline int keyboardDrawerWidth (int hubWidth)
{
    return juce::jmax (hubWidth, 1024) - 32;
}
