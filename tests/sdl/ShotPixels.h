// Reading back the pictures the screenshot writer makes: a frame shot and loaded as 32-bit ARGB
// pixels, one pixel's colour, and what a blank or broken frame would give away (its size, how
// many colours, how much of it one colour covers).
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/Scene.h"
#include "engine/sdl/Screenshot.h"

namespace zbtest {

// The PNG as ARGB8888 pixels; nullptr when it does not read. The caller frees it.
inline SDL_Surface* LoadArgb(const std::string& png) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return argb;
}

// The scene's frame written to `png` and read back; a failure on the way fails the test.
inline SDL_Surface* Shoot(zb::Scene& scene, const std::string& png) {
  std::string error;
  EXPECT_TRUE(zb::sdl::WriteScreenshot(scene, png, &error)) << error;
  SDL_Surface* shot = LoadArgb(png);
  EXPECT_NE(shot, nullptr) << IMG_GetError();
  return shot;
}

inline SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
  const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  SDL_Color c;
  SDL_GetRGBA(p, s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

struct Picture {
  int width = 0, height = 0;
  std::size_t colours = 0;  // distinct, sampled every fourth pixel
  double commonest = 1;     // the share of the commonest
};

inline Picture Look(const std::string& png) {
  Picture p;
  SDL_Surface* shot = LoadArgb(png);
  if (!shot) return p;
  std::map<Uint32, int> colours;
  const auto* pixels = static_cast<const Uint32*>(shot->pixels);
  for (int y = 0; y < shot->h; y += 4)
    for (int x = 0; x < shot->w; x += 4) ++colours[pixels[y * (shot->pitch / 4) + x]];
  int commonest = 0;
  for (const auto& [colour, count] : colours) commonest = std::max(commonest, count);
  p = {shot->w, shot->h, colours.size(), double(commonest) / ((shot->w / 4) * (shot->h / 4))};
  SDL_FreeSurface(shot);
  return p;
}

}  // namespace zbtest
