#include "engine/sdl/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/sdl/PixelBlend.h"
#include "engine/sdl/TextLayout.h"

namespace zb::sdl {

namespace {

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Straight ARGB.
std::uint32_t tintOf(Color c) {
  return std::uint32_t{channel(c.a)} << 24 | std::uint32_t{channel(c.r)} << 16 | std::uint32_t{channel(c.g)} << 8 |
         channel(c.b);
}

// The size of one object unit in output pixels, whatever the rotation.
float unitScale(const Affine2& m) { return std::sqrt(std::abs(m.determinant())); }

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, FontLibrary& fonts, std::string artDir, Shortcuts shortcuts)
    : renderer_(renderer), shortcuts_(shortcuts), art_(renderer, std::move(artDir)), words_(renderer, fonts),
      turned_(renderer) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  // A graphics card turns a copy for nothing; only the software renderer gets our own.
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Renderer::setCanvas(SDL_Surface* pixels) {
  const Uint32 layout = pixels && pixels->format ? pixels->format->format : Uint32{SDL_PIXELFORMAT_UNKNOWN};
  canvas_ = software_ && (layout == SDL_PIXELFORMAT_ARGB8888 || layout == SDL_PIXELFORMAT_RGB888) ? pixels : nullptr;
}

void Renderer::draw(const DrawList& list, const Letterbox& box) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const Rect v = box.viewport();
  const SDL_Rect clip{static_cast<int>(std::floor(v.x)), static_cast<int>(std::floor(v.y)),
                      static_cast<int>(std::ceil(v.w)), static_cast<int>(std::ceil(v.h))};
  SDL_RenderSetClipRect(renderer_, &clip);
  area_ = v;
  const Color c = list.clearColor;
  SDL_SetRenderDrawColor(renderer_, channel(c.r), channel(c.g), channel(c.b), 255);
  // An opaque fill needs no blending, and a blended one costs as much as a whole sprite layer.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer_, &clip);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const Affine2 toOutput = box.canvasToOutput();
  // A clipped command is drawn only inside its window.
  auto seenThrough = [&](const DrawCommand& cmd) {
    return cmd.clipped ? intersection(v, boundsOf(toOutput, cmd.clip)) : v;
  };
  wanted_.clear();
  plans_.assign(list.commands.size(), Plan{});
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    const DrawCommand& cmd = list.commands[i];
    if (cmd.kind != DrawCommand::Kind::Sprite) continue;
    const Rect seen = seenThrough(cmd);
    if (seen.empty()) continue;
    want(cmd.sprite, plans_[i] = plan(cmd.sprite, toOutput, seen));
  }
  art_.prepare(wanted_);
  bool windowed = false;
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    const DrawCommand& cmd = list.commands[i];
    const Rect seen = seenThrough(cmd);
    if (seen.empty()) continue;
    if (cmd.clipped || windowed) {
      const SDL_Rect r{static_cast<int>(std::lround(seen.x)), static_cast<int>(std::lround(seen.y)),
                       static_cast<int>(std::lround(seen.x + seen.w)) - static_cast<int>(std::lround(seen.x)),
                       static_cast<int>(std::lround(seen.y + seen.h)) - static_cast<int>(std::lround(seen.y))};
      SDL_RenderSetClipRect(renderer_, cmd.clipped ? &r : &clip);
      windowed = cmd.clipped;
    }
    if (cmd.kind == DrawCommand::Kind::Sprite)
      drawSprite(cmd.sprite, plans_[i], seen);
    else
      drawText(cmd.text, toOutput);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  words_.endFrame();
  art_.endFrame();
  turned_.endFrame();
}

void Renderer::prefetch(const DrawList& list, const Letterbox& box) {
  const Rect v = box.viewport();
  const Affine2 toOutput = box.canvasToOutput();
  wanted_.clear();
  for (const DrawCommand& cmd : list.commands) {
    const Rect seen = cmd.clipped ? intersection(v, boundsOf(toOutput, cmd.clip)) : v;
    if (cmd.kind == DrawCommand::Kind::Sprite && !seen.empty())
      want(cmd.sprite, plan(cmd.sprite, toOutput, seen, Ahead::Yes));
  }
  art_.prefetch(wanted_);
}

