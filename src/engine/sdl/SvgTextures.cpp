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

// True when no texel of the surface lets anything through.
bool fullyOpaque(SDL_Surface* surface) {
  const SDL_PixelFormat* f = surface->format;
  if (!f->Amask) return true;
  if (f->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < surface->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] & f->Amask) != f->Amask) {
        opaque = false;
        break;
      }
  }
  SDL_UnlockSurface(surface);
  return opaque;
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
  for (auto& [key, s] : sources_)
    for (auto& [step, r] : s.bySteps)
      if (r.texture) SDL_DestroyTexture(r.texture);
}

int SvgTextures::scaleStep(float scale) {
  if (!(scale > 0) || !std::isfinite(scale)) return 0;
  return std::clamp(static_cast<int>(std::ceil(std::log2(scale) * 4 - 1e-4)), kMinStep, kMaxStep);
}

float SvgTextures::scaleOfStep(int step) { return std::exp2(static_cast<float>(step) / 4); }

SvgTextures::Source& SvgTextures::source(const std::string& collection, const std::string& name) {
  if (const auto it = sources_.find(std::tie(collection, name)); it != sources_.end()) return it->second;
  Source& s = sources_.try_emplace({collection, name}).first->second;
  const std::string path = artDir_ + "/" + collection + "/" + name + ".svg";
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

SDL_Texture* SvgTextures::texture(const std::string& collection, const std::string& name, float scale,
                                  bool* opaque) {
  Source& s = source(collection, name);
  if (!s.ok) return nullptr;
  // Never more texels than a texture can hold, whatever the zoom.
  const float largest = std::max(s.size.x, s.size.y);
  int step = scaleStep(scale);
  while (step > kMinStep && largest * scaleOfStep(step) > kMaxTextureSide) --step;
  auto it = s.bySteps.find(step);
  if (it == s.bySteps.end()) it = s.bySteps.emplace(step, rasterise(s, collection, name, step)).first;
  if (opaque) *opaque = it->second.opaque;
  return it->second.texture;
}

SvgTextures::Raster SvgTextures::rasterise(Source& s, const std::string& collection, const std::string& name,
                                           int step) {
  const float k = scaleOfStep(step);
  const int w = std::max(1, static_cast<int>(std::ceil(s.size.x * k)));
  const int h = std::max(1, static_cast<int>(std::ceil(s.size.y * k)));
  SDL_RWops* rw = SDL_RWFromConstMem(s.bytes.data(), static_cast<int>(s.bytes.size()));
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!surface) {
    std::fprintf(stderr, "art unreadable: %s/%s (%s)\n", collection.c_str(), name.c_str(), IMG_GetError());
    s.ok = false;
    return {};
  }
  Raster r;
  r.opaque = fullyOpaque(surface);
  r.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (r.texture) {
    SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(r.texture, SDL_ScaleModeLinear);
  }
  return r;
}

}  // namespace zb::sdl
