// The program grid and the displays on the kit page, and the time to fill the program
// grid with every existing factory program and paint it once.
#include "../KitPage.h"
#include "kit/FavBut.h"
#include "kit/LCD_Comp.h"
#include "kit/WynGrid_Prg.h"
#include "model/ObjBankFormat.h"
#include "model/VX7Class.h"

#include <benchmark/benchmark.h>

namespace list_page
{
const ObjBank& factoryPrograms()
{
    static const auto bank = [] {
        auto b = std::make_unique<ObjBank>();
        b->indexBank (138, VX7Class::readFactoryBlock (138), ObjBankFormat::findType (138)->highestIndexed);
        return b;
    }();
    return *bank;
}

/** Keeps a control where it was placed, at every scale of the page. */
KitPage::Placer stay (juce::Rectangle<int> bounds)
{
    return [bounds] (juce::Component& c, float) { c.setBounds (bounds); };
}

std::unique_ptr<WynGrid_Prg> programGrid()
{
    // The grid decodes its images through the framework, which may not be started yet
    // when this benchmark runs first.
    static const juce::ScopedJuceInitialiser_GUI framework;
    auto grid = std::make_unique<WynGrid_Prg> (factoryPrograms());
    grid->setDefaultLayout();
    const int widths[] = { 50, 180 };
    grid->setColumnWidths (widths, 2);
    grid->setDefaultColours();
    grid->setDefaultBounds();
    grid->setEventChannel (0);
    return grid;
}

const KitPageRegistrar lists ("lists and displays", 30, [] (KitPageContext& c) {
    auto grid = programGrid();
    grid->setFilter (0, 4);
    grid->selectRow (40);
    grid->setHomeBounds (0, 310, 544);
    grid->moveFromHome (700, 230);
    { const auto b = grid->getBounds(); c.page.addControl (std::move (grid), stay (b)); }

    auto small = std::make_unique<LCD_Comp> (-1, 0, 0);
    small->setContent (117, 0, 0, "Hall And Chorus", "Bank A", "INSERT", "Reverb");
    small->setPositionAndScale (20, 700, 1.0f);
    { const auto b = small->getBounds(); c.page.addControl (std::move (small), stay (b)); }
    int x = 250;
    for (int style : { 0, 1, 2 })
    {
        auto face = std::make_unique<LCD_Comp> (style, 212, 103);
        face->setContent (4 + style, 4, 2, "Combo Organ", {}, {}, {});
        face->setPositionAndScale (x, 680, 1.0f);
        { const auto b = face->getBounds(); c.page.addControl (std::move (face), stay (b)); }
        x += 220;
    }
    auto favourite = std::make_unique<FavBut>();
    favourite->setSlot (31, 2, "Suitcase 77", "Ch. 1", 0, "E. PIANO");
    favourite->baseX = 20;
    favourite->baseY = 560;
    favourite->restoreHomePosition();
    { const auto b = favourite->getBounds(); c.page.addControl (std::move (favourite), stay (b)); }
});
} // namespace list_page
using namespace list_page;

// setFilter (mode 4, every existing program) on the factory bank, then one full paint of
// the 310 x 544 grid: together they should fit one frame (16 ms).
static void BM_ProgramGridFilterAndPaint (benchmark::State& st)
{
    auto grid = programGrid();
    juce::Image image (juce::Image::ARGB, grid->getWidth(), grid->getHeight(), false);
    for (auto _ : st)
    {
        grid->setFilter (0, 4);
        juce::Graphics g (image);
        grid->paintEntireComponent (g, true);
        benchmark::ClobberMemory();
    }
    st.counters["programs"] = grid->rowCount;
}
BENCHMARK (BM_ProgramGridFilterAndPaint)->Unit (benchmark::kMillisecond);

static void BM_ProgramGridFilterOnly (benchmark::State& st)
{
    auto grid = programGrid();
    for (auto _ : st)
    {
        grid->setFilter (0, 4);
        benchmark::DoNotOptimize (grid->ids.size());
    }
}
BENCHMARK (BM_ProgramGridFilterOnly)->Unit (benchmark::kMicrosecond);

static void BM_ProgramGridPaintOnly (benchmark::State& st)
{
    auto grid = programGrid();
    grid->setFilter (0, 4);
    juce::Image image (juce::Image::ARGB, grid->getWidth(), grid->getHeight(), false);
    for (auto _ : st)
    {
        juce::Graphics g (image);
        grid->paintEntireComponent (g, true);
        benchmark::ClobberMemory();
    }
}
BENCHMARK (BM_ProgramGridPaintOnly)->Unit (benchmark::kMillisecond);
