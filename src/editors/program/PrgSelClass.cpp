/*
 * Builds the page for one channel's program out of a fixed pool of controls. showAt opens it for a
 * channel, and showChannelProgram fills the display, has buildPage lay out the controls and then
 * sets their values. controls, controlRows and cells run in parallel: one index below controlCount
 * means the same control in all three. Edits arrive in controlChanged, which updates the page and
 * sends the value. A program change goes through scheduleRefresh and the timer back to
 * showChannelProgram. The background is drawn into infoImage and reused while the page kind stays
 * the same.
 */
#include "PrgSelClass.h"
#include "B3drawers.h"
#include "ProgramPageSkin.h"
#include "kit/KitFont.h"
#include "kit/PagePicture.h"
#include "kit/SkinImage.h"
#include "link/PlugLTAudioProcessor.h"
#include "kit/PageId.h"

#include "VX9Resources.h"

namespace
{
using PrgSelMix = PrgSelClass::MixControl;
// The channel rows' slots that the page shows.
enum PrgSelSlot { insertSlot = 0, aux1ChainSlot = 3, aux1SendSlot = 4, aux2ChainSlot = 6, aux2SendSlot = 7, panSlot = 9, levelSlot = 10 };

// Label, slot, control type, second-strip flag and bounds on the page. The row is found from the
// slot, not from the position in the table, so the two tables may differ in order, as they do for
// Aux 1 Send and Aux 2 FX.
const std::array<PrgSelMix, PrgSelClass::mixControlCount> prgSelNormalMix { {
    { "Level", levelSlot, WynCont::verticalFader, false, { 320, 10, 50, 180 } },
    { "Pan", panSlot, WynCont::rotaryKnob, true, { 390, 115, 60, 80 } },
    { "Insert", insertSlot, WynCont::valueField, false, { 480, 10, 140, 36 } },
    { "Aux 1 FX", aux1ChainSlot, WynCont::valueField, false, { 480, 65, 140, 36 } },
    { "Aux 1 Send", aux1SendSlot, WynCont::rotaryKnob, false, { 520, 115, 60, 80 } },
    { "Aux 2 FX", aux2ChainSlot, WynCont::valueField, false, { 650, 65, 140, 36 } },
    { "Aux 2 Send", aux2SendSlot, WynCont::rotaryKnob, false, { 690, 115, 60, 80 } },
} };
const std::array<PrgSelMix, PrgSelClass::mixControlCount> prgSelOrganMix { {
    { "Level", levelSlot, WynCont::verticalFader, false, { 10, 200, 50, 180 } },
    { "Pan", panSlot, WynCont::rotaryKnob, true, { 5, 400, 60, 80 } },
    { "Insert", insertSlot, WynCont::valueField, false, { 90, 200, 140, 36 } },
    { "Aux 1 FX", aux1ChainSlot, WynCont::valueField, false, { 90, 260, 140, 36 } },
    { "Aux 2 FX", aux2ChainSlot, WynCont::valueField, false, { 90, 320, 140, 36 } },
    { "Aux 1 Send", aux1SendSlot, WynCont::rotaryKnob, false, { 90, 400, 60, 80 } },
    { "Aux 2 Send", aux2SendSlot, WynCont::rotaryKnob, false, { 170, 400, 60, 80 } },
} };

// Entry k of this array and of the labels below belongs to the switch above drawbar k. Both need
// at least organDrawbarCount entries, because the lookups limit their index by that count alone.
constexpr int prgSelSwitchControllers[] = { 80, 81, 82, 83, 85, 86, 87, 89, 90 };
const char* const prgSelSwitchLabels[] = { "Brake", "On/Off", "Chor/Vib", "Depth", "On/Off", "Loud/Soft", "Decay F/S", "Pitch H/L", "Key Click" };
// The other controllers that a switch plays: the pedals' and the ones above the organ's.
constexpr int prgSelOtherSwitchControllers[] = { 29, 64, 66 };

constexpr int prgSelCellWidth = 74, prgSelCellHeight = 80, prgSelSwitchCellHeight = 50;
constexpr juce::uint32 prgSelBracketColour = 0xFF2CADD3;
} // namespace

