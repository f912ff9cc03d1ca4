#include "engine/sdl/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/sdl/FontLibrary.h"

namespace zb::sdl {

namespace {
constexpr std::uint64_t kKeepFrames = 180;
}

TextTextures::TextTextures(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

TextTextures::~TextTextures() {
  for (auto& [key, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

Vec2 TextTextures::measure(std::string_view text, int pixels) {
  TTF_Font* font = fonts_.font(pixels);
  if (!font) return {};
  const float lineHeight = static_cast<float>(TTF_FontLineSkip(font));
  if (text.empty()) return {0, lineHeight};
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) != 0) return {0, lineHeight};
  return {static_cast<float>(w), lineHeight};
}

SDL_Texture* TextTextures::texture(const std::string& text, int pixels, Vec2& size) {
  if (text.empty()) return nullptr;
  auto [it, fresh] = entries_.try_emplace({text, pixels});
  Entry& e = it->second;
  e.lastUsed = frame_;
  if (fresh) {
    TTF_Font* font = fonts_.font(pixels);
    SDL_Surface* surface = font ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    if (surface) {
      e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      e.size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
      SDL_FreeSurface(surface);
      if (e.texture) {
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
      }
    }
  }
  size = e.size;
  return e.texture;
}

void TextTextures::endFrame() {
  if (++frame_ % 60 != 0) return;
  std::erase_if(entries_, [this](auto& kv) {
    if (frame_ - kv.second.lastUsed <= kKeepFrames) return false;
    if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
    return true;
  });
}

}  // namespace zb::sdl
