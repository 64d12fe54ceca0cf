/*
 * Draws a display panel with a number, a name and category lines over a face picture, and reports
 * presses on it to its owner. The setters store what is to be shown and ask for a repaint; paint
 * then picks the small or the large painter by style. Both take their text boxes from static
 * layout functions that work from the scale alone and the arguments given, so setPositionAndScale
 * must have set the scale that drawing and hit testing share. A press or release travels the other
 * way: the mouse handlers store a result code, then notify the listeners before returning.
 */
#include "LCD_Comp.h"
#include "SkinImage.h"

#include "KitFont.h"
#include "LcdSkin.h"
#include "categoryIconCell.h"

#include "VX9Resources.h"

namespace
{
int scaled (float value, float scale)
{
    // The cast drops the fraction, so 13 units at scale 0.5 become 6 pixels, not 7.
    return (int) (value * scale);
}

void drawTextAt (juce::Graphics& g, const juce::String& text, const LCD_Comp::TextPlacement& p)
{
    if (text.isEmpty())
        return;
    g.setColour (juce::Colour (p.colour));
    g.setFont (kitFont (p.fontHeight, p.bold ? juce::Font::bold : juce::Font::plain));
    g.drawText (text, p.area, p.justification, true);
}
} // namespace

LCD_Comp::LCD_Comp (int faceStyle, int width, int height)
    : style (juce::jlimit (smallStyle, 2, faceStyle))
{
    // The small style has one fixed size and ignores the width and height passed in. The others
    // take them and centre the face: a panel 20 wider than the face puts it at x 10.
    if (style == smallStyle)
    {
        unscaledWidth = LcdSkin::smallFaceWidth;
        unscaledHeight = LcdSkin::smallFaceHeight;
    }
    else
    {
        unscaledWidth = width;
        unscaledHeight = height;
        faceX = (width - LcdSkin::faceWidth) / 2;
        faceY = (height - LcdSkin::faceHeight) / 2;
    }
    setSize (unscaledWidth, unscaledHeight);
}

LCD_Comp::~LCD_Comp() = default;

//==============================================================================
void LCD_Comp::setPositionAndScale (int x, int y, float newScale)
{
    homeX = x;
    homeY = y;
    setBounds (x, y, scaled ((float) unscaledWidth, newScale), scaled ((float) unscaledHeight, newScale));
    scale = newScale;
    // Needed even when the truncated bounds come out unchanged, because then setBounds asks for no
    // repaint while the fonts still follow the new scale.
    repaint();
}

void LCD_Comp::moveFromHome (int dx, int dy)
{
    // Offsets count from the home position, not from the current one, so calls do not add up: with
    // home at 100, moves of 5 and then 8 end at 108.
    setBounds (homeX + dx, homeY + dy, scaled ((float) unscaledWidth, scale), scaled ((float) unscaledHeight, scale));
}

void LCD_Comp::resetPosition()
{
    if (homeX == 10 && homeY == 10)
        return;
    homeX = 10;
    homeY = 10;
    // The current pixel size is kept rather than worked out again from the scale. Later calls to
    // moveFromHome start from this new home.
    setBounds (10, 10, getWidth(), getHeight());
}

//==============================================================================
void LCD_Comp::leaveEditMode()
{
    // Does not repaint; each caller does so after its own changes.
    editMode = false;
    typedNumber = 0;
}

void LCD_Comp::setContent (int newNumber, int newCategory, int newSubCategory, const juce::String& newName,
                           const juce::String& newLine2, const juce::String& newLine3, const juce::String& newLine4)
{
    number = newNumber;
    category = newCategory;
    subCategory = newSubCategory;
    name = newName;
    line2 = newLine2;
    line3 = newLine3;
    line4 = newLine4;
    leaveEditMode();
    // A number below 1 shows as blank. The text is built here, so number must not change without
    // it.
    numberText = number >= 1 ? juce::String (number) : juce::String();
    repaint();
}

