/*
 * Draws the caption buttons from one sprite and turns a press and release in the same zone into a
 * command. Hover, press and release all find their zone through zoneCode, so they agree on its
 * borders. mouseDown keeps the code in pressedCode, and mouseUp compares it with the release, then
 * either runs the quit handler or tells the listeners.
 */
#include "WinMovCan.h"
#include "CaptionSkin.h"
#include "SkinImage.h"

#include "VX9Resources.h"

namespace
{
/** Draws a piece of the sprite unscaled; the part of it beyond the sprite's edge is left out. */
void drawCaptionPiece (juce::Graphics& g, const juce::Image& sprite, ShellSkin::Band piece, int x, int y)
{
    // The trimmed size serves as both source and destination size below; drawing at the piece's
    // full size would stretch what is left of it.
    const auto source = juce::Rectangle<int> (piece.x, piece.y, piece.width, piece.height).getIntersection (sprite.getBounds());
    if (! source.isEmpty())
        g.drawImage (sprite, x, y, source.getWidth(), source.getHeight(), source.getX(), source.getY(),
                     source.getWidth(), source.getHeight());
}

void quitRunningApplication()
{
    // Through the application's own quit request, so that what it saves on the way out
    // is saved and a failure is reported, as for any other request to quit.
    if (auto* app = juce::JUCEApplicationBase::getInstance())
        app->systemRequestedQuit();
}
} // namespace

// Both flags must be true for the three-button form; otherwise the control is the close button
// alone, and its size follows from that.
WinMovCan::WinMovCan (bool three, bool secondFlag, bool quit)
    : threeButtons (three && secondFlag), quitDirectly (quit), quitHandler (quitRunningApplication),
      sprite (loadSkinImage (VX9Resources::CaptionButtons_png, VX9Resources::CaptionButtons_pngSize))
{
    setSize (threeButtons ? ShellSkin::captionWidth : ShellSkin::closeOnly.width, ShellSkin::captionHeight);
}

// Gives a code for every x, even one outside the control: a negative x counts as minimise. Callers
// that care about the edges must check the bounds themselves.
int WinMovCan::zoneCode (bool three, int x)
{
    if (! three)
        return quitCode;
    if (x < ShellSkin::fullScreenX)
        return minimiseCode;
    return x <= ShellSkin::quitX ? fullScreenCode : quitCode;
}

void WinMovCan::paint (juce::Graphics& g)
{
    if (! threeButtons)
    {
        drawCaptionPiece (g, sprite, ShellSkin::closeOnly, 0, 0);
        return;
    }
    // The strip shows all the buttons at rest; the picture of the hovered one is then laid over it
    // at that button's own x.
    drawCaptionPiece (g, sprite, ShellSkin::captionStrip, 0, 0);
    switch (hoverCode)
    {
        case minimiseCode: drawCaptionPiece (g, sprite, ShellSkin::minimiseHover, 0, 0); break;
        case fullScreenCode: drawCaptionPiece (g, sprite, ShellSkin::fullScreenHover, ShellSkin::fullScreenX, 0); break;
        case quitCode: drawCaptionPiece (g, sprite, ShellSkin::quitHover, ShellSkin::quitX, 0); break;
        default: break;
    }
}

void WinMovCan::mouseMove (const juce::MouseEvent& e)
{
    if (! threeButtons)
        return;
    const int code = zoneCode (true, e.x);
    // Repaints only when the mouse crosses into another zone, not on every move.
    if (code != hoverCode)
    {
        hoverCode = code;
        repaint();
    }
}

void WinMovCan::mouseExit (const juce::MouseEvent&)
{
    hoverCode = 0;
    repaint();
}

void WinMovCan::mouseDown (const juce::MouseEvent& e)
{
    pressedCode = zoneCode (threeButtons, e.x);
}

void WinMovCan::mouseUp (const juce::MouseEvent& e)
{
    // A component goes on receiving the mouse after a drag has left it, and zoneCode alone would
    // accept a release left of the minimise button, so the bounds are checked too. Dragging off a
    // button before letting go thus cancels it.
    if (! getLocalBounds().contains (e.getPosition()) || zoneCode (threeButtons, e.x) != pressedCode)
        return;
    if (pressedCode == quitCode && quitDirectly)
    {
        // setQuitHandler accepts an empty function, and calling one would throw.
        if (quitHandler)
            quitHandler();
        return;
    }
    // A listener may delete this control. The callback therefore captures a copy of the code
    // rather than `this`, and the walk ends once the SafePointer has become null.
    const int code = pressedCode;
    juce::Component::SafePointer<WinMovCan> self (this);
    listeners.callWhile ([&self] { return self != nullptr; }, [code] (winToolListener& l) { l.windowToolCommand (code); });
}
