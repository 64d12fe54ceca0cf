/*
 * Keeps a sheet directly behind one dialog by listening to that dialog. showBehind moves the
 * listener from the old dialog to the new one and restacks the veil; when the dialog hides or is
 * deleted, dialogGone lifts the veil and tells the owner.
 */
#include "ModalVeil.h"

ModalVeil::ModalVeil()
{
    setInterceptsMouseClicks (true, false);
    setAlwaysOnTop (true);
}

ModalVeil::~ModalVeil()
{
    if (dialog != nullptr)
        dialog->removeComponentListener (this);
}

void ModalVeil::showBehind (juce::Component& d, juce::Colour c)
{
    if (dialog != &d)
    {
        if (dialog != nullptr)
            dialog->removeComponentListener (this);
        dialog = &d;
        d.addComponentListener (this);
    }
    colour = c;
    toBehind (&d);
    setVisible (true);
    repaint();
}

void ModalVeil::lift()
{
    if (dialog != nullptr)
        dialog->removeComponentListener (this);
    dialog = nullptr;
    setVisible (false);
}

// Both bounds are in the shared parent's coordinates, so the subtraction makes them local: a
// dialog at (100, 80) over a veil at (0, 64) is cut out at (100, 16).
void ModalVeil::paint (juce::Graphics& g)
{
    if (colour.isTransparent())
        return;
    // Under the dialog it dims what it covers itself: the veil only paints around it.
    if (dialog != nullptr)
        g.excludeClipRegion (dialog->getBounds() - getPosition());
    g.fillAll (colour);
}

void ModalVeil::componentVisibilityChanged (juce::Component& c)
{
    if (&c == dialog.getComponent() && ! c.isVisible())
        dialogGone();
}

void ModalVeil::componentMovedOrResized (juce::Component& c, bool, bool)
{
    if (&c == dialog.getComponent())
        repaint();
}

void ModalVeil::componentBeingDeleted (juce::Component& c)
{
    if (&c == dialog.getComponent())
        dialogGone();
}

void ModalVeil::dialogGone()
{
    // Lifting comes first, so a callback that calls showBehind for another dialog does not have
    // its veil hidden again.
    lift();
    if (onDialogGone)
        onDialogGone();
}
