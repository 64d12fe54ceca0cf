/*
 * Pins down a rename panel in three tests: how it is built, what its editor accepts, and whether
 * button captions fit their boxes. The tests share no state, since whichever panel or box one
 * needs is made inside it. The first two work on the panel's own button and editor members; the
 * last measures text in the kit font and then checks its assumed 80-pixel width on a real
 * Message_Box.
 */
#include "ControlProbes.h"
#include "kit/KitFont.h"
#include "kit/Message_Box.h"
#include "kit/RenameCnt.h"

#include <gtest/gtest.h>

TEST (RenameCnt, BuildsItsButtonsAndEditor)
{
    RenameCnt panel (30, 40, "Grand Piano");
    EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (30, 40, 216, 43));
    const struct
    {
        WynBut* button;
        const char* caption;
        int id;
        // Relative to the panel, not its parent. The row fills the panel's width: 50 + 2 + 112 + 2
        // + 50 = 216.
        juce::Rectangle<int> bounds;
    } rows[] = { { panel.cancelButton.get(), "Cancel", 1113, { 0, 26, 50, 18 } },
                 { panel.keyboardButton.get(), "Keyboard", 1114, { 52, 26, 112, 18 } },
                 { panel.okButton.get(), "OK", 1111, { 166, 26, 50, 18 } } };
    for (const auto& r : rows)
    {
        SCOPED_TRACE (r.caption);
        EXPECT_EQ (r.button->text, r.caption);
        EXPECT_EQ (r.button->buttonId, r.id);
        EXPECT_EQ (r.button->getBounds(), r.bounds);
        EXPECT_EQ (r.button->fontHeight, 12.0f);
        EXPECT_EQ (r.button->boxHeight, 16);
        EXPECT_EQ (r.button->getParentComponent(), &panel);
    }
    auto& e = *panel.editor;
    EXPECT_EQ (e.getBounds(), juce::Rectangle<int> (0, 0, 216, 24));
    EXPECT_EQ (e.getText(), "Grand Piano");
    EXPECT_FALSE (e.isMultiLine());
    EXPECT_FALSE (e.getReturnKeyStartsNewLine());
    EXPECT_FALSE (e.isReadOnly());
    EXPECT_FALSE (e.areScrollbarsShown());
    EXPECT_TRUE (e.isCaretVisible());
    EXPECT_TRUE (e.isPopupMenuEnabled());
    EXPECT_EQ (e.findColour (juce::TextEditor::highlightColourId), juce::Colour (0x40FFFFFF));
    EXPECT_EQ (e.getFont().getTypefaceName(), kitFontFamily());
    EXPECT_EQ (e.getFont().getHeight(), 14.0f);
    // Column 50 lies in the gap between Cancel, which ends at 49, and Keyboard, which starts at
    // 52, so the panel's own ground shows.
    EXPECT_EQ (paintedImage (panel).getPixelAt (50, 35), juce::Colour (0xFF221414));
}

TEST (RenameCnt, TheEditorTakesSixteenCharactersAndNoNewLine)
{
    RenameCnt panel (0, 0, {});
    auto& e = *panel.editor;
    // Twenty letters go in at once: the insert is cut to its first sixteen, not refused.
    e.insertTextAtCaret ("ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ (e.getText(), "ABCDEFGHIJKLMNOP");
    e.insertTextAtCaret ("Q");
    EXPECT_EQ (e.getText(), "ABCDEFGHIJKLMNOP");
    e.setText ("Name", false);
    e.moveCaretToEnd();
    e.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_EQ (e.getText(), "Name");
}

TEST (RenameCnt, CaptionsFitTheirBoxesInTheKitFont)
{
    const struct
    {
        const char* caption;
        int width;
    } rows[] = { { "Cancel", 50 }, { "OK", 50 }, { "Keyboard", 112 }, { "CANCEL", 80 }, { "OK", 80 } };
    const auto font = kitFont (12.0f);
    // "Cancel" must therefore measure under 50 - 4 - 4 = 42 pixels.
    for (const auto& r : rows)
        // Inside the drawn box, which is 4 pixels narrower than the button.
        EXPECT_LT (font.getStringWidthFloat (r.caption), (float) (r.width - 4 - 4)) << r.caption << " in " << r.width;

    // The message box's own buttons are the 80-pixel ones.
    Message_Box box ("?", 27, 0, 0, 400, 200);
    EXPECT_EQ (box.getOkButton().getWidth(), 80);
    EXPECT_EQ (box.getCancelButton().getWidth(), 80);
}
