#include "SkinImage.h"

#include "VX9Resources.h"

juce::Image loadSkinCell (const char* prefix, int column, int row)
{
    const auto name = juce::String (prefix) + "_" + juce::String (column) + "_" + juce::String (row) + "_png";
    int size = 0;
    const auto* data = VX9Resources::getNamedResource (name.toRawUTF8(), size);
    // The lookup goes by a hash of the name: a name of no cell could land on another resource.
    if (data == nullptr || VX9Resources::getNamedResourceOriginalFilename (name.toRawUTF8()) == nullptr)
        return {};
    // Not kept in the image cache: the control that shows the cell holds it as long as it shows it.
    return juce::ImageFileFormat::loadFrom (data, (size_t) size);
}
