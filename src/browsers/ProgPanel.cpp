/*
 * Builds a program browser page: a list over the program bank with bank, category, number and
 * close buttons beside it. The constructor makes the controls once; showAt then marks the page
 * open, makes it current and has placeControls set them out from the panel rectangle. Nothing here
 * listens to the buttons, so a click changes the list only when the owner reacts and calls
 * setFilter. Until the first showAt, paint draws nothing.
 */
#include "ProgPanel.h"
#include "BrowserKeypad.h"
#include "kit/HeaderLabel.h"
#include "link/MidiCntrState.h"
#include "kit/PageButtons.h"
#include "kit/PageId.h"
#include "kit/PageParking.h"

namespace
{
// In the array order FACTORY, USER, ALL.
const BrowserButtonPlace progPanelBanks[] = { { "FACTORY", 0, { 380, 268, 74, 34 } },
                                              { "USER", 1, { 380, 316, 74, 34 } },
                                              { "ALL", 200, { 380, 220, 74, 34 } } };
constexpr int progPanelPianoCategory = 1;

BrowserKeypad::Layout progPanelKeypad (int dx, int dy)
{
    return { 760 + dx, 17 + dy, 46, 36, 44, 34, { 640 + dx, 125 + dy }, { 696 + dx, 125 + dy }, 44, 34 };
}
} // namespace

const juce::Rectangle<int> ProgPanel::gridHome { 0, 0, 274, 544 };

juce::Rectangle<int> ProgPanel::categoryButtonBounds (int category)
{
    if (category == 0)
        return { -1000, 208, 86, 34 };
    if (category == 10)
        return { 592, 362, 86, 34 };
    if (category == 11)
        return { 694, 362, 86, 34 };
    if (category < 1 || category > 9)
        return {};
    // Categories 1 to 9 fill three columns and three rows. The remainder picks the column, and a
    // multiple of 3 gives 0, so the rightmost x comes first in the array. Category 5 gives 5 % 3 =
    // 2, x 592, and row (5 - 1) / 3 = 1, y 266.
    const int xs[] = { 694, 490, 592 };
    return { xs[category % 3], 218 + 48 * ((category - 1) / 3), 86, 34 };
}

ProgPanel::ProgPanel (MidiCntrState& s) : state (s)
{
    setOpaque (true);
    grid = std::make_unique<WynGrid> (state.model.programBank->bank);
    // The default layout brings columns of its own, so the panel's come after it.
    grid->setDefaultLayout();
    const int widths[] = { 50, 180 };
    grid->setColumnWidths (widths, 2);
    grid->setDefaultColours();
    grid->setEventAddress (0, group);
    addAndMakeVisible (*grid);
    grid->setHomeBounds (gridHome.getY(), gridHome.getWidth(), gridHome.getHeight());

    // 11 high: "CLOSE" beside the lamp of a 60-pixel button has 34 pixels.
    closeButton = &addBrowserButton (*this, closeButtons, nullptr, "CLOSE", 1111, { 838, 518, 60, 36 }, 11.0f);
    BrowserKeypad::buildKeys (*this, keypadButtons, nullptr, progPanelKeypad (0, 0));
    for (const auto& b : progPanelBanks)
        addBrowserButton (*this, bankButtons, nullptr, b.text, b.id, b.bounds, 11.0f);
    // Hidden categories get a button too, so that a button's index in categoryButtons equals its
    // category; the ids run from 100 to 114.
    for (int c = 0; c < categoryCount; ++c)
    {
        const auto text = c == 0 ? juce::String ("- - - - -") : programCategoryName (c);
        auto& button = addBrowserButton (*this, categoryButtons, nullptr, text, 100 + c, categoryButtonBounds (c), 11.0f);
        if (c == 4)
            button.setTextColour (juce::Colour (organCaptionColour));
        // FM and the empty category are listed only through setFilter; beyond FM there is none.
        button.setVisible (c >= 1 && c <= 10);
    }
}

void ProgPanel::showAt (int ch, int width, int height)
{
    channel = ch;
    open = true;
    keepInFront (*this);
    makePageCurrent (state, programBrowserPageId);
    panelArea = { 0, 0, width, panelHeight };
    placeControls();
    setVisible (true);
    setBounds (0, 0, width, height);
    repaint();
}

void ProgPanel::placeControls()
{
    const int dx = panelArea.getX(), dy = panelArea.getY();
    grid->moveFromHome (30 + dx, 26 + dy);
    gridFrame = grid->getBounds();
    // Relies on bankButtons having been filled from progPanelBanks in the same order.
    for (int i = 0; i < bankButtons.size(); ++i)
    {
        const auto at = progPanelBanks[i].bounds.translated (dx, dy);
        bankButtons[i]->setHomeBounds (at.getX(), at.getY(), at.getWidth(), at.getHeight());
    }
    BrowserKeypad::placeKeys (keypadButtons, progPanelKeypad (dx, dy));
    // Stops at 11, because categoryButtonBounds has no place to give for 12 to 14.
    for (int c = 0; c <= 11 && c < categoryButtons.size(); ++c)
    {
        const auto at = categoryButtonBounds (c).translated (dx, dy);
        categoryButtons[c]->setHomeBounds (at.getX(), at.getY(), at.getWidth(), at.getHeight());
    }
}

void ProgPanel::setFilter (int mode, int value)
{
    filterMode = mode;
    filterValue = value;
    // The grid takes the value first and the mode second, the reverse of this method.
    grid->setFilter (value, mode);
}

void ProgPanel::resized()
{
    grid->setBounds (gridHome);
}

void ProgPanel::paint (juce::Graphics& g)
{
    if (! open)
        return;
    g.fillAll (juce::Colour (0xFF131313));
    drawButtonShadows (g, keypadButtons);
    drawButtonShadows (g, bankButtons);
    // Both labels hang on button bounds, so they move with the panel. BANK takes its x from USER
    // and its y from ALL, the topmost of the three: places 380 and 220 put it at 368, 200.
    const auto user = bankButtons[1]->getBounds(), all = bankButtons[2]->getBounds();
    drawHeaderLabel (g, user.getX() - 12, all.getY() - 20, 98, "BANK");
    const auto piano = categoryButtons[progPanelPianoCategory]->getBounds();
    drawHeaderLabel (g, piano.getX() - 12, piano.getY() - 20, 314, "CATEGORY");
}