// Layout -----------------------------------------------------------------------------------------

const std::array<PrgSelClass::MixControl, PrgSelClass::mixControlCount>& PrgSelClass::mixControls (bool organ)
{
    return organ ? prgSelOrganMix : prgSelNormalMix;
}

std::vector<juce::Rectangle<int>> PrgSelClass::freeCells (bool organ, int count)
{
    std::vector<juce::Rectangle<int>> out;
    // The organ page's first six stand in the top row beside the display.
    int x = organ ? 372 : 20, y = organ ? 36 : 230;
    for (int i = 0; i < count; ++i)
    {
        out.emplace_back (x, y, prgSelCellWidth, prgSelCellHeight);
        if (organ && i < 6)
        {
            // The top row runs from x 372 to 832. After its sixth cell the layout jumps to (312,
            // 416), below the drawbars, and the continue keeps the ordinary step from passing over
            // that first lower cell.
            x = i == 5 ? 312 : x + 92;
            y = i == 5 ? 416 : y;
            continue;
        }
        x += organ ? 92 : 88;
        // The test is on the left edge of the next cell. A normal row holds eleven cells, x 20 to
        // 900, and the next row starts at y 320; a lower organ row holds seven, x 312 to 864, and
        // the next starts at y 502.
        if (x > (organ ? 924 : 900))
        {
            x = organ ? 312 : 20;
            y += organ ? 86 : 90;
        }
    }
    return out;
}

juce::Rectangle<int> PrgSelClass::drawbarCell (int index)
{
    return { 360 + 66 * index, 212, 35, 178 };
}

juce::Rectangle<int> PrgSelClass::organSwitchCell (int index)
{
    // Taken from the drawbar's cell so that a switch moves with its bar: bar 2 stands at x 492,
    // its switch at x 482.
    return { drawbarCell (index).getX() - 10, 130, 52, 34 };
}

int PrgSelClass::organSwitchController (int index)
{
    // An index out of range is clamped to the nearest switch, whereas organSwitchLabel answers it
    // with an empty text.
    return prgSelSwitchControllers[juce::jlimit (0, organDrawbarCount - 1, index)];
}

juce::String PrgSelClass::organSwitchLabel (int index)
{
    return index >= 0 && index < organDrawbarCount ? prgSelSwitchLabels[index] : "";
}

// Decides by controller number alone, whatever the page kind: controller 80 is a latch button on a
// normal page too. A number in neither list becomes a knob.
int PrgSelClass::controllerType (int controller)
{
    for (int c : prgSelSwitchControllers)
        if (c == controller)
            return WynCont::latchButton;
    for (int c : prgSelOtherSwitchControllers)
        if (c == controller)
            return WynCont::latchButton;
    return WynCont::rotaryKnob;
}

// Tells which controllers already have a drawbar or switch on the organ page, so that
// addControllerControls does not give them a second control in the free cells.
bool PrgSelClass::isOrganPageController (int controller)
{
    for (int i = 0; i < organDrawbarCount; ++i)
        if (controller == B3drawers::controllerOf (i) || controller == organSwitchController (i))
            return true;
    return false;
}

bool PrgSelClass::isChainRow (int group, int slot)
{
    return group == ControlMap::zoneGroup && (slot == insertSlot || slot == aux1ChainSlot || slot == aux2ChainSlot);
}

// Construction and showing ---------------------------------------------------------------------

