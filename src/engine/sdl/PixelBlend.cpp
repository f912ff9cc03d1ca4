/*
 * Tints and blends ARGB colours in integer arithmetic, working out the colour's own share once
 * before the pixel loop.
 */
#include "engine/sdl/PixelBlend.h"

namespace zb::sdl {

std::uint32_t tintedColour(std::uint32_t colour, std::uint32_t tint) {
  std::uint32_t out = 0;
  // Adding 127 rounds to the nearest: 200 tinted by 128 gives 25727 / 255, so 100.
  for (int shift = 0; shift < 32; shift += 8)
    out |= ((((colour >> shift) & 255) * ((tint >> shift) & 255) + 127) / 255) << shift;
  return out;
}

void blendColour(std::uint32_t* pixels, int pitch, const PixelBox& box, std::uint32_t colour) {
  const std::uint32_t a = colour >> 24;
  if (a == 0 || box.empty()) return;
  const std::uint32_t keep = 255 - a;
  // The colour's share of each channel, two channels to a word; x / 255 taken as (x + 128) * 257 >> 16.
  const std::uint32_t addRB = (colour & 0x00ff00ff) * a + 0x00800080, addG = ((colour >> 8) & 0xff) * a + 0x80;
  for (int y = box.y; y < box.y + box.h; ++y) {
    std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    for (int x = box.x; x < box.x + box.w; ++x) {
      const std::uint32_t d = row[x];
      // Each product sum is at most 255 * 255 + 128 = 65153, which fits 16 bits, so blue cannot
      // carry into red.
      std::uint32_t rb = (d & 0x00ff00ff) * keep + addRB;
      rb = ((rb + ((rb >> 8) & 0x00ff00ff)) >> 8) & 0x00ff00ff;
      std::uint32_t g = ((d >> 8) & 0xff) * keep + addG;
      g = ((g + (g >> 8)) >> 8) & 0xff;
      std::uint32_t da = d >> 24;
      // An opaque pixel stays opaque: with a = 128, 255 keeps 127 and ends at 255.
      da = a + ((da * keep + 128 + ((da * keep + 128) >> 8)) >> 8);
      row[x] = da << 24 | rb | g << 8;
    }
  }
}

}  // namespace zb::sdl
