#include "Setp_Mix.h"

#include "link/MidiCntrState.h"

namespace
{
constexpr int mutedStatus = 1;
} // namespace

// Places of strip 0 of a page, in page coordinates: only so do the group frames hold them.
const SetupBoxSpec Setp_Mix::table[columnCount] = {
    { "Status", 2, 1, 2, 327, 0, 0, 0, 0, 80, 40, 80, 40, true },
    { "Volume", 26, -1, 127, 330, 0, 0, 23, 4, 40, 170, 60, 189, true },
    { "Pan", 28, -1, 127, 330, 0, 0, 25, 3, 130, 275, 60, 80, true },
    { "Program Assign", 93, 0, 8191, 2100, 0, 0, 14, 54, 40, 110, 160, 38, true, true },
    { "Transpose", 21, -128, 127, 331, 0, 0, 18, 0, 80, 392, 80, 40, false },
};

// The table's places are the page's own, so the builder's origin is (0, 0).
Setp_Mix::Setp_Mix (MidiCntrState* s) : SetupPage (s, 0.0f, 0.0f)
{
    for (int c = 0; c < columnCount; ++c)
        for (int k = 0; k < strips; ++k)
            columns[(size_t) c][(size_t) k] = &addBox (table[c], k, table[c].caption + juce::String (" ") + juce::String (k + 1));

    pageBar = std::make_unique<LscrollClass>();
    pageBar->setStyleAndBounds (LscrollClass::horizontal, 60, 448, 700, 30, LscrollClass::dragSurface);
    pageBar->maximum = 2;
    pageBar->addChangeListener (this);
    addAndMakeVisible (*pageBar);
    layOutPage (0);
}

Setp_Mix::~Setp_Mix()
{
    pageBar->removeChangeListener (this);
}

void Setp_Mix::refresh()
{
    const int n = state != nullptr && state->model.multiEdit != nullptr ? state->model.multiEdit->getZoneCount() : 0;
    for (int k = 0; k < strips; ++k)
    {
        if (k < n)
        {
            for (int c = 0; c < columnCount; ++c)
                boxAt (c, k).loadFromSetup (k);
        }
        else
        {
            // A zone the setup no longer has: only its Status shows, and nothing is sent.
            boxAt (status, k).setValue (mutedStatus);
        }
    }
    if (n < 5)
        pageBar->setVisible (false);
    else
    {
        pageBar->maximum = (n - 1) / stripsShown;
        pageBar->setVisible (true);
    }
    // The bar follows the page shown, so that a later drag starts from it.
    pageBar->position = 0;
    layOutPage (0);
    repaint();
}

void Setp_Mix::layOutPage (int p)
{
    page = juce::jlimit (0, strips / stripsShown - 1, p);
    for (int k = 0; k < strips; ++k)
    {
        const int j = k - stripsShown * page;
        const bool shown = j >= 0 && j < stripsShown;
        const bool live = boxAt (status, k).getValue() > mutedStatus;
        for (int c = 0; c < columnCount; ++c)
        {
            auto& b = boxAt (c, k);
            b.setX (shown ? table[c].x + (float) (slotPitch * j) : (float) hiddenX);
            b.setVisible (shown && (c == status || live));
        }
    }
    updateBackground();
}

OrvCont* Setp_Mix::getChooserBox() const
{
    if (chooserColumn < 0 || chooserColumn >= columnCount || chooserIndex < 0 || chooserIndex >= strips)
        return nullptr;
    return &boxAt (chooserColumn, chooserIndex);
}

void Setp_Mix::boxBroadcast (int index)
{
    boxes[index]->storeToSetup (index % strips);
}

void Setp_Mix::boxEdited (int index)
{
    if (index / strips == status)
        layOutPage (page);
}

void Setp_Mix::chooserRequested (int index)
{
    chooserColumn = index / strips;
    chooserIndex = index % strips;
}

void Setp_Mix::otherBroadcast (juce::ChangeBroadcaster* source)
{
    if (source == pageBar.get() && pageBar->position != page)
        layOutPage (pageBar->position);
}

void Setp_Mix::paintPanel (juce::Graphics& g)
{
    drawPanel (g, panelHeight);
    for (int j = 0; j < stripsShown; ++j)
    {
        drawGroupFrame (g, slotFrame (j));
        drawTitle (g, "Zone " + juce::String (stripsShown * page + j + 1), slotTitleArea (j), juce::Justification::centred);
    }
}