void LCD_Comp::setName (const juce::String& newName)
{
    leaveEditMode();
    name = newName;
    repaint();
}

void LCD_Comp::setNumber (int newNumber)
{
    leaveEditMode();
    number = newNumber;
    numberText = number >= 1 ? juce::String (number) : juce::String();
    repaint();
}

void LCD_Comp::showEditNumber (int typed)
{
    // The stored number and its text stay untouched, so clearEditNumber can end the entry without
    // the owner setting them again. A typed 0 appears as "0", whereas setNumber (0) leaves a
    // blank.
    typedNumber = typed;
    editMode = true;
    editText = juce::String (typed);
    repaint();
}

void LCD_Comp::clearEditNumber()
{
    leaveEditMode();
    repaint();
}

void LCD_Comp::setCategoryLine (int newCategory, const juce::String& newLine2)
{
    leaveEditMode();
    // The subcategory stays as it was, and in style 0 the pair picks the face. When both change,
    // setSubCategory has to be called as well.
    category = newCategory;
    line2 = newLine2;
    repaint();
}

void LCD_Comp::setSubCategory (int newSubCategory)
{
    // Unlike the name, number and category setters, this one leaves a number entry in progress
    // alone.
    subCategory = newSubCategory;
    repaint();
}

void LCD_Comp::setSheetStyle (int newStyle)
{
    // A small panel cannot become a large one, nor the reverse: the unscaled size is fixed at
    // construction, and the small painter would keep any picture already held in faceImage.
    if (style == smallStyle)
        return;
    style = juce::jlimit (0, 2, newStyle);
    repaint();
}

//==============================================================================
juce::String LCD_Comp::categoryName (int c)
{
    static const char* const names[] = { "-----------", "PIANO", "E. PIANO", "CLAV", "ORGAN", "STRINGS", "PAD",
                                         "SYNTH", "BRASS / WIND", "ENSEMBLE", "HYBRID", "GUITAR / BASS",
                                         "DRUM / PERC", "MISC" };
    // The table covers 0 to 13; any other category shows as its bare number, so 14 gives "14".
    if (c >= 0 && c < (int) juce::numElementsInArray (names))
        return names[c];
    return juce::String (c);
}

juce::String LCD_Comp::subCategoryName (int c, int s)
{
    struct Row { int category; const char* names[4]; };
    static const Row rows[] = {
        { 1, { "German", "Japanese", "Triple", "" } },
        { 2, { "77 Rhodes", "73 Rhodes", "Wurly", "" } },
        { 3, { "Clavier", "Harpsichord", "Celeste", "" } },
        { 4, { "B3", "Farsifa", "Vox", "Pipe" } },
        { 13, { "Acoustic", "Electric", "", "" } },
        { 14, { "Acoustic", "Electric", "", "" } },
    };
    // Subcategories count from 1, hence the s - 1 below: (4, 4) gives "Pipe". A blank cell such as
    // (1, 4) reads the same as no subcategory.
    if (s < 1 || s > 4)
        return {};
    for (const auto& r : rows)
        if (r.category == c)
            return r.names[s - 1];
    return {};
}

juce::String LCD_Comp::categoryText (int c, int s)
{
    const auto sub = subCategoryName (c, s);
    // For example (2, 3) gives "E. PIANO: Wurly", while (5, 1) gives just "STRINGS", with no
    // colon.
    return sub.isEmpty() ? categoryName (c) : categoryName (c) + ": " + sub;
}

int LCD_Comp::resultCodeAt (float x, float y, float s)
{
    // The limits grow with the scale and belong to the upper left part. At 0.5 the number takes x
    // up to 31 and y up to 16; (40, 10) is the rest of the top row and (40, 20) the name.
    if (y <= 32.0f * s)
        return x <= 62.0f * s ? numberPressed : topPressed;
    return namePressed;
}

