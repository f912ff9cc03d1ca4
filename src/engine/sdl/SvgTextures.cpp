#include "engine/sdl/SvgTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zb::sdl {

namespace {

constexpr int kMinStep = -16;  // 1/16 of the art's size
constexpr int kMaxStep = 12;   // 8 times
constexpr int kMaxTextureSide = 4096;

// The value of attribute `name` inside the tag text, or "".
std::string attribute(const std::string& tag, const std::string& name) {
  for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
    const bool wordStart = at == 0 || std::isspace(static_cast<unsigned char>(tag[at - 1]));
    std::size_t p = at + name.size();
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (!wordStart || p >= tag.size() || tag[p] != '=') continue;
    ++p;
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
    const std::size_t end = tag.find(tag[p], p + 1);
    if (end == std::string::npos) return "";
    return tag.substr(p + 1, end - p - 1);
  }
  return "";
}

// A length in pixels: a plain number or one in "px"; percentages and other units do not count.
bool pixels(const std::string& text, float& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  const std::string unit(end);
  if (end == text.c_str() || !(unit.empty() || unit == "px") || !(v > 0) || !std::isfinite(v)) return false;
  out = v;
  return true;
}

}  // namespace

bool svgDocumentSize(const std::string& svg, Vec2& size) {
  std::size_t open = svg.find("<svg");
  while (open != std::string::npos && open + 4 < svg.size() &&
         !std::isspace(static_cast<unsigned char>(svg[open + 4])) && svg[open + 4] != '>')
    open = svg.find("<svg", open + 1);
  if (open == std::string::npos) return false;
  const std::size_t close = svg.find('>', open);
  if (close == std::string::npos) return false;
  const std::string tag = svg.substr(open + 4, close - open - 4);
  float w = 0, h = 0;
  if (pixels(attribute(tag, "width"), w) && pixels(attribute(tag, "height"), h)) {
    size = {w, h};
    return true;
  }
  std::istringstream box(attribute(tag, "viewBox"));
  float x = 0, y = 0;
  if (box >> x >> y >> w >> h && w > 0 && h > 0) {
    size = {w, h};
    return true;
  }
  return false;
}

SvgTextures::SvgTextures(SDL_Renderer* renderer, std::string artDir)
    : renderer_(renderer), artDir_(std::move(artDir)) {}

SvgTextures::~SvgTextures() {
  for (auto& [key, t] : textures_)
    if (t) SDL_DestroyTexture(t);
}

int SvgTextures::scaleStep(float scale) {
  if (!(scale > 0) || !std::isfinite(scale)) return 0;
  return std::clamp(static_cast<int>(std::ceil(std::log2(scale) * 4 - 1e-4)), kMinStep, kMaxStep);
}

float SvgTextures::scaleOfStep(int step) { return std::exp2(static_cast<float>(step) / 4); }

SvgTextures::Source& SvgTextures::source(const std::string& collection, const std::string& name) {
  const std::string key = collection + "/" + name;
  auto [it, fresh] = sources_.try_emplace(key);
  Source& s = it->second;
  if (!fresh) return s;
  const std::string path = artDir_ + "/" + key + ".svg";
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  s.bytes = bytes.str();
  if (!in || s.bytes.empty()) {
    std::fprintf(stderr, "art missing: %s\n", path.c_str());
  } else if (!svgDocumentSize(s.bytes, s.size)) {
    std::fprintf(stderr, "art without a size: %s\n", path.c_str());
  } else {
    s.ok = true;
  }
  return s;
}

bool SvgTextures::naturalSize(const std::string& collection, const std::string& name, Vec2& size) {
  const Source& s = source(collection, name);
  if (s.ok) size = s.size;
  return s.ok;
}

SDL_Texture* SvgTextures::texture(const std::string& collection, const std::string& name, float scale) {
  Source& s = source(collection, name);
  if (!s.ok) return nullptr;
  // Never more texels than a texture can hold, whatever the zoom.
  const float largest = std::max(s.size.x, s.size.y);
  int step = scaleStep(scale);
  while (step > kMinStep && largest * scaleOfStep(step) > kMaxTextureSide) --step;
  auto [it, fresh] = textures_.try_emplace({collection + "/" + name, step}, nullptr);
  if (!fresh) return it->second;
  const float k = scaleOfStep(step);
  const int w = std::max(1, static_cast<int>(std::ceil(s.size.x * k)));
  const int h = std::max(1, static_cast<int>(std::ceil(s.size.y * k)));
  SDL_RWops* rw = SDL_RWFromConstMem(s.bytes.data(), static_cast<int>(s.bytes.size()));
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!surface) {
    std::fprintf(stderr, "art unreadable: %s/%s (%s)\n", collection.c_str(), name.c_str(), IMG_GetError());
    s.ok = false;
    return nullptr;
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  it->second = t;
  return t;
}

}  // namespace zb::sdl
