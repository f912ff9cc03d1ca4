#include "engine/sdl/TurnedPixels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zb::sdl {

namespace {

// Mixes two premultiplied pixels, `f` 0..255 parts of 256 of the second; two channels per multiply.
inline std::uint32_t mix(std::uint32_t p, std::uint32_t q, std::uint32_t f) {
  const std::uint32_t g = 256 - f;
  const std::uint32_t rb = (((p & 0x00ff00ff) * g + (q & 0x00ff00ff) * f) >> 8) & 0x00ff00ff;
  const std::uint32_t ag = (((p >> 8) & 0x00ff00ff) * g + ((q >> 8) & 0x00ff00ff) * f) & 0xff00ff00;
  return rb | ag;
}

// 255/a in 16.16, so un-premultiplying is a multiply.
const std::array<std::uint32_t, 256>& reciprocals() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t a = 1; a < 256; ++a) t[a] = ((255u << 16) + a / 2) / a;
    return t;
  }();
  return table;
}

inline std::uint32_t straight(std::uint32_t p, const std::array<std::uint32_t, 256>& inverse) {
  const std::uint32_t a = p >> 24;
  if (a == 255 || a == 0) return a == 0 ? 0 : p;
  const std::uint32_t k = inverse[a];
  auto channel = [&](int shift) { return std::min<std::uint32_t>(255, (((p >> shift) & 255) * k + 0x8000) >> 16); };
  return a << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

inline std::uint32_t tinted(std::uint32_t p, std::uint32_t tint) {
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8)
    out |= ((((p >> shift) & 255) * ((tint >> shift) & 255) + 127) / 255) << shift;
  return out;
}

}  // namespace

TurnablePicture::TurnablePicture(const std::uint32_t* argb, int width, int height, int pitch)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_ + 2) * (height_ + 2), 0) {
  int x0 = width_, y0 = height_, x1 = 0, y1 = 0;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const std::uint32_t p = argb[y * pitch + x];
      const std::uint32_t a = p >> 24;
      if (a == 0) continue;
      auto times = [&](int shift) { return ((((p >> shift) & 255) * a + 127) / 255) << shift; };
      pixels_[(y + 1) * (width_ + 2) + x + 1] = a << 24 | times(16) | times(8) | times(0);
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
    }
  if (x1 > x0 && y1 > y0)
    content_ = {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                static_cast<float>(y1 - y0)};
}

PixelBox turnedBox(const TurnablePicture& picture, const Affine2& toOutput) {
  const Rect c = picture.content();
  if (c.empty()) return {};
  // Each texel reaches half a texel past its edges through the bilinear sampling.
  const Rect reach = boundsOf(toOutput, {c.x - 0.5f, c.y - 0.5f, c.w + 1, c.h + 1});
  if (!std::isfinite(reach.x) || !std::isfinite(reach.y) || !std::isfinite(reach.w) || !std::isfinite(reach.h))
    return {};
  const float x0 = std::floor(reach.x), y0 = std::floor(reach.y);
  const float x1 = std::ceil(reach.x + reach.w), y1 = std::ceil(reach.y + reach.h);
  // Beyond any output this renderer draws: nothing a caller could want.
  if (x1 - x0 > 32768 || y1 - y0 > 32768 || std::abs(x0) > 1e6f || std::abs(y0) > 1e6f) return {};
  return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
}

void drawTurned(const TurnablePicture& picture, const Affine2& toOutput, std::uint32_t tint, const PixelBox& box,
                std::uint32_t* out, int pitch) {
  if (box.empty()) return;
  const int w = picture.width(), h = picture.height();
  const Affine2 back = toOutput.inverse();
  if (toOutput.determinant() == 0 || w == 0 || h == 0) {
    for (int j = 0; j < box.h; ++j) std::fill_n(out + j * pitch, box.w, 0u);
    return;
  }
  const auto& inverse = reciprocals();
  // Sample points in 16.16 texels of the bordered picture: texel k's centre is at k + 1.5 there,
  // and a sample whose left and upper texel is the border or the picture is in reach.
  constexpr double kOne = 65536;
  const std::int32_t stepX = static_cast<std::int32_t>(std::lround(back.a * kOne));
  const std::int32_t stepY = static_cast<std::int32_t>(std::lround(back.b * kOne));
  const std::uint32_t limitX = static_cast<std::uint32_t>(w + 1) << 16, limitY = static_cast<std::uint32_t>(h + 1) << 16;
  const std::uint32_t* texels = picture.bordered();
  const int stride = w + 2;
  const bool plain = tint == 0xffffffffu;
  // Only samples that reach the content are worked out; a thin part turned leaves most of its box clear.
  const Rect c = picture.content();
  const double reachX0 = c.x, reachX1 = c.x + c.w + 1, reachY0 = c.y, reachY1 = c.y + c.h + 1;
  for (int j = 0; j < box.h; ++j) {
    const double px = box.x + 0.5, py = box.y + j + 0.5;
    const double sx = back.a * px + back.c * py + back.tx + 0.5, sy = back.b * px + back.d * py + back.ty + 0.5;
    double first = 0, last = box.w;
    auto within = [&](double s, double step, double lo, double hi) {
      if (step == 0) {
        if (s < lo || s >= hi) last = first;
        return;
      }
      const double a = (lo - s) / step, b = (hi - s) / step;
      first = std::max(first, std::floor(std::min(a, b)) - 1);
      last = std::min(last, std::ceil(std::max(a, b)) + 1);
    };
    within(sx, back.a, reachX0, reachX1);
    within(sy, back.b, reachY0, reachY1);
    const int i0 = static_cast<int>(std::clamp(first, 0.0, static_cast<double>(box.w)));
    const int i1 = std::max(i0, static_cast<int>(std::clamp(last, 0.0, static_cast<double>(box.w))));
    std::uint32_t* row = out + j * pitch;
    std::fill(row, row + i0, 0u);
    std::fill(row + i1, row + box.w, 0u);
    std::int32_t ux = static_cast<std::int32_t>(std::llround((sx + i0 * back.a) * kOne));
    std::int32_t uy = static_cast<std::int32_t>(std::llround((sy + i0 * back.b) * kOne));
    for (int i = i0; i < i1; ++i, ux += stepX, uy += stepY) {
      const std::uint32_t vx = static_cast<std::uint32_t>(ux), vy = static_cast<std::uint32_t>(uy);
      if (vx >= limitX || vy >= limitY) {
        row[i] = 0;
        continue;
      }
      const std::uint32_t* t = texels + (vy >> 16) * stride + (vx >> 16);
      const std::uint32_t p00 = t[0], p10 = t[1], p01 = t[stride], p11 = t[stride + 1];
      std::uint32_t p;
      if (p00 == p10 && p00 == p01 && p00 == p11) {
        p = straight(p00, inverse);  // inside a flat area, or clear around the picture
      } else {
        const std::uint32_t fx = (vx >> 8) & 255, fy = (vy >> 8) & 255;
        p = straight(mix(mix(p00, p10, fx), mix(p01, p11, fx), fy), inverse);
      }
      row[i] = plain ? p : tinted(p, tint);
    }
  }
}

}  // namespace zb::sdl