//==============================================================================
std::array<LCD_Comp::TextPlacement, LCD_Comp::smallTextCount> LCD_Comp::smallFaceTexts (float s, int lineThreeX, bool editing)
{
    const auto left = juce::Justification::left, right = juce::Justification::right;
    auto area = [s] (float x, float y, float w, float h) {
        return juce::Rectangle<int> (scaled (x, s), scaled (y, s), scaled (w, s), scaled (h, s));
    };
    // The painter picks these by index, so their order must stay in step with the small text
    // indices. Only the first box turns bold while a number is being typed.
    return { {
        { area (10, 3, 130, 14), textColour, 14.0f * s, editing, left },
        { area (62, 3, 108, 13), textColour, 12.0f * s, false, left },
        { area ((float) lineThreeX, 2, 130, 14), textColour, 12.0f * s, false, left },
        { area (0, 30, 200, 14), textColour, 12.0f * s, false, right },
        { area (10, 32, 200, 12), nameColour, 17.0f * s, true, left },
    } };
}

std::array<LCD_Comp::TextPlacement, LCD_Comp::largeTextCount> LCD_Comp::largeFaceTexts (int faceStyle, int fx, int fy, float s)
{
    const auto left = juce::Justification::left, right = juce::Justification::right;
    // Style 2 adds the face's offset unscaled, the others scale it along with the 50. Both agree
    // at scale 1, but with fx 20 at 0.5 they give 50 and 35.
    const int nameLeft = faceStyle == 2 ? fx + 10 + scaled (40, s) : scaled ((float) (fx + 50), s);
    // The first and third boxes share the row below the face and overlap; their opposite
    // justification keeps short texts apart.
    return { {
        { { scaled ((float) (fx + 4), s), scaled ((float) (fy + 104), s), scaled (108, s), scaled (13, s) }, categoryColour, 12.0f * s, false, left },
        { { scaled ((float) (fx + 4), s), scaled ((float) (fy - 14), s), scaled (130, s), scaled (14, s) }, categoryColour, 12.0f * s, false, left },
        { { scaled ((float) fx, s), scaled ((float) (fy + 104), s), scaled (204, s), scaled (14, s) }, categoryColour, 12.0f * s, false, right },
        { { nameLeft, scaled ((float) (fy + 32), s), scaled (200, s), scaled (12, s) }, nameColour, 17.0f * s, true, left },
        { { scaled ((float) (fx + 4), s), scaled ((float) (fy + 32), s), scaled (130, s), scaled (12, s) }, textColour, 17.0f * s, true, left },
    } };
}

juce::Rectangle<int> LCD_Comp::faceSource (int faceStyle, int c, int s)
{
    int column = LcdSkin::sharedFaceColumn, row = LcdSkin::sharedFaceRow;
    // Only style 0 picks a face by category; the other large styles share one cell of the sheet.
    if (faceStyle == 0)
    {
        const int cell = categoryIconCell (c, s);
        column = categoryCellColumn (cell);
        row = categoryCellRow (cell);
    }
    return { column * LcdSkin::faceWidth, row * LcdSkin::faceHeight, LcdSkin::faceWidth, LcdSkin::faceHeight };
}

juce::Rectangle<int> LCD_Comp::nameBar (int fx, int fy, float s)
{
    // The 5 pixels are not scaled. At scale 1 with fy 10 the bar starts at 37, five above the
    // name's box at 42, and is 24 high.
    return { fx, fy + scaled (32, s) - 5, scaled (212, s), scaled (24, s) };
}

//==============================================================================
void LCD_Comp::paint (juce::Graphics& g)
{
    if (style == smallStyle)
        paintSmall (g);
    else
        paintLarge (g);
}

