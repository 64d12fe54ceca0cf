#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** The display that imitates the instrument's LCD: an object's number and name and up to
    three short lines over a face picture. Style -1 is the small 216 x 48 face; styles 0,
    1 and 2 take a 212 x 103 face from the category sheet (0 by the category pair, 1 and 2
    always the face of multis and FX chains).

    A click reports by `resultCode`, read by the owner in its change callback: 501, 502,
    503 for a press on the number area, the name area and the rest of the top; 506 a
    release; 507 a press while passive. The change message is delivered synchronously, so
    a press and its release reach the owner as two calls, in order. Message thread only. */
class LCD_Comp : public juce::Component,
                 public juce::ChangeBroadcaster
{
public:
    enum ResultCode
    {
        numberPressed = 501,
        namePressed = 502,
        topPressed = 503,
        released = 506,
        passivePressed = 507
    };

    static constexpr int smallStyle = -1;

    /** Style -1 is always 216 x 48; the other styles take the given size. */
    LCD_Comp (int style, int width, int height);
    ~LCD_Comp() override;

    // Placement ---------------------------------------------------------------------------
    /** Home position and scale; bounds (x, y, width * scale, height * scale), truncated. */
    void setPositionAndScale (int x, int y, float newScale);
    void moveFromHome (int dx, int dy);
    /** Moves home to (10, 10) at the current size, unless it is there already. */
    void resetPosition();

    // Content -----------------------------------------------------------------------------
    void setContent (int newNumber, int newCategory, int newSubCategory, const juce::String& newName,
                     const juce::String& newLine2, const juce::String& newLine3, const juce::String& newLine4);
    void setName (const juce::String& newName) override;
    void setNumber (int newNumber);
    /** Shows the typed number in place of the number until setContent, setName, setNumber
        or setCategoryLine. */
    void showEditNumber (int typed);
    /** Ends edit mode without new content: the typed number becomes 0. */
    void clearEditNumber();
    void setCategoryLine (int newCategory, const juce::String& newLine2);
    void setSubCategory (int newSubCategory);
    /** Switches between the styles that share the category sheet (0, 1 and 2, limited to
        that range); a small display keeps its style. */
    void setSheetStyle (int newStyle);

    static juce::String categoryName (int category);
    static juce::String subCategoryName (int category, int subCategory);
    /** The category line of a style-0 face: the name, and ": " and the sub-category name
        when there is one. */
    static juce::String categoryText (int category, int subCategory);
    /** The code of a press at (x, y) in the component's own space (not passive). */
    static int resultCodeAt (float x, float y, float scale);

    // Reads -------------------------------------------------------------------------------
    int getStyle() const { return style; }
    float getScale() const { return scale; }
    bool isInEditMode() const { return editMode; }
    bool isPressed() const { return pressed; }
    int getNumber() const { return number; }
    int getTypedNumber() const { return typedNumber; }
    int getCategory() const { return category; }
    int getSubCategory() const { return subCategory; }
    const juce::String& getName() const { return name; }
    const juce::String& getLine2() const { return line2; }
    const juce::String& getLine3() const { return line3; }
    const juce::String& getLine4() const { return line4; }
    /** What the number area shows: the edit text in edit mode, else the number text. */
    const juce::String& getShownNumberText() const { return editMode ? editText : numberText; }
    juce::Point<int> getHomePosition() const { return { homeX, homeY }; }
    juce::Point<int> getFaceOffset() const { return { faceX, faceY }; }

    // Painting plans, in the component's space at a scale -----------------------------------
    struct TextPlacement
    {
        juce::Rectangle<int> area;
        juce::uint32 colour;
        float fontHeight;
        bool bold;
        juce::Justification justification;
    };
    enum SmallText { smallNumber, smallLine2, smallLine3, smallLine4, smallName, smallTextCount };
    /** The small face's five texts (the number bold in edit mode). */
    static std::array<TextPlacement, smallTextCount> smallFaceTexts (float scale, int lineThreeX, bool editing);
    enum LargeText { largeCategory, largeLine3, largeLine4, largeName, largeNumber, largeTextCount };
    static std::array<TextPlacement, largeTextCount> largeFaceTexts (int style, int faceX, int faceY, float scale);
    /** The sheet cell of a large style, in the sheet's pixels. */
    static juce::Rectangle<int> faceSource (int style, int category, int subCategory);
    static juce::Rectangle<int> nameBar (int faceX, int faceY, float scale);

    static constexpr juce::uint32 textColour = 0xFFE0E0E0;
    static constexpr juce::uint32 nameColour = 0xFFEEEEEE;
    static constexpr juce::uint32 categoryColour = 0xFFD0A304;
    static constexpr juce::uint32 nameBarColour = 0xE51F1C26;
    static constexpr juce::uint32 nameBarOutlineColour = 0x991F1C26;
    static constexpr juce::uint32 edgeColour = 0xFF1D1D1D;

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

private:
    void leaveEditMode();
    void paintSmall (juce::Graphics& g);
    void paintLarge (juce::Graphics& g);

    // Members in the order of the display's record.
    bool editMode = false;
    juce::String editText;
    float scale = 1.0f;
    int homeX = 0, homeY = 0;

public:
    /** Set by an owner that wants clicks passed through (the favourite button). */
    bool passive = false;

private:
    int number = 0;
    int typedNumber = 0;
    int category = 0;
    int subCategory = 0;
    int style = 0;

public:
    /** Left edge of the third line on the small face; owners set it directly. */
    int lineThreeX = 180;
    /** What the last click was; read by the owner after a change message. */
    int resultCode = 0;

private:
    int unscaledWidth = 0, unscaledHeight = 0;
    juce::String name;
    juce::String numberText;
    juce::String line2, line3, line4;
    bool pressed = false;
    /** The small face, or the large face last painted (of faceCell in the category sheet). */
    juce::Image faceImage;
    juce::Point<int> faceCell;
    int faceX = 0, faceY = 0;
    /** The typeface the faces are laid out for; kitFont stands in where it is missing. */
    juce::String fontName { "Arial" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LCD_Comp)
};