PrgSelClass::PrgSelClass (PlugLTAudioProcessor& p) : processor (p)
{
    PagePicture::keep (*this);
    auto& state = processor.getState();
    setOpaque (true);
    for (int i = 0; i < numControls; ++i)
    {
        auto* control = controls.add (new WynCont (state.imageHolder));
        addChildComponent (control);
        control->addListener (this);
        // buildPage adds the mix controls first on both page kinds, so they take the first
        // mixControlCount places of the pool. Only the places behind them report the pointer,
        // which is what puts a row name into nameLabel.
        control->hoverReporting = i >= mixControlCount;
    }

    programList = std::make_unique<ProgPanel> (state);
    addChildComponent (*programList);
    programList->setBounds (-2000, -100, 50, 50);
    for (auto* list : { &programList->bankButtons, &programList->categoryButtons, &programList->keypadButtons, &programList->closeButtons })
        for (auto* button : *list)
            button->addListener (this);
    programList->grid->addChangeListener (this);

    display = std::make_unique<LCD_Comp> (0, 280, 150);
    display->setPositionAndScale (50, 34, 1.0f);
    addAndMakeVisible (*display);
    display->addChangeListener (this);

    for (int c = 0; c < 128; ++c)
        controllerTypes[(size_t) c] = controllerType (c);

    nameLabel = std::make_unique<WynLabel>();
    nameLabel->setup ({}, "Arial", 12.0f, (int) nameColour, juce::Font::plain, juce::Justification::centred);
    nameLabel->setBounds (50, 176, 200, 14);
    addAndMakeVisible (*nameLabel);
}

PrgSelClass::~PrgSelClass()
{
    stopTimer();
    display->removeChangeListener (this);
    programList->grid->removeChangeListener (this);
}

void PrgSelClass::showAt (int ch, int x, int y, int width, int height)
{
    channel = ch;
    open = true;
    keepInFront (*this);
    setVisible (true);
    // Stored before setBounds because renderInfoImage sizes the picture by these two fields. If
    // the size changes, resized marks the old picture as stale.
    pageWidth = width;
    pageHeight = height;
    makePageCurrent (processor.getState(), programBrowserPageId);
    setBounds (x, y, width, height);
    // Edits made in the editors reach the page's rows through the instrument's answer.
    processor.getState().sendObjectMessage (FIFO_Class::buildProgramEditRequest (ch));
}

void PrgSelClass::hideSelector()
{
    parking.park (*this);
    open = false;
}

void PrgSelClass::showChannelProgram (int ch, int number)
{
    // Answers for a channel that the page does not show are ignored.
    if (ch != channel)
        return;
    auto& state = processor.getState();
    const auto& programs = *state.model.programBank;
    const int category = programs.getCategory (number);
    display->setContent (number, category, programs.getSubCategory (number), programs.getName (number),
                         programCategoryName (category), "Ch. " + juce::String (ch + 1), programs.getEngineName (number));
    program = number;
    const bool organ = programs.isOrganMode (number);
    // A normal page takes its category as its kind. Going from one normal program to another of
    // the same category therefore reuses the info image, while a change of category draws it
    // again.
    pageKind = organ ? organPageKind : category;
    buildPage (organ);
    // The values can only be set after buildPage, which decides the rows that the controls stand
    // for.
    for (int i = 0; i < controlCount; ++i)
    {
        const int row = controlRows[(size_t) i];
        const int value = state.controlMap.getValue (row);
        controls[i]->setValue (value, state.getValueText (row, value));
    }
    display->resetPosition();
    repaint();
}

// Building ----------------------------------------------------------------------------------

WynCont* PrgSelClass::addControl (int row, const juce::String& label, juce::Rectangle<int> cell, int minimum, int maximum,
                                  int type, int eventChannel)
{
    // A full pool gives null. addControllerControls stops before it gets that far.
    if (controlCount >= numControls)
        return nullptr;
    const auto& map = processor.getState().controlMap;
    auto* control = controls[controlCount];
    control->setup (row, label, cell.getX(), cell.getY(), cell.getWidth(), cell.getHeight(), minimum, maximum, type);
    control->setEventAddress (row, map.getGroup (row), eventChannel);
    // The pool is reused from page to page, so whatever the last page set on this control is
    // cleared here. A caller that wants one of these settings makes it after this call.
    control->useSecondStrip = false;
    control->useSecondOnColour = false;
    control->drawbarImage = {};
    // The probe and the window tests know a controller's control by its number.
    const int controller = row - ControlMap::controllerRow (channel, 0);
    // Controller rows of a channel are counted from its row for controller 0: the row 64 further
    // on is named CC64. A distance outside 0 to 127 means another kind of row, which is named by
    // its label. buildPage replaces the name of a drawbar afterwards.
    control->setComponentID (controller >= 0 && controller < 128 ? "CC" + juce::String (controller) : label);
    controlRows[(size_t) controlCount] = row;
    cells[(size_t) controlCount] = cell;
    ++controlCount;
    return control;
}