void LCD_Comp::paintSmall (juce::Graphics& g)
{
    const float s = scale;
    // The component's own area, also where a painter has not clipped to it.
    g.setColour (juce::Colour (0xFFFFFFFF));
    g.fillRect (getLocalBounds());
    g.setOpacity (1.0f); // images take the current colour's opacity
    if (! faceImage.isValid())
        faceImage = loadSkinImage (VX9Resources::LcdSmallFace_png, VX9Resources::LcdSmallFace_pngSize);
    g.drawImage (faceImage, 0, 0, scaled (LcdSkin::smallFaceWidth, s), scaled (LcdSkin::smallFaceHeight, s),
                 0, 0, faceImage.getWidth(), faceImage.getHeight());

    const auto texts = smallFaceTexts (s, lineThreeX, editMode);
    drawTextAt (g, getShownNumberText(), texts[smallNumber]);
    drawTextAt (g, line2, texts[smallLine2]);
    drawTextAt (g, line3, texts[smallLine3]);
    drawTextAt (g, line4, texts[smallLine4]);
    drawTextAt (g, name, texts[smallName]);

    const float w = (float) unscaledWidth * s, h = (float) unscaledHeight * s;
    g.setColour (juce::Colour (edgeColour));
    g.drawLine (0.0f, h, w, h);
    g.drawLine (w, 0.0f, w, h);
}

void LCD_Comp::paintLarge (juce::Graphics& g)
{
    const float s = scale;
    // Style 2 leaves the area around the face unpainted.
    if (style != 2)
    {
        g.setColour (juce::Colour (0xFF000000));
        g.fillRect (getLocalBounds());
    }

    // A pair whose cell lies outside the sheet shows no face. Only the face shown is decoded.
    const auto source = faceSource (style, category, subCategory);
    g.setOpacity (1.0f);
    if (juce::Rectangle<int> (LcdSkin::faceSheetWidth, LcdSkin::faceSheetHeight).contains (source))
    {
        const juce::Point<int> cell (source.getX() / LcdSkin::faceWidth, source.getY() / LcdSkin::faceHeight);
        // Decoding happens again only when the cell changes. A load that gave no valid picture is
        // retried at the next paint, though the cell is already recorded.
        if (cell != faceCell || ! faceImage.isValid())
        {
            faceImage = loadSkinCell ("CategoryFace", cell.x, cell.y);
            faceCell = cell;
        }
        g.drawImage (faceImage, faceX, faceY, scaled (LcdSkin::faceWidth, s), scaled (LcdSkin::faceHeight, s),
                     0, 0, LcdSkin::faceWidth, LcdSkin::faceHeight);
    }

    const auto bar = nameBar (faceX, faceY, s);
    g.setColour (juce::Colour (nameBarColour));
    g.fillRect (bar);
    g.setColour (juce::Colour (nameBarOutlineColour));
    // The outline reaches one row above and below the fill but no further sideways, so its left
    // and right columns lie over the bar's own.
    g.drawRect (bar.withY (bar.getY() - 1).withHeight (bar.getHeight() + 2), 1);

    const auto texts = largeFaceTexts (style, faceX, faceY, s);
    if (style == 0)
    {
        drawTextAt (g, categoryText (category, subCategory), texts[largeCategory]);
        drawTextAt (g, line3, texts[largeLine3]);
        drawTextAt (g, line4, texts[largeLine4]);
    }
    drawTextAt (g, name, texts[largeName]);
    drawTextAt (g, getShownNumberText(), texts[largeNumber]);
}

//==============================================================================
void LCD_Comp::mouseDown (const juce::MouseEvent& e)
{
    // A passive panel reports its own code wherever it is hit, and never enters the pressed state.
    if (passive)
        resultCode = passivePressed;
    else
    {
        pressed = true;
        repaint();
        resultCode = resultCodeAt (e.position.x, e.position.y, scale);
    }
    // Delivered at once, so the owner reads this code before the next one is set.
    sendSynchronousChangeMessage();
}

void LCD_Comp::mouseUp (const juce::MouseEvent&)
{
    // Passive panels report the release too, so listeners get two messages per click and must tell
    // them apart by the code.
    resultCode = released;
    if (! passive)
        pressed = false;
    sendSynchronousChangeMessage();
}
