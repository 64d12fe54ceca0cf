#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** Paints the program's windows under Wine. The framework hands a window's repaints to
    Windows at the display's vertical blank, which it waits for through DXGI; Wine's DXGI
    never reports one, so a window would paint once and never again. This timer pushes the
    pending repaints of every window at 60 Hz instead. It exists only under Wine. */
class WineRepaintPump : private juce::Timer
{
public:
    /** The pump, running, under Wine; nothing elsewhere. */
    static std::unique_ptr<WineRepaintPump> startIfUnderWine();
    ~WineRepaintPump() override;

private:
    WineRepaintPump();
    void timerCallback() override;
};
