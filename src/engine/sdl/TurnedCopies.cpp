#include "engine/sdl/TurnedCopies.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace zb::sdl {

namespace {

constexpr std::size_t kKeptBudget = 8u << 20;  // bytes of kept turns
constexpr int kMostKeptSide = 2048;             // a bigger turn is always drawn afresh
constexpr int kScratchGrain = 64;               // scratch sizes grow in these steps

std::int64_t fixed(float v) { return std::llround(static_cast<double>(v) * 65536); }

PixelBox meet(const PixelBox& a, const PixelBox& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

TurnedCopies::TurnedCopies(SDL_Renderer* renderer) : renderer_(renderer) {}

TurnedCopies::~TurnedCopies() {
  for (auto& [key, k] : kept_) SDL_DestroyTexture(k.texture);
  for (Scratch& s : scratch_) SDL_DestroyTexture(s.texture);
}

bool TurnedCopies::draw(const TurnablePicture& picture, const Affine2& toOutput, std::uint32_t tint,
                        const PixelBox& clip, SDL_Surface* canvas) {
  const Key key{&picture, fixed(toOutput.a), fixed(toOutput.b), fixed(toOutput.c), fixed(toOutput.d), tint};
  const int ox = static_cast<int>(std::lround(toOutput.tx)), oy = static_cast<int>(std::lround(toOutput.ty));
  auto it = kept_.find(key);
  if (it == kept_.end() && std::find(drawnLast_.begin(), drawnLast_.end(), key) != drawnLast_.end() &&
      keep(key, picture, toOutput, tint))
    it = kept_.find(key);
  if (it != kept_.end()) {
    it->second.lastFrame = frame_;
    copy(it->second.texture, {0, 0, it->second.box.w, it->second.box.h}, ox + it->second.box.x, oy + it->second.box.y);
    return true;
  }
  if (std::find(drawnNow_.begin(), drawnNow_.end(), key) == drawnNow_.end()) drawnNow_.push_back(key);
  if (canvas) {
    const PixelBox box = meet(meet(turnedBox(picture, toOutput), clip), {0, 0, canvas->w, canvas->h});
    if (box.empty()) return true;
    SDL_RenderFlush(renderer_);  // what SDL has queued lies under it
    if (SDL_MUSTLOCK(canvas) && SDL_LockSurface(canvas) != 0) return false;
    blendTurned(picture, toOutput, tint, box, static_cast<std::uint32_t*>(canvas->pixels), canvas->pitch / 4);
    if (SDL_MUSTLOCK(canvas)) SDL_UnlockSurface(canvas);
    return true;
  }
  const PixelBox box = meet(turnedBox(picture, toOutput), clip);
  if (box.empty()) return true;
  if (nextScratch_ == scratch_.size()) scratch_.push_back({});
  Scratch& s = scratch_[nextScratch_++];
  if (s.width < box.w || s.height < box.h) {
    if (s.texture) SDL_DestroyTexture(s.texture);
    s.width = (std::max(s.width, box.w) + kScratchGrain - 1) / kScratchGrain * kScratchGrain;
    s.height = (std::max(s.height, box.h) + kScratchGrain - 1) / kScratchGrain * kScratchGrain;
    s.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s.width, s.height);
    if (!s.texture) {
      s.width = s.height = 0;
      return false;
    }
    SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
  }
  // Drawn in the scratch texture's own pixels: the box's top left is its texel (0, 0).
  const Affine2 shifted = Affine2::translation({static_cast<float>(-box.x), static_cast<float>(-box.y)}) * toOutput;
  if (!fill(s.texture, picture, shifted, tint, {0, 0, box.w, box.h})) return false;
  copy(s.texture, {0, 0, box.w, box.h}, box.x, box.y);
  return true;
}

bool TurnedCopies::keep(const Key& key, const TurnablePicture& picture, const Affine2& toOutput, std::uint32_t tint) {
  const Affine2 around{toOutput.a, toOutput.b, toOutput.c, toOutput.d, 0, 0};
  const PixelBox box = turnedBox(picture, around);
  if (box.empty() || box.w > kMostKeptSide || box.h > kMostKeptSide) return false;
  const std::size_t bytes = static_cast<std::size_t>(box.w) * box.h * 4;
  // The longest unused go first; those drawn this frame stay.
  while (keptBytes_ + bytes > kKeptBudget && !kept_.empty()) {
    auto oldest = std::min_element(kept_.begin(), kept_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastFrame < b.second.lastFrame; });
    if (oldest->second.lastFrame >= frame_) return false;
    keptBytes_ -= static_cast<std::size_t>(oldest->second.box.w) * oldest->second.box.h * 4;
    SDL_DestroyTexture(oldest->second.texture);
    kept_.erase(oldest);
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, box.w, box.h);
  if (!texture) return false;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const Affine2 shifted = Affine2::translation({static_cast<float>(-box.x), static_cast<float>(-box.y)}) * around;
  if (!fill(texture, picture, shifted, tint, {0, 0, box.w, box.h})) {
    SDL_DestroyTexture(texture);
    return false;
  }
  kept_[key] = {texture, box, frame_};
  keptBytes_ += bytes;
  return true;
}

bool TurnedCopies::fill(SDL_Texture* texture, const TurnablePicture& picture, const Affine2& toOutput,
                        std::uint32_t tint, const PixelBox& box) {
  const SDL_Rect area{box.x, box.y, box.w, box.h};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, &area, &pixels, &pitch) != 0) return false;
  drawTurned(picture, toOutput, tint, box, static_cast<std::uint32_t*>(pixels), pitch / 4);
  SDL_UnlockTexture(texture);
  return true;
}

void TurnedCopies::copy(SDL_Texture* texture, const PixelBox& from, int x, int y) {
  const SDL_Rect source{from.x, from.y, from.w, from.h}, to{x, y, from.w, from.h};
  SDL_RenderCopy(renderer_, texture, &source, &to);
}

void TurnedCopies::endFrame() {
  drawnLast_.swap(drawnNow_);
  drawnNow_.clear();
  nextScratch_ = 0;
  ++frame_;
}

}  // namespace zb::sdl
