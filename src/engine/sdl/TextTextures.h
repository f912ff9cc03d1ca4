// Rendered words: each piece of text becomes a white texture once per pixel size and is tinted
// when drawn. Pieces not drawn for a while are let go, so changing numbers do not pile up.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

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
  // The text's texture and its size in pixels; nullptr for empty text or without a font.
  SDL_Texture* texture(const std::string& text, int pixels, Vec2& size);

  // Called once a frame: textures unused for a few seconds of frames are destroyed.
  void endFrame();

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    Vec2 size;
    std::uint64_t lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::map<std::pair<std::string, int>, Entry, std::less<>> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace zb::sdl