void PrgSelClass::buildPage (bool organ)
{
    // The new page may need fewer controls than the last one, so all are hidden first and those in
    // use are shown at the end.
    for (auto* control : controls)
        control->setVisible (false);
    controlCount = 0;
    firstSwitchIndex = 0;
    const auto& map = processor.getState().controlMap;

    for (const auto& mix : mixControls (organ))
    {
        const int row = ControlMap::zoneRow (channel, mix.slot);
        if (auto* control = addControl (row, mix.label, mix.bounds, map.getMinValue (row), map.getMaxValue (row), mix.type, channel))
            control->useSecondStrip = mix.secondStrip;
    }
    if (organ)
    {
        for (int k = 0; k < organDrawbarCount; ++k)
        {
            auto* bar = addControl (ControlMap::controllerRow (channel, B3drawers::controllerOf (k)), {}, drawbarCell (k), 0, 127,
                                    WynCont::drawbar, channel);
            bar->drawbarImage = B3drawers::handleImage (k);
            bar->setComponentID (B3drawers::footageText (k));
        }
        // Stays 0 on a page without organ switches.
        firstSwitchIndex = controlCount;
        // The switches report on channel 0; their rows carry the channel, and the value they
        // show comes back when the hub routes the row.
        for (int k = 0; k < organDrawbarCount; ++k)
            addControl (ControlMap::controllerRow (channel, organSwitchController (k)), organSwitchLabel (k), organSwitchCell (k), 0,
                        127, WynCont::latchButton, 0)
                ->useSecondOnColour = true;
    }
    // One cell for each control still left in the pool, counted after the fixed controls are in
    // place.
    const auto free = freeCells (organ, numControls - controlCount);
    // Must come before the loop at the end, where the controls take their background from
    // infoImage.
    if (pageKind != paintedKind)
        renderInfoImage (organ);
    addControllerControls (organ, free);
    for (int i = 0; i < controlCount; ++i)
    {
        controls[i]->setBackgroundFrom (infoImage);
        controls[i]->setVisible (true);
    }
}

void PrgSelClass::addControllerControls (bool organ, const std::vector<juce::Rectangle<int>>& free)
{
    auto& state = processor.getState();
    std::vector<int> listed;
    {
        // The lock covers only the copying of the controller numbers; the controls are built from
        // the copy after it is released.
        const juce::ScopedLock lock (state.stateLock);
        const auto& tables = state.channelCcTables;
        for (int list = 1; list <= ChannelCcTables::numLists; ++list)
            for (int i = 0, n = tables.getCount (list, channel); i < n; ++i)
            {
                const int c = list == 1 ? tables.getTable1Entry (channel, i)
                            : list == 2 ? tables.getTable2Entry (channel, i)
                            : list == 3 ? tables.getTable3Entry (channel, i)
                                        : tables.getTable4Entry (channel, i);
                listed.push_back (c);
            }
    }
    size_t next = 0;
    for (int c : listed)
    {
        // Controllers that come after the last free control or cell are left off the page.
        if (controlCount >= numControls || next >= free.size())
            return;
        // Skipped before a cell is taken, so that no gap is left in the grid.
        if (c < 0 || c > 127 || (organ && isOrganPageController (c)))
            continue;
        const int row = ControlMap::controllerRow (channel, c);
        const int type = controllerTypes[(size_t) c];
        auto cell = free[next++];
        // Only the control gets shorter, 50 instead of 80; the spacing of the grid stays.
        if (type == WynCont::latchButton)
            cell.setHeight (prgSelSwitchCellHeight);
        addControl (row, state.controlMap.getLabel (row), cell, 0, 127, type, channel);
    }
}

