// The program browser's keystrokes over a program bank of 8192 existing programs and over
// the factory bank: per keystroke the median of the browser's handling plus the painting of
// what it repaints (the grid and the display, painted into images). Aim: under 2 ms each.
// The multi browser: a row choice (showMulti of a six-zone multi with the display and the
// zone overview painted; aim: one frame, 16 ms) and a bank press over 8192 setups with the
// grid painted (aim: 2 ms).
#include "browsers/StpSelClass.h"
#include "browsers/iPrgSelClass.h"
#include "sim/HeadlessLink.h"

#include "BestTime.h"

#include "../tests/model/BankBuilder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{
struct BenchPaint
{
    void paint (juce::Component& c)
    {
        juce::Image image (juce::Image::ARGB, juce::jmax (1, c.getWidth()), juce::jmax (1, c.getHeight()), true);
        juce::Graphics g (image);
        c.paintEntireComponent (g, false);
    }
};

WynBut& benchButton (iPrgSelClass& b, const juce::String& caption)
{
    for (auto* list : { &b.bankButtons, &b.commandButtons, &b.keypad->buttons, &b.categoryButtons })
        for (auto* button : *list)
            if (button->text == caption)
                return *button;
    std::printf ("no button %s\n", caption.toRawUTF8());
    std::abort();
}

void measure (const char* bankName, MidiCntrState& state)
{
    iPrgSelClass browser (state);
    browser.showAt (0, 0, 0, 1000, 600);
    browser.setFilter (4, 0);
    BenchPaint painter;
    auto press = [&] (const char* caption) {
        benchButton (browser, caption).notifyButtonListeners();
        browser.grid->dispatchPendingMessages();
        painter.paint (*browser.grid);
        painter.paint (*browser.lcd);
    };
    auto nothing = [] {};
    int flip = 0;
    const double digit = medianMs ([&] { benchButton (browser, "Clear").notifyButtonListeners(); }, [&] { press ("7"); });
    const double enter = medianMs ([&] {
        benchButton (browser, "1").notifyButtonListeners();
        benchButton (browser, "2").notifyButtonListeners();
    }, [&] { press ("Enter"); });
    const double category = medianMs (nothing, [&] { press ((flip++ % 2) == 0 ? "ORGAN" : "PIANO"); });
    const double bank = medianMs (nothing, [&] { press ((flip++ % 2) == 0 ? "FACTORY" : "ALL"); });
    browser.grid->selectRow (0);
    const double step = medianMs ([&] {
        if (browser.grid->selectedRow + 1 >= browser.grid->ids.size())
            browser.grid->selectRow (0);
    }, [&] { press ("+"); });
    std::printf ("%-28s %6d listed  digit %.3f ms  Enter %.3f ms  category %.3f ms  bank %.3f ms  + %.3f ms\n", bankName,
                 browser.grid->ids.size(), digit, enter, category, bank, step);
}
void measureMultiBrowser (const char* bankName, MidiCntrState& state)
{
    StpSelClass browser (state);
    browser.showAt (0, 0, 992, 640);
    BenchPaint painter;
    const double choice = medianMs ([] {}, [&] {
        browser.showMulti (12);
        painter.paint (*browser.lcd);
        painter.paint (*browser.zones);
    });
    int flip = 0;
    const double bank = medianMs ([] {}, [&] {
        browser.buttonClicked (browser.bankButtons[(flip++ % 2) == 0 ? 0 : 2], 0);
        painter.paint (*browser.grid);
    });
    std::printf ("multi browser, %-14s %6d listed  row choice (6 zones) %.3f ms  bank %.3f ms\n", bankName,
                 browser.grid->ids.size(), choice, bank);
}
} // namespace

int main()
{
    HeadlessLink headless ("vx9lt-bench-program-browser");
    auto& state = headless.getState();
    measure ("factory bank", state);
    state.copyMultiToEditBuffer (12);
    measureMultiBrowser ("factory bank", state);

    auto big = BankBuilder::programs().upTo (8192);
    for (int n = 1; n <= 8192; ++n)
    {
        auto payload = BankBuilder::payload ("Program " + std::to_string (n), 400, n);
        payload[30] = (char) (1 + n % 10);
        payload[31] = (char) (n % 3);
        big.with (n, payload);
    }
    state.model.programBank->bank.indexBank (138, big.block(), 8192);
    measure ("full bank, every number", state);

    // Every number a setup of its own; the edit buffer keeps factory multi 12 (six zones).
    auto setups = BankBuilder::setups().upTo (8192);
    for (int n = 1; n <= 8192; ++n)
        setups.with (n, BankBuilder::payload ("Setup " + std::to_string (n), 400, n));
    state.model.setupBank->bank.indexBank (155, setups.block(), 8192);
    measureMultiBrowser ("8192 setups", state);
    return 0;
}
