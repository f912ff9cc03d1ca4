// Rendered words: each piece of text becomes a texture once per pixel size and colour, so drawing
// it is a plain copy rather than a tinted blend, and its measure is kept so unchanged labels are
// not shaped again each frame. Pieces not drawn for a while are let go, so changing numbers do
// not pile up.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/Color.h"
#include "engine/Geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace zb::sdl {

class FontLibrary;

class TextTextures {
 public:
  TextTextures(SDL_Renderer* renderer, FontLibrary& fonts);
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;
  ~TextTextures();

  // Width and line height in pixels of `text` at `pixels`; {0, 0} without a font.
  Vec2 measure(std::string_view text, int pixels);
  // The text's texture in the colour's red, green and blue (its opacity is left to the drawing)
  // and its size in pixels; nullptr for empty text or without a font.
  SDL_Texture* texture(const std::string& text, int pixels, Color color, Vec2& size);

  // Called once a frame: textures and measures unused for a few seconds of frames are let go.
  void endFrame();

 private:
  struct Words {
    SDL_Texture* texture = nullptr;
    Vec2 size;
    std::uint64_t lastUsed = 0;
  };
  struct Measure {
    Vec2 size;
    std::uint64_t lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  // (text, pixels, 0xRRGGBB)
  std::map<std::tuple<std::string, int, std::uint32_t>, Words, std::less<>> words_;
  std::map<std::tuple<std::string, int>, Measure, std::less<>> measures_;
  std::uint64_t frame_ = 0;
};

}  // namespace zb::sdl