// The info image ---------------------------------------------------------------------------------

void PrgSelClass::renderInfoImage (bool organ)
{
    using namespace VX9Resources;
    const auto skin = organ ? loadSkinImage (ProgramPageOrgan_png, ProgramPageOrgan_pngSize)
                            : loadSkinImage (ProgramPageNormal_png, ProgramPageNormal_pngSize);
    // The size may still be zero if nothing has called showAt, and a JUCE image needs at least one
    // pixel each way.
    const int width = juce::jmax (1, pageWidth), height = juce::jmax (1, pageHeight);
    // Opaque from its fill on: RGB, so that the page and its controls' snapshots copy it.
    infoImage = juce::Image (juce::Image::RGB, width, height, true);
    juce::Graphics g (infoImage);
    g.fillAll (juce::Colour (backgroundColour));
    if (organ)
        paintOrganInfo (g, skin, width);
    else
        paintNormalInfo (g, skin, width);
    paintedKind = pageKind;
    ++renderCount;
}

void PrgSelClass::paintNormalInfo (juce::Graphics& g, const juce::Image& skin, int width)
{
    using namespace ProgramPageSkin;
    g.drawImage (skin, 0, 0, bandWidth, bandDrawnHeight, 0, 0, bandWidth, bandHeight);
    // On a page wider than bandColumnX, a slice of the skin bandColumnWidth wide is stretched to
    // the right edge, so the rest of the band keeps its proportions.
    if (width > bandColumnX)
        g.drawImage (skin, bandColumnX, 0, width - bandColumnX, bandDrawnHeight, bandColumnX, 0, bandColumnWidth, bandHeight);
    g.drawImage (skin, 0, bandDrawnHeight, width, stripHeight, 0, stripY, stripWidth, stripHeight);
}

void PrgSelClass::paintOrganInfo (juce::Graphics& g, const juce::Image& skin, int width)
{
    using namespace ProgramPageSkin;
    // The skin's leftmost organLeftWidth pixels fill the margin, then the whole skin follows to
    // the right of them.
    g.drawImage (skin, 0, organTop, organLeftWidth, organHeight, 0, 0, organLeftWidth, organHeight);
    g.drawImageAt (skin, organLeftWidth, organTop);
    // The column runs on past the page's right edge; the image clips it.
    if (width > organWidth)
        g.drawImage (skin, organLeftWidth + organWidth, organTop, width - organWidth, organHeight, organColumnX, 0, organColumnWidth,
                     organHeight);

    g.setFont (kitFont (13.0f));
    g.setColour (juce::Colour (footageColour));
    for (int k = 0; k < organDrawbarCount; ++k)
    {
        const auto bar = drawbarCell (k);
        // The text box reaches 20 pixels past the bar on both sides: for bar 0 it starts at x 340,
        // y 390 and is 75 wide.
        g.drawText (B3drawers::footageText (k), bar.getX() - 20, bar.getY() + 178, bar.getWidth() + 40, 16,
                    juce::Justification::centred, false);
    }

    // Brackets over the chorus/vibrato switches (1-3) and the percussion switches (4-7).
    struct Bracket
    {
        int first, last;
        const char* caption;
    };
    for (const auto& b : { Bracket { 1, 3, "Chorus / Vibrato" }, Bracket { 4, 7, "Percussion" } })
    {
        const auto left = organSwitchCell (b.first), right = organSwitchCell (b.last);
        // For switches 1 to 3 the cells run from x 416 to 600, so the bracket runs from 418 to 598
        // at y 122, with its caption 18 pixels higher. Switches 0 and 8 have no bracket.
        const float x0 = (float) left.getX() + 2.0f, x1 = (float) right.getRight() - 2.0f, y = (float) left.getY() - 8.0f;
        g.setColour (juce::Colour (prgSelBracketColour).withAlpha (0.7f));
        g.fillRect (x0, y, x1 - x0, 1.0f);
        g.fillRect (x0, y, 1.0f, 5.0f);
        g.fillRect (x1 - 1.0f, y, 1.0f, 5.0f);
        g.setColour (juce::Colour (footageColour));
        g.setFont (kitFont (12.0f));
        g.drawText (b.caption, (int) x0, (int) y - 18, (int) (x1 - x0), 16, juce::Justification::centred, false);
    }
}

