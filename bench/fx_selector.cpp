// The FX chain selector's category buttons over the factory chains and over a bank of
// 8192 chains: the first click, which files every chain under its categories, and later
// clicks, each with the list's repaint into an image. Aim: the first under 100 ms, later
// clicks under 2 ms.
#include "browsers/FxcSelClass.h"
#include "model/ObjFXChainClass.h"
#include "sim/HeadlessLink.h"

#include "BestTime.h"

#include "../tests/model/FxChainPayload.h"

#include <cstdio>

namespace
{
void measure (const char* bankName, MidiCntrState& state)
{
    auto& chains = *state.model.fxChainBank;
    FxcSelClass selector (state);
    selector.initGrid (0);
    selector.showAt (0, 0, 0, 0, 676, 1, 984);
    juce::Image image (juce::Image::ARGB, selector.grid->getWidth(), selector.grid->getHeight(), true);
    auto click = [&] (int category) {
        selector.filterButtons[category]->notifyButtonListeners();
        juce::Graphics g (image);
        selector.grid->paintEntireComponent (g, false);
    };
    const double first = medianMs ([&] { chains.categorised = false; }, [&] { click (1); }, 11);
    int flip = 0;
    const double later = medianMs ([] {}, [&] { click ((flip++ % 2) == 0 ? 2 : 1); });
    std::printf ("%-26s Reverb lists %5d  first click %8.3f ms  later clicks %.3f ms\n", bankName,
                 chains.getChainsInCategory ("Reverb").size(), first, later);
}
} // namespace

int main()
{
    HeadlessLink headless ("vx9lt-bench-fx-selector");
    auto& state = headless.getState();
    measure ("factory chains", state);

    // Every number a chain of three units, a reverb, a chorus and a delay among them.
    auto big = BankBuilder::fxChains().upTo (8192);
    const int algorithms[] = { 1, 50, 106, 150, 259, 350, 500 };
    for (int n = 1; n <= 8192; ++n)
        big.with (n, fxChainPayload ({ { algorithms[n % 7], 12 }, { algorithms[(n + 2) % 7], 8 }, { algorithms[(n + 4) % 7], 4 } }));
    state.model.fxChainBank->bank.indexBank (ObjFXChainClass::type, big.block(), 8192);
    state.model.fxChainBank->categorised = false;
    measure ("8192 chains", state);
    return 0;
}
