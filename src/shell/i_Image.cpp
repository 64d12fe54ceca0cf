#include "i_Image.h"
#include "ShellSkin.h"
#include "kit/SkinImage.h"

#include "VX9Resources.h"

i_Image::i_Image (int k) : kind (k) {}

void i_Image::paint (juce::Graphics& g)
{
    using namespace ShellSkin;
    // Decoded when first shown: the drawer that holds it starts closed.
    if (! image.isValid())
        image = kind == headerBand ? loadSkinImage (VX9Resources::DrawerBand_png, VX9Resources::DrawerBand_pngSize)
                                   : loadSkinImage (VX9Resources::DrawerSidePanel_png, VX9Resources::DrawerSidePanel_pngSize);
    const int w = getWidth();
    if (kind == headerBand)
    {
        // The stretched copies fill the band's height; the unscaled ones lie over its top.
        for (int k = 0; k <= w / drawerBandStretchedWidth; ++k)
            g.drawImage (image, drawerBandStretchedWidth * k, 0, drawerBandStretchedWidth, drawerBandStretchedHeight,
                         0, 0, drawerBandWidth, drawerBandHeight);
        for (int k = 0; k <= w / drawerBandWidth; ++k)
            g.drawImageAt (image, drawerBandWidth * k, 0);
        return;
    }
    g.fillAll (juce::Colour (sidePanelFill));
    g.setOpacity (sidePanelOpacity);
    const int sourceWidth = juce::jmin (w, image.getWidth());
    g.drawImage (image, 0, 0, sourceWidth, sidePanelShownHeight, 0, 0, sourceWidth, sidePanelHeight);
}