// Events -------------------------------------------------------------------------------------

void PrgSelClass::controlChanged (WynCont*, ControlEvent event)
{
    auto& state = processor.getState();
    // Level and pan run below zero.
    const int row = ControlEvents::idOf (event), value = ControlEvents::signedValueOf (event);
    // The insert and AUX chain fields only display their value: an event from one of them ends
    // here, neither shown nor sent.
    if (isChainRow (state.controlMap.getGroup (row), state.controlMap.getSlot (row)))
        return;
    switch (ControlEvents::kindOf (event))
    {
        case ControlEventKind::valueDragged:
        case ControlEventKind::toggled:
        case ControlEventKind::steppedOrRowChosen:
            // The organ switches report channel 0, so on another channel they skip this direct
            // update. The value is sent in either case.
            if (ControlEvents::channelOf (event) == channel)
                parameterChanged (row, value);
            processor.sendControlValue (row, value);
            break;
        case ControlEventKind::pointerEntered: nameLabel->setText (state.getRowName (row)); break;
        case ControlEventKind::pointerLeft: nameLabel->setText ({}); break;
        default: break;
    }
}

void PrgSelClass::parameterChanged (int row, int value)
{
    auto& state = processor.getState();
    if (state.controlMap.getChannel (row) != channel)
        return;
    // For a row of send kind 2 the value is a program number, so the whole page is due for a
    // rebuild and not just the one control.
    if (state.controlMap.getSendKind (row) == 2)
        scheduleRefresh (channel, value);
    // The loop runs on after a match, so a row that has two controls gets both updated.
    for (int i = 0; i < controlCount; ++i)
        if (controlRows[(size_t) i] == row)
            controls[i]->setValue (value, state.getValueText (row, value));
}

void PrgSelClass::scheduleRefresh (int ch, int number)
{
    // Another channel's program change must not replace this channel's pending one.
    if (ch != channel)
        return;
    // Restarting the timer merges quick changes: if programs 5, 6 and 7 arrive within the delay of
    // one another, only 7 is built.
    stopTimer();
    refreshChannel = ch;
    refreshProgram = number;
    refreshPending = true;
    startTimer (refreshDelayMs);
}

void PrgSelClass::timerCallback()
{
    // A JUCE timer repeats until it is stopped; this makes it fire once for each request. If the
    // page has moved to another channel meanwhile, showChannelProgram drops the refresh.
    stopTimer();
    if (! refreshPending)
        return;
    refreshPending = false;
    showChannelProgram (refreshChannel, refreshProgram);
}

void PrgSelClass::buttonClicked (WynBut*, int) {}

void PrgSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == display.get())
    {
        // The program browser stays open beneath and shows again.
        setVisible (false);
        return;
    }
    if (source == programList->grid.get())
        programList->grid->takePendingEvents();
}

void PrgSelClass::paint (juce::Graphics& g)
{
    if (! open)
        return;
    // Draws the picture here if none exists yet. A negative pageKind means that no page has been
    // chosen, and then only the ground is painted.
    if (! infoImage.isValid() && pageKind >= 0)
        renderInfoImage (pageKind == organPageKind);
    // The image is the page's size from showAt; a page grown since shows the ground beside it.
    if (! infoImage.isValid() || infoImage.getWidth() < getWidth() || infoImage.getHeight() < getHeight())
        g.fillAll (juce::Colour (backgroundColour));
    if (infoImage.isValid())
        g.drawImageAt (infoImage, 0, 0);
}

void PrgSelClass::resized()
{
    // Matches no page kind, so the next buildPage draws the info image again. Until then paint
    // goes on using the old one.
    paintedKind = -1;
}
