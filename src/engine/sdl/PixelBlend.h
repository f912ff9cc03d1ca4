// One colour blended over pixels in memory, as SDL's blending does it but several times faster:
// what a see-through backdrop over the whole canvas costs in the software renderer.
#pragma once

#include <cstdint>

#include "engine/sdl/TurnedPixels.h"

namespace zb::sdl {

// Blends straight ARGB `colour` over the ARGB rows of `pitch` pixels inside `box`.
void blendColour(std::uint32_t* pixels, int pitch, const PixelBox& box, std::uint32_t colour);

// `colour` multiplied by `tint` channel by channel (both straight ARGB).
std::uint32_t tintedColour(std::uint32_t colour, std::uint32_t tint);

}  // namespace zb::sdl
