#include "AboutPanel.h"
#include "kit/SkinImage.h"
#include "ShellLinks.h"
#include "ShellSkin.h"
#include "kit/KitFont.h"
#include "link/MidiCntrState.h"
#include "model/WorkAhead.h"

#include "VX9Resources.h"

namespace
{
/** The picture, RGB when every pixel of it is opaque, so that painting it copies rather than
    blends. Any thread. */
juce::Image decodeBackground()
{
    // Opaque as it is, it decodes straight into RGB; the other way stays for any other picture.
    if (auto rgb = decodeOpaqueImage (VX9Resources::AboutBackground_png, (size_t) VX9Resources::AboutBackground_pngSize); rgb.isValid())
        return rgb;
    auto image = juce::ImageFileFormat::loadFrom (VX9Resources::AboutBackground_png, (size_t) VX9Resources::AboutBackground_pngSize);
    if (image.getFormat() != juce::Image::ARGB)
        return image;
    {
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
        for (int y = 0; y < pixels.height; ++y)
        {
            const auto* line = reinterpret_cast<const juce::PixelARGB*> (pixels.getLinePointer (y));
            for (int x = 0; x < pixels.width; ++x)
                if (line[x].getAlpha() != 255)
                    return image;
        }
    }
    return image.convertedToFormat (juce::Image::RGB);
}

/** The picture being decoded for the next panel, or nothing. */
WorkAhead<juce::Image>& backgroundDecode()
{
    static WorkAhead<juce::Image> decode;
    return decode;
}

/** How long a paint waits for the worker's picture before it decodes one itself: many times
    what the decoding takes, so it only matters when the worker is starved. */
constexpr int decodeWaitMs = 500;
} // namespace

void AboutPanel::startDecodingBackground()
{
    backgroundDecode().start (decodeBackground);
}

AboutPanel::AboutPanel (MidiCntrState& s, int intervalMs)
    : state (s), webLink ("Visit Webpage", ShellLinks::readmeAddress())
{
    // It paints every pixel: what it covers is not painted under it.
    setOpaque (true);
    // The text is the release's own, whatever version the framework is told.
    versionLabel.setText (juce::String ("Version: ") + versionText, juce::dontSendNotification);
    versionLabel.setFont (kitFont (15.0f));
    versionLabel.setJustificationType (juce::Justification::centredLeft);
    versionLabel.setEditable (false, false, false);
    versionLabel.setColour (juce::Label::textColourId, juce::Colour (0xFFFFFBFB));
    versionLabel.setColour (juce::Label::textWhenEditingColourId, juce::Colour (0xFF000000));
    versionLabel.setColour (juce::Label::backgroundWhenEditingColourId, juce::Colour (0x00000000));
    versionLabel.setBounds (50, 32, 150, 24);
    addAndMakeVisible (versionLabel);

    webLink.setTooltip ("Visit Webpage");
    webLink.setColour (juce::HyperlinkButton::textColourId, juce::Colour (0xBBFFFFFF));
    webLink.setFont (kitFont (20.0f, juce::Font::bold | juce::Font::underlined), false, juce::Justification::centredLeft);
    webLink.setBounds (50, 50, 150, 30);
    addChildComponent (webLink);
    webLink.setVisible (! webLink.getURL().isEmpty());

    if (intervalMs > 0)
    {
        timerRunning = true;
        startTimer (intervalMs);
    }
}

AboutPanel::~AboutPanel()
{
    stopTimer();
    // A picture decoded for a panel that never showed is not kept for the next one; a
    // worker still decoding it is not waited for.
    if (! painted)
        backgroundDecode().drop();
    scanPanel.reset();
}

void AboutPanel::resized()
{
    const int x0 = blockX (getWidth());
    webLink.setBounds (x0, 50, 150, 30);
    versionLabel.setBounds (x0, 32, 150, 24);
}

void AboutPanel::paint (juce::Graphics& g)
{
    if (! background.isValid())
    {
        // Held by this panel only: the picture goes with it.
        background = backgroundDecode().take (decodeWaitMs, decodeBackground);
    }
    const juce::Rectangle<int> picture ((getWidth() - ShellSkin::aboutWidth) / 2, 0, background.getWidth(), background.getHeight());
    {
        // Black only where an opaque picture does not cover the panel.
        const juce::Graphics::ScopedSaveState outside (g);
        if (background.getFormat() == juce::Image::RGB)
            g.excludeClipRegion (picture);
        g.fillAll (juce::Colour (0xFF000000));
    }
    g.drawImageAt (background, picture.getX(), picture.getY());
    if (! painted)
    {
        painted = true;
        if (onFirstPaint != nullptr)
            onFirstPaint();
    }
}

void AboutPanel::mouseDown (const juce::MouseEvent&)
{
    sendChangeMessage();
}

bool AboutPanel::keyPressed (const juce::KeyPress& key)
{
    if (! key.isKeyCode (juce::KeyPress::escapeKey) && ! key.isKeyCode (juce::KeyPress::returnKey))
        return false;
    sendChangeMessage();
    return true;
}

void AboutPanel::timerCallback()
{
    timerRunning = false;
    stopTimer();
    if (state.instrumentConnected)
        sendChangeMessage();
    else
        showDeviceScan (true);
}

void AboutPanel::showDeviceScan (bool show)
{
    state.scanShown = show;
    if (show)
    {
        if (scanPanel != nullptr)
            return;
        scanPanel = std::make_unique<MIDI_scan> (state);
        addAndMakeVisible (*scanPanel);
        scanPanel->addChangeListener (this);
        scanPanel->startScan();
        return;
    }
    if (scanPanel == nullptr)
        return;
    scanPanel->stopTimer();
    scanPanel->setVisible (false);
    removeChildComponent (scanPanel.get());
    // The scan may be the broadcaster whose callback is running: it is deleted once that
    // callback has returned, by the message loop, or with the loop's pending messages.
    juce::MessageManager::callAsync ([scan = std::shared_ptr<MIDI_scan> (scanPanel.release())] {});
}

void AboutPanel::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (! state.scanShown || source == nullptr || source != scanPanel.get())
        return;
    showDeviceScan (false);
    sendChangeMessage();
}

void AboutPanel::close()
{
    if (timerRunning)
    {
        stopTimer();
        timerRunning = false;
    }
    // A scan still running tries no further port once the panel is dismissed.
    if (scanPanel != nullptr)
        scanPanel->stopTimer();
    setVisible (false);
    exitModalState (0);
}
