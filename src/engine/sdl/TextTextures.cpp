/*
 * Two caches, one of rendered text and one of measures, are filled on a miss and stamp an entry
 * with the frame counter whenever it is used. endFrame moves that counter on and drops entries
 * with old stamps, so it has to run once a frame. The renderer and fonts are borrowed and must
 * stay alive meanwhile.
 */
#include "engine/sdl/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/sdl/FontLibrary.h"

namespace zb::sdl {

namespace {

constexpr std::uint64_t kKeepFrames = 180;

// Clamped first, so 1.2 gives 255 rather than wrapping round; 0.5 gives 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

TextTextures::TextTextures(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

TextTextures::~TextTextures() {
  for (auto& [key, w] : words_)
    if (w.texture) SDL_DestroyTexture(w.texture);
}

Vec2 TextTextures::measure(std::string_view text, int pixels) {
  // The map compares keys transparently, so a hit builds no string; a miss needs one, as SDL_ttf
  // wants null-ended text.
  auto it = measures_.find(std::make_tuple(text, pixels));
  if (it == measures_.end()) {
    TTF_Font* font = fonts_.font(pixels);
    if (!font) return {};
    Measure m;
    m.size.y = static_cast<float>(TTF_FontLineSkip(font));
    const std::string whole(text);
    int w = 0, h = 0;
    if (!whole.empty() && TTF_SizeUTF8(font, whole.c_str(), &w, &h) == 0) m.size.x = static_cast<float>(w);
    it = measures_.emplace(std::make_tuple(whole, pixels), m).first;
  }
  it->second.lastUsed = frame_;
  return it->second.size;
}

SDL_Texture* TextTextures::texture(const std::string& text, int pixels, Color color, Vec2& size) {
  if (text.empty()) return nullptr;
  const SDL_Color ink{channel(color.r), channel(color.g), channel(color.b), 255};
  // Opacity is not in the key, so a fading label keeps using one texture.
  const std::uint32_t rgb = std::uint32_t{ink.r} << 16 | std::uint32_t{ink.g} << 8 | ink.b;
  auto it = words_.find(std::tie(text, pixels, rgb));
  if (it == words_.end()) {
    Words w;
    TTF_Font* font = fonts_.font(pixels);
    SDL_Surface* surface = font ? TTF_RenderUTF8_Blended(font, text.c_str(), ink) : nullptr;
    if (surface) {
      w.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      w.size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
      SDL_FreeSurface(surface);
      if (w.texture) {
        SDL_SetTextureBlendMode(w.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(w.texture, SDL_ScaleModeLinear);
      }
    }
    it = words_.emplace(std::make_tuple(text, pixels, rgb), w).first;
  }
  it->second.lastUsed = frame_;
  size = it->second.size;
  return it->second.texture;
}

void TextTextures::endFrame() {
  // Sweeps on each 60th frame only, so an entry goes 181 to 240 frames after its last use.
  if (++frame_ % 60 != 0) return;
  auto stale = [this](std::uint64_t lastUsed) { return frame_ - lastUsed > kKeepFrames; };
  std::erase_if(words_, [&](auto& kv) {
    if (!stale(kv.second.lastUsed)) return false;
    if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
    return true;
  });
  std::erase_if(measures_, [&](const auto& kv) { return stale(kv.second.lastUsed); });
}

}  // namespace zb::sdl
