#pragma once

#include "kit/FeelAndLook.h"
#include "kit/WynResor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

/** The kit window test program shows live controls in a real top-level window, for a
    script to drive with xdotool. Each source file of this folder registers its controls
    with a KitWindowRegistrar. A control reports what happens to it through `log`, one
    line at a time on standard output, which the script reads. */
struct KitWindowContext
{
    WynResor& resor;
    FeelAndLook& look;
    std::function<void (const juce::String&)> log;
};

struct KitWindowControl
{
    juce::String name; // one word: the script finds the control by it
    int width;
    int height;
    /** Builds the control; `bounds` is its place in the window. */
    std::function<std::unique_ptr<juce::Component> (KitWindowContext&, juce::Rectangle<int> bounds)> make;
    /** The window it shows in: one run of the program shows one window, 0 unless the
        controls of window 0 already fill the virtual display. */
    int window = 0;
};

std::vector<KitWindowControl>& kitWindowControls();

struct KitWindowRegistrar
{
    explicit KitWindowRegistrar (KitWindowControl control) { kitWindowControls().push_back (std::move (control)); }
};
