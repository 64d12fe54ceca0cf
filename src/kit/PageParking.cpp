/*
 * Parks a page, saving its bounds before the move overwrites them.
 */
#include "PageParking.h"

void PageParking::park (juce::Component& page)
{
    if (! isParked (page))
        saved = page.getBounds();
    page.setVisible (false);
    page.setBounds (place);
}
