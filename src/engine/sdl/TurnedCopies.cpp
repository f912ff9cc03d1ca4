/*
 * Draws a picture turned, scaled or mirrored, trying its ways in a fixed order. draw looks first
 * for a kept texture of the same matrix and tint; then, given a canvas in memory, drawStep may
 * serve a copy at a nearby angle; failing both, the picture is turned afresh, into the canvas or
 * through a scratch texture. endFrame must follow each frame's draws, as the first two ways depend
 * on what the frame before drew. Pictures are known by their address, so they must stay put and
 * unchanged.
 */
#include "engine/sdl/TurnedCopies.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace zb::sdl {

namespace {

constexpr std::size_t kKeptBudget = 8u << 20;  // bytes of kept turns
constexpr int kMostKeptSide = 2048;             // a bigger turn is always drawn afresh
constexpr int kScratchGrain = 64;               // scratch sizes grow in these steps
constexpr float kStepError = 1;                  // output pixels an angle step may put a texel off
constexpr long kStaleFrames = 300;               // an angle step unused this long may go
constexpr double kTurn = 2 * 3.14159265358979323846;

// Rounded to 1/65536, so matrix entries compare as whole numbers: 0.5 gives 32768.
std::int64_t fixed(float v) { return std::llround(static_cast<double>(v) * 65536); }

Vec2 centreOf(const TurnablePicture& picture) {
  return {static_cast<float>(picture.width()) / 2, static_cast<float>(picture.height()) / 2};
}

PixelBox meet(const PixelBox& a, const PixelBox& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

TurnedCopies::TurnedCopies(SDL_Renderer* renderer, std::size_t stepBudget)
    : renderer_(renderer), stepBudget_(stepBudget) {}

// Must run while the renderer lives, since SDL frees a renderer's textures along with it.
TurnedCopies::~TurnedCopies() {
  for (auto& [key, k] : kept_) SDL_DestroyTexture(k.texture);
  for (Scratch& s : scratch_) SDL_DestroyTexture(s.texture);
}

// True when the picture is drawn or none of it shows, false when SDL gives no texture or lock. The
// canvas is taken to have four bytes a pixel.
bool TurnedCopies::draw(const TurnablePicture& picture, const Affine2& toOutput, std::uint32_t tint,
                        const PixelBox& clip, SDL_Surface* canvas) {
  // The translation stays out of the key: a picture that only moves keeps its copy, set down at
  // the nearest whole pixel.
  const Key key{&picture, fixed(toOutput.a), fixed(toOutput.b), fixed(toOutput.c), fixed(toOutput.d), tint};
  const int ox = static_cast<int>(std::lround(toOutput.tx)), oy = static_cast<int>(std::lround(toOutput.ty));
  // Scales in 1/1024: a wheel's scale read back from its turning matrix wavers in the last bits.
  const Family family{&picture, std::llround(std::hypot(toOutput.a, toOutput.b) * 1024.0),
                      std::llround(std::hypot(toOutput.c, toOutput.d) * 1024.0), toOutput.determinant() < 0, tint};
  const double angle = std::atan2(toOutput.b, toOutput.a);
  // Noted whichever way the picture is then drawn, so that drawStep can tell next frame how far it
  // has turned.
  if (std::none_of(turnsNow_.begin(), turnsNow_.end(), [&](const Turn& t) { return t.key == key; }))
    turnsNow_.push_back({family, key, angle});
  auto it = kept_.find(key);
  // Kept only on its second frame in a row with the same key; a picture that changes each frame
  // would fill the budget with copies used once.
  if (it == kept_.end() && std::find(drawnLast_.begin(), drawnLast_.end(), key) != drawnLast_.end() &&
      keep(key, picture, toOutput, tint))
    it = kept_.find(key);
  if (it != kept_.end()) {
    it->second.lastFrame = frame_;
    copy(it->second.texture, {0, 0, it->second.box.w, it->second.box.h}, ox + it->second.box.x, oy + it->second.box.y);
    return true;
  }
  if (std::find(drawnNow_.begin(), drawnNow_.end(), key) == drawnNow_.end()) drawnNow_.push_back(key);
  if (canvas && drawStep(family, angle, picture, toOutput, clip, canvas)) return true;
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
    // Sides only grow, in whole grains: a box 100 wide makes the texture 128 wide, which a later
    // one of 120 fits too.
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

// Blends a copy made at the nearest of a set of evenly spaced angles, so a spinning picture need
// not be turned afresh each frame. On false the canvas is untouched and draw goes on to turn the
// picture itself.
bool TurnedCopies::drawStep(const Family& family, double angle, const TurnablePicture& picture,
                            const Affine2& toOutput, const PixelBox& clip, SDL_Surface* canvas) {
  const Affine2& m = toOutput;
  const float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  auto known = reach_.find(&picture);
  if (known == reach_.end()) known = reach_.emplace(&picture, turningReach(picture)).first;
  const double reach = std::max(sx, sy) * known->second;
  if (!(reach > 0) || reach > kMostKeptSide) return false;
  // A texel r pixels out moves r * step / 2 at most when its angle is rounded to the nearest step.
  const int steps = std::max(8, static_cast<int>(std::ceil(kTurn / 2 * reach / kStepError)));
  // A reach of 100 pixels gives 315 steps of about 0.02 radians; half a step moves the outermost
  // texel 0.997 pixels, within kStepError.
  const double stepAngle = kTurn / steps;
  // Only a picture that turned at least a step since the frame before: a slow turn rounded to
  // steps would stand and jump.
  double nearest = kTurn;
  for (const Turn& last : turnsLast_)
    if (last.family == family) {
      // remainder takes the short way round: 3.1 and -3.1 radians are 0.083 apart, not 6.2.
      const double apart = std::abs(std::remainder(angle - last.angle, kTurn));
      nearest = std::min(nearest, apart);
    }
  // Still at kTurn, nearest means that no turn of this family was noted in the frame before, so
  // there is no speed to judge by.
  if (nearest < stepAngle || nearest == kTurn) return false;
  int step = static_cast<int>(std::lround(angle / stepAngle)) % steps;
  // atan2 gives angles from -pi to pi, so a step can come out negative: with 315 steps, -1 becomes
  // 314.
  if (step < 0) step += steps;
  const StepKey stepKey{family, step};
  auto it = steps_.find(stepKey);
  Step* kept = it != steps_.end() ? &it->second : nullptr;
  if (kept) {
    kept->lastFrame = frame_;
  } else {
    const auto cs = static_cast<float>(std::cos(stepAngle * step)), sn = static_cast<float>(std::sin(stepAngle * step));
    const bool mirrored = std::get<3>(family);
    // Uses the step's angle, not the caller's, as later draws share this copy. Mirroring flips the
    // second axis, which the angle of the first cannot show.
    Affine2 centred{sx * cs, sx * sn, mirrored ? sy * sn : -sy * sn, mirrored ? -sy * cs : sy * cs, 0, 0};
    const Vec2 centre = centreOf(picture);
    centred.tx = -(centred.a * centre.x + centred.c * centre.y);
    centred.ty = -(centred.b * centre.x + centred.d * centre.y);
    kept = makeStep(stepKey, picture, centred, std::get<4>(family));
    if (!kept) return false;
  }
  const Vec2 at = m.apply(centreOf(picture));
  const int ox = static_cast<int>(std::lround(at.x)) + kept->x, oy = static_cast<int>(std::lround(at.y)) + kept->y;
  const int left = std::max(clip.x, 0), right = std::min(clip.x + clip.w, canvas->w);
  const int top = std::max({clip.y, 0, oy});
  const int bottom = std::min({clip.y + clip.h, canvas->h, oy + static_cast<int>(kept->rows.size())});
  // Also the way out for a step with no rows, one whose pixels are all clear.
  if (left >= right || top >= bottom) return true;
  SDL_RenderFlush(renderer_);  // what SDL has queued lies under it
  if (SDL_MUSTLOCK(canvas) && SDL_LockSurface(canvas) != 0) return false;
  auto* pixels = static_cast<std::uint32_t*>(canvas->pixels);
  const int pitch = canvas->pitch / 4;
  for (int y = top; y < bottom; ++y) {
    const Step::Row& row = kept->rows[static_cast<std::size_t>(y - oy)];
    // from and to count from the copy's left edge, to excluded. With ox 10, from 5 and left 20,
    // drawing starts at 20 and skips the row's first 5 pixels.
    const int x0 = std::max(left, ox + row.from), x1 = std::min(right, ox + row.to);
    if (x0 < x1)
      blendPremultiplied(kept->pixels.data() + row.at + (x0 - ox - row.from), x1 - x0,
                         pixels + static_cast<std::ptrdiff_t>(y) * pitch + x0);
  }
  if (SDL_MUSTLOCK(canvas)) SDL_UnlockSurface(canvas);
  return true;
}

// Returns nullptr when the box is empty or too big, or no room can be made. The pointer leads into
// steps_, so it is good only until that entry is erased.
TurnedCopies::Step* TurnedCopies::makeStep(const StepKey& key, const TurnablePicture& picture, const Affine2& centred,
                                           std::uint32_t tint) {
  const PixelBox box = turnedBox(picture, centred);
  if (box.empty() || box.w > kMostKeptSide || box.h > kMostKeptSide) return nullptr;
  // Room for the whole box, though the rows kept are usually less.
  const std::size_t most = static_cast<std::size_t>(box.w) * box.h * 4;
  while (stepBytes_ + most > stepBudget_) {
    auto oldest = std::min_element(steps_.begin(), steps_.end(), [](const auto& a, const auto& b) {
      return a.second.lastFrame < b.second.lastFrame;
    });
    // Steps used within the last kStaleFrames frames are not pushed out; otherwise a wheel needing
    // more steps than fit would remake them on each round.
    if (oldest == steps_.end() || oldest->second.lastFrame > frame_ - kStaleFrames) return nullptr;
    stepBytes_ -= oldest->second.bytes;
    steps_.erase(oldest);
  }
  stepScratch_.assign(static_cast<std::size_t>(box.w) * box.h, 0);
  const Affine2 shifted = Affine2::translation({static_cast<float>(-box.x), static_cast<float>(-box.y)}) * centred;
  drawTurnedPremultiplied(picture, shifted, tint, {0, 0, box.w, box.h}, stepScratch_.data(), box.w);
  Step step;
  step.x = box.x;
  step.lastFrame = frame_;
  // Only from the first pixel that is not clear to the last, row by row.
  int first = box.h, last = -1;
  std::vector<Step::Row> rows(static_cast<std::size_t>(box.h));
  std::size_t count = 0;
  for (int j = 0; j < box.h; ++j) {
    const std::uint32_t* p = stepScratch_.data() + static_cast<std::size_t>(j) * box.w;
    // A clear row ends with from and to both at box.w, an empty span that leaves first and last
    // alone.
    int from = 0, to = box.w;
    while (from < to && p[from] == 0) ++from;
    while (to > from && p[to - 1] == 0) --to;
    rows[static_cast<std::size_t>(j)] = {from, to, count};
    count += static_cast<std::size_t>(to - from);
    if (to > from) first = std::min(first, j), last = j;
  }
  if (last >= first) {
    // Clear rows at the top are dropped, so the copy starts lower: box.y -50 with first 3 gives y
    // -47.
    step.y = box.y + first;
    step.rows.assign(rows.begin() + first, rows.begin() + last + 1);
    step.pixels.reserve(count);
    for (std::size_t j = 0; j < step.rows.size(); ++j) {
      Step::Row& row = step.rows[j];
      const std::uint32_t* p = stepScratch_.data() + static_cast<std::size_t>(first + static_cast<int>(j)) * box.w;
      row.at = step.pixels.size();
      step.pixels.insert(step.pixels.end(), p + row.from, p + row.to);
    }
  }
  step.bytes =
      step.pixels.capacity() * sizeof(std::uint32_t) + step.rows.capacity() * sizeof(Step::Row) + sizeof(Step);
  stepBytes_ += step.bytes;
  return &(steps_[key] = std::move(step));
}

// Turns the picture without its translation, which draw adds when copying; the box's x and y are
// stored as the copy's offset from that point.
bool TurnedCopies::keep(const Key& key, const TurnablePicture& picture, const Affine2& toOutput, std::uint32_t tint) {
  const Affine2 around{toOutput.a, toOutput.b, toOutput.c, toOutput.d, 0, 0};
  const PixelBox box = turnedBox(picture, around);
  if (box.empty() || box.w > kMostKeptSide || box.h > kMostKeptSide) return false;
  // The loop below also ends when nothing is left to drop, so a single turn over the budget can
  // still be kept: 2048 x 2048 takes 16 MiB.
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
  // SDL gives locked pixels for writing only, without their old content, so the whole area has to
  // be written. Both callers pass a box at (0, 0), where the area's first pixel is also the
  // texture's.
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
  // Without this call no turn would count as drawn in the frame before, and each scratch draw
  // would add another texture.
  drawnLast_.swap(drawnNow_);
  drawnNow_.clear();
  turnsLast_.swap(turnsNow_);
  turnsNow_.clear();
  nextScratch_ = 0;
  ++frame_;
}

}  // namespace zb::sdl
