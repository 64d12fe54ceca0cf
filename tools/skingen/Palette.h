#pragma once

#include "kit/KitBaseSkin.h"

#include <juce_graphics/juce_graphics.h>

/** The one palette of the skin: deep charcoal and graphite greys lit from the top left,
    steel for machined metal, and the kit's own blues as accents. Every image draws from
    these names. */
namespace Palette
{
inline const juce::Colour black { 0xFF000000 };
inline const juce::Colour white { 0xFFFFFFFF };

// Surfaces, darkest first.
inline const juce::Colour recess { 0xFF08090A };
inline const juce::Colour charcoalDeep { 0xFF101113 };
inline const juce::Colour charcoal { 0xFF17181B };
inline const juce::Colour charcoalRaised { 0xFF1F2124 };
inline const juce::Colour graphite { 0xFF2A2D31 };
inline const juce::Colour graphiteLight { 0xFF393C42 };
inline const juce::Colour steelDark { 0xFF4A4E55 };
inline const juce::Colour steel { 0xFF6D727A };
inline const juce::Colour steelLight { 0xFF9CA2AA };
inline const juce::Colour specular { 0xFFE4E8EE };

// Light and shade laid over surfaces (their alpha is part of the colour).
inline const juce::Colour sheen { 0x30FFFFFF };
inline const juce::Colour edgeLight { 0x55FFFFFF };
inline const juce::Colour edgeShade { 0x90000000 };
inline const juce::Colour castShadow { 0xB0000000 };

// The kit's accents.
inline const juce::Colour accent { 0xFF0063E8 };
inline const juce::Colour accentBright { 0xFF0096D7 };
inline const juce::Colour accentPale { 0xFF71ADFF };
inline const juce::Colour accentTrack { 0xFF10233F };

// The drawbar handles' three finishes.
inline const juce::Colour walnut { 0xFF6B3A1E };
inline const juce::Colour walnutDark { 0xFF3A1C0C };
inline const juce::Colour ivory { 0xFFEDE6D6 };
inline const juce::Colour ivoryShade { 0xFFB9B09C };

// Text, shared with the pages that draw it.
inline const juce::Colour textPrimary { KitBaseSkin::primaryTextColour };
inline const juce::Colour textSecondary { KitBaseSkin::secondaryTextColour };

// Marks drawn on machined parts.
inline const juce::Colour pointer { 0xFFF4F7FA };

// The header label's bar, which its end caps continue.
inline const juce::Colour headerBar { 0xFFA8A8A8 };
inline const juce::Colour headerOutline { 0xFFB1B1B1 };
} // namespace Palette
