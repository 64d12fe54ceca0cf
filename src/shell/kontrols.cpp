#include "kontrols.h"
#include "PageId.h"
#include "link/PlugLTAudioProcessor.h"

kontrols::kontrols (PlugLTAudioProcessor* p) : processor (*p)
{
}

void kontrols::setPageBounds (int x, int y, int width, int height)
{
    xOffset = (width - 950) / 2;
    yOffset = 20;
    setBounds (x, y, width, height);
}

void kontrols::showPage()
{
    auto& state = processor.getState();
    makePageCurrent (state, 111);
    setVisible (true);
}

void kontrols::hidePage()
{
    parking.park (*this);
}

void kontrols::restorePage()
{
    parking.restore (*this);
    showPage();
}

void kontrols::selectChannel (int c)
{
    channel = juce::jlimit (0, 15, c);
    repaint();
}

void kontrols::refreshAll()
{
    repaint();
}

void kontrols::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF191919));
    juce::Graphics::ScopedSaveState save (g);
    g.setOrigin (xOffset, yOffset);
    processor.getState().frameLook.drawFramedPanel (g, 950, 352, juce::Colour (0xFF000000));
}