void Renderer::want(const SpriteDraw& s, const Plan& p) {
  switch (p.way) {
    case Plan::Way::Nothing: break;
    case Plan::Way::Copy:
      wanted_.push_back(
          {&s.collection, &s.sprite, p.scale, p.visible, SvgTextures::Use::Fitted, p.width, p.height, p.mirror});
      break;
    case Plan::Way::Turn:
      wanted_.push_back({&s.collection, &s.sprite, p.scale, p.visible, SvgTextures::Use::Turnable});
      break;
    case Plan::Way::Steps: wanted_.push_back({&s.collection, &s.sprite, p.scale, p.visible}); break;
  }
}

Renderer::Plan Renderer::plan(const SpriteDraw& s, const Affine2& canvasToOutput, const Rect& viewport, Ahead ahead) {
  Plan p;
  if (s.color.a <= 0 || s.fill <= 0) return p;
  Vec2 natural;
  if (!art_.naturalSize(s.collection, s.sprite, natural)) return p;
  p.size = {s.size.x > 0 ? s.size.x : natural.x, s.size.y > 0 ? s.size.y : natural.y};
  p.m = canvasToOutput * s.toScreen;
  const Affine2& m = p.m;
  // Rasterise for the larger of the two stretches so neither direction looks soft.
  p.scale = std::max(m.scaleX() * p.size.x / natural.x, m.scaleY() * p.size.y / natural.y);
  p.visible = visiblePart(m, p.size, s.flipX, viewport);
  p.way = Plan::Way::Steps;
  if (shortcuts_ == Shortcuts::Off) return p;
  // Where the picture's right and down directions land in the output, per object unit.
  const Vec2 right{m.a, m.b}, down{-m.c, -m.d};
  const float w = std::abs(right.x) * p.size.x, h = std::abs(down.y) * p.size.y;
  // Off upright by less than a quarter pixel at its corners: upright.
  const bool upright = std::abs(right.y) * p.size.x + std::abs(down.x) * p.size.y < 0.5f;
  const bool partFill = s.fill < 1;
  if (upright && (!partFill || s.fillMode != FillMode::Radial) && w >= 0.5f && h >= 0.5f) {
    // Whole pixels never short of the picture, so pictures that meet edge to edge leave no gap.
    p.width = static_cast<int>(std::ceil(w - 1e-3f));
    p.height = static_cast<int>(std::ceil(h - 1e-3f));
    // Ahead of its first frame a picture has no size to keep yet, so it is copied.
    if (ahead == Ahead::Yes || art_.keepsSize(s.collection, s.sprite, p.width, p.height)) {
      const Vec2 centre = m.origin();
      // Halves round the same way on both sides of 0 (lround's away-from-zero opened a column
      // between tiles scrolled left of the canvas).
      p.x = static_cast<int>(std::floor(centre.x - w / 2 + 0.5f));
      p.y = static_cast<int>(std::floor(centre.y - h / 2 + 0.5f));
      p.mirror = {(right.x < 0) != s.flipX, down.y < 0};
      p.way = Plan::Way::Copy;
    }
    return p;
  }
  if (software_ && !partFill && std::abs(right.x * down.x + right.y * down.y) <=
                                    1e-4f * (right.x * right.x + right.y * right.y + down.x * down.x + down.y * down.y))
    p.way = Plan::Way::Turn;
  return p;
}

void Renderer::drawSprite(const SpriteDraw& s, const Plan& p, const Rect& viewport) {
  switch (p.way) {
    case Plan::Way::Nothing: return;
    case Plan::Way::Copy:
      if (art_.fitted(s.collection, s.sprite, p.width, p.height, p.mirror).texture) return copyFitted(s, p, viewport);
      break;
    case Plan::Way::Turn:
      if (turn(s, p, viewport)) return;
      break;
    case Plan::Way::Steps: break;
  }
  drawSteps(s, p);
}

void Renderer::copyFitted(const SpriteDraw& s, const Plan& p, const Rect& viewport) {
  const SvgTextures::Fitted f = art_.fitted(s.collection, s.sprite, p.width, p.height, p.mirror);
  SDL_Rect from{0, 0, p.width, p.height};
  if (s.fill < 1) {
    // The fill grows from the picture's left (or bottom), wherever that lands on screen.
    const bool fromRight = p.m.a < 0, fromTop = p.m.d > 0;
    if (s.fillMode == FillMode::Horizontal) {
      from.w = static_cast<int>(std::lround(p.width * s.fill));
      if (fromRight) from.x = p.width - from.w;
    } else {
      from.h = static_cast<int>(std::lround(p.height * s.fill));
      if (!fromTop) from.y = p.height - from.h;
    }
    if (from.w <= 0 || from.h <= 0) return;
  }
  const SDL_Rect to{p.x + from.x, p.y + from.y, from.w, from.h};
  const Uint8 alpha = channel(s.color.a);
  if (f.flat && canvas_ && !(f.opaque && alpha == 255)) {
    const std::uint32_t colour = tintedColour(f.colour, tintOf(s.color));
    // Inside the viewport (and a list's window) on whole pixels, as SDL's clip would cut it.
    const int x0 = std::max({to.x, static_cast<int>(std::lround(viewport.x)), 0});
    const int y0 = std::max({to.y, static_cast<int>(std::lround(viewport.y)), 0});
    const int x1 = std::min({to.x + to.w, static_cast<int>(std::lround(viewport.x + viewport.w)), canvas_->w});
    const int y1 = std::min({to.y + to.h, static_cast<int>(std::lround(viewport.y + viewport.h)), canvas_->h});
    if (x1 <= x0 || y1 <= y0) return;
    SDL_RenderFlush(renderer_);  // what SDL has queued lies under it
    if (SDL_MUSTLOCK(canvas_) && SDL_LockSurface(canvas_) != 0) return;
    blendColour(static_cast<std::uint32_t*>(canvas_->pixels), canvas_->pitch / 4, {x0, y0, x1 - x0, y1 - y0}, colour);
    if (SDL_MUSTLOCK(canvas_)) SDL_UnlockSurface(canvas_);
    return;
  }
  if (f.coverage && s.fill >= 1 && tintOf(s.color) == 0xffffffffu) return copyByCoverage(f.texture, *f.coverage, p, viewport);
  // Opaque art drawn at full opacity covers what is under it: a copy looks the same as a blend.
  SDL_SetTextureBlendMode(f.texture, f.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(f.texture, channel(s.color.r), channel(s.color.g), channel(s.color.b));
  SDL_SetTextureAlphaMod(f.texture, alpha);
  SDL_RenderCopy(renderer_, f.texture, &from, &to);
}

void Renderer::copyByCoverage(SDL_Texture* texture, const Coverage& coverage, const Plan& p, const Rect& viewport) {
  const int b = Coverage::kBlock;
  // The part that shows, in the raster's pixels.
  const int x0 = std::max(0, static_cast<int>(std::lround(viewport.x)) - p.x);
  const int y0 = std::max(0, static_cast<int>(std::lround(viewport.y)) - p.y);
  const int x1 = std::min(p.width, static_cast<int>(std::lround(viewport.x + viewport.w)) - p.x);
  const int y1 = std::min(p.height, static_cast<int>(std::lround(viewport.y + viewport.h)) - p.y);
  if (x1 <= x0 || y1 <= y0) return;
  const int c0 = x0 / b, c1 = std::min(coverage.columns - 1, (x1 - 1) / b);
  const int r0 = y0 / b, r1 = std::min(coverage.rows - 1, (y1 - 1) / b);
  // Rows of blocks alike in their runs go as one band: a copy per run of a band.
  auto emit = [&](int top, int end) {
    for (const Run& run : pendingRuns_) {
      if (run.state == Coverage::Clear) continue;
      const int rx0 = std::max(x0, run.from * b), rx1 = std::min(x1, (run.to + 1) * b);
      const int ry0 = std::max(y0, top * b), ry1 = std::min(y1, end * b);
      const SDL_Rect from{rx0, ry0, rx1 - rx0, ry1 - ry0}, to{p.x + rx0, p.y + ry0, rx1 - rx0, ry1 - ry0};
      SDL_SetTextureBlendMode(texture, run.state == Coverage::Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_RenderCopy(renderer_, texture, &from, &to);
    }
  };
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  pendingRuns_.clear();
  int top = r0;
  for (int r = r0; r <= r1; ++r) {
    runs_.clear();
    for (int c = c0; c <= c1; ++c) {
      const Coverage::State state = coverage.at(c, r);
      if (!runs_.empty() && runs_.back().state == state)
        runs_.back().to = c;
      else
        runs_.push_back({c, c, state});
    }
    if (r > r0 && runs_ == pendingRuns_) continue;
    emit(top, r);
    pendingRuns_.swap(runs_);
    top = r;
  }
  emit(top, r1 + 1);
}

bool Renderer::turn(const SpriteDraw& s, const Plan& p, const Rect& viewport) {
  const TurnablePicture* picture = art_.turnable(s.collection, s.sprite, p.scale);
  if (!picture || picture->width() == 0 || picture->height() == 0) return false;
  // The picture's texels (y down from its top left) to the sprite's space (y up, centred).
  const float kx = p.size.x / static_cast<float>(picture->width()), ky = p.size.y / static_cast<float>(picture->height());
  const Affine2 texels = s.flipX ? Affine2{-kx, 0, 0, -ky, p.size.x / 2, p.size.y / 2}
                                 : Affine2{kx, 0, 0, -ky, -p.size.x / 2, p.size.y / 2};
  const int x0 = static_cast<int>(std::floor(viewport.x)), y0 = static_cast<int>(std::floor(viewport.y));
  const PixelBox seen{x0, y0, static_cast<int>(std::ceil(viewport.x + viewport.w)) - x0,
                      static_cast<int>(std::ceil(viewport.y + viewport.h)) - y0};
  return turned_.draw(*picture, p.m * texels, tintOf(s.color), seen, canvas_);
}

void Renderer::drawSteps(const SpriteDraw& s, const Plan& p) {
  art_.pieces(s.collection, s.sprite, p.scale, p.visible, pieces_);
  if (pieces_.empty()) return;
  if (pieces_.size() == 1 && pieces_[0].uv.w >= 1 && pieces_[0].uv.h >= 1 && s.fill >= 1 &&
      copyRotated(pieces_[0].texture, p.m, p.size, s.flipX, s.color))
    return;
  const std::vector<TexturedVertex> triangles = spriteTriangles(p.m, p.size, s.flipX, s.fill, s.fillMode);
  for (const SvgTextures::Piece& piece : pieces_) {
    // Opaque art drawn at full opacity covers what is under it: a copy looks the same as a blend.
    SDL_SetTextureBlendMode(piece.texture,
                            piece.opaque && channel(s.color.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    drawTriangles(piece.texture, cutToPart(triangles, piece.uv), s.color, pieces_.size() > 1 || piece.uv.w < 1 || piece.uv.h < 1);
  }
}

bool Renderer::copyRotated(SDL_Texture* texture, const Affine2& m, Vec2 size, bool flipX, Color color) {
  // Where the picture's right and down directions land in the output.
  Vec2 right{m.a, m.b};
  const Vec2 down{-m.c, -m.d};
  const float dot = right.x * down.x + right.y * down.y;
  if (std::abs(dot) > 1e-4f * (right.x * right.x + right.y * right.y + down.x * down.x + down.y * down.y))
    return false;  // a skew: only triangles draw it
  // Upright art, mirrored or not, keeps the triangles: they put every pixel where they always have.
  if (right.y == 0 && down.x == 0) return false;
  const bool mirrored = right.x * down.y - right.y * down.x < 0;
  if (mirrored) right = {-right.x, -right.y};
  const float w = std::hypot(right.x, right.y) * size.x, h = std::hypot(down.x, down.y) * size.y;
  if (!(w > 0) || !(h > 0)) return false;
  // The software renderer turns a copy through a scratch picture of its full size; one far larger
  // than any screen goes to the triangles, which are cut to what shows.
  const float largest = 16384;
  if (w > largest || h > largest) return false;
  const double angle = std::atan2(right.y, right.x) * 180 / 3.14159265358979323846;
  const Vec2 centre = m.origin();
  const SDL_FRect to{centre.x - w / 2, centre.y - h / 2, w, h};
  // The software renderer smooths a turned copy of a linear texture, where its triangles would
  // take the nearest texel and leave a saw-tooth edge; blending lets that smoothed edge show.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, channel(color.r), channel(color.g), channel(color.b));
  SDL_SetTextureAlphaMod(texture, channel(color.a));
  const bool ok = SDL_RenderCopyExF(renderer_, texture, nullptr, &to, angle, nullptr,
                                    mirrored != flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) == 0;
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return ok;
}

namespace {
int pixelsAt(float size, float k) { return std::max(1, static_cast<int>(std::lround(size * k))); }
}  // namespace

std::vector<PlacedRun> Renderer::placeText(const TextDraw& t, const Affine2& m) {
  const float k = unitScale(m);
  if (!(k > 0)) return {};
  const MeasureText measure = [&](std::string_view text, float size) {
    const Vec2 px = words_.measure(text, pixelsAt(size, k));
    return Vec2{px.x / k, px.y / k};
  };
  return t.box.x > 0 && t.box.y > 0 ? layoutFitted(t.lines, t.size, t.minSize, t.align, t.box, measure)
                                     : layoutText(t.lines, t.size, t.align, t.width, measure);
}

Rect Renderer::textBounds(const TextDraw& t) {
  Rect bounds;
  bool first = true;
  for (const PlacedRun& run : placeText(t, t.toScreen)) {
    const Vec2 far{run.topLeft.x + run.extent.x, run.topLeft.y - run.extent.y};
    for (const Vec2 corner : {run.topLeft, far, Vec2{run.topLeft.x, far.y}, Vec2{far.x, run.topLeft.y}}) {
      const Vec2 p = t.toScreen.apply(corner);
      bounds = first ? Rect{p.x, p.y, 0, 0} : unite(bounds, Rect{p.x, p.y, 0, 0});
      first = false;
    }
  }
  return bounds;
}

void Renderer::drawText(const TextDraw& t, const Affine2& canvasToOutput) {
  const Affine2 m = canvasToOutput * t.toScreen;
  const float k = unitScale(m);
  if (!(k > 0)) return;
  auto pixels = [k](float size) { return pixelsAt(size, k); };
  for (const PlacedRun& run : placeText(t, m)) {
    if (run.color.a <= 0) continue;
    Vec2 px;
    SDL_Texture* texture = words_.texture(run.text, pixels(run.size), run.color, px);
    if (!texture) continue;
    const Vec2 extent{px.x / k, px.y / k};
    const Vec2 centre{run.topLeft.x + extent.x / 2, run.topLeft.y - extent.y / 2};
    // Upright words are rendered at the size they show: a plain copy on whole pixels.
    if (shortcuts_ == Shortcuts::On && std::abs(m.b) <= 1e-4f * k && std::abs(m.c) <= 1e-4f * k && m.a > 0 && m.d < 0) {
      const Vec2 at = m.apply(centre);
      const int w = static_cast<int>(std::lround(px.x)), h = static_cast<int>(std::lround(px.y));
      const SDL_Rect to{static_cast<int>(std::lround(at.x - px.x / 2)), static_cast<int>(std::lround(at.y - px.y / 2)), w, h};
      SDL_SetTextureAlphaMod(texture, channel(run.color.a));
      SDL_RenderCopy(renderer_, texture, nullptr, &to);
      SDL_SetTextureAlphaMod(texture, 255);  // the triangles take their opacity from their corners
      continue;
    }
    // The words are already in the run's colour; only its opacity is left to apply.
    drawTriangles(texture, spriteTriangles(m * Affine2::translation(centre), extent, false, 1, FillMode::Horizontal),
                  Color{1, 1, 1, run.color.a});
  }
}

void Renderer::drawTriangles(SDL_Texture* texture, const std::vector<TexturedVertex>& vertices, Color color,
                             bool tile) {
  if (vertices.empty()) return;
  const SDL_Color tint{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
  // An upright tile lands on whole pixels, so neighbouring tiles meet without a gap or an overlap.
  const bool snap = tile && std::all_of(vertices.begin(), vertices.end(), [&](const TexturedVertex& v) {
    return (v.position.x == vertices[0].position.x || v.position.x == vertices[1].position.x) &&
           (v.position.y == vertices[0].position.y || v.position.y == vertices[2].position.y);
  });
  clipped_.clear();
  for (const TexturedVertex& v : vertices) {
    const Vec2 p = snap ? Vec2{std::floor(v.position.x), std::floor(v.position.y)} : v.position;
    clipped_.push_back({p, v.uv});
  }
  keepWithin(clipped_, area_);
  scratch_.clear();
  for (const TexturedVertex& v : clipped_) scratch_.push_back({{v.position.x, v.position.y}, tint, {v.uv.x, v.uv.y}});
  if (scratch_.empty()) return;
  SDL_RenderGeometry(renderer_, texture, scratch_.data(), static_cast<int>(scratch_.size()), nullptr, 0);
}

}  // namespace zb::sdl
