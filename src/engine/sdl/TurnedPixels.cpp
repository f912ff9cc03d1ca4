#include "engine/sdl/TurnedPixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zb::sdl {

namespace {

// Mixes two premultiplied pixels, `f` 0..255 parts of 256 of the second; two channels per multiply.
inline std::uint32_t mix(std::uint32_t p, std::uint32_t q, std::uint32_t f) {
  const std::uint32_t g = 256 - f;
  const std::uint32_t rb = (((p & 0x00ff00ff) * g + (q & 0x00ff00ff) * f) >> 8) & 0x00ff00ff;
  const std::uint32_t ag = (((p >> 8) & 0x00ff00ff) * g + ((q >> 8) & 0x00ff00ff) * f) & 0xff00ff00;
  return rb | ag;
}

// The four texels around a sample point mixed by its fractions fx, fy (0..255 parts of 256):
// `t` is the upper left one, `stride` the texels to the one below.
inline std::uint32_t bilinear(const std::uint32_t* t, int stride, std::uint32_t fx, std::uint32_t fy) {
#if defined(__SSE2__)
  // Each texel's channels as 16-bit lanes: the upper pair in one register, the lower in another.
  const __m128i zero = _mm_setzero_si128();
  const __m128i upper = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(t)), zero);
  const __m128i lower = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(t + stride)), zero);
  const __m128i down = _mm_set1_epi16(static_cast<short>(fy)), up = _mm_set1_epi16(static_cast<short>(256 - fy));
  const __m128i column = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(upper, up), _mm_mullo_epi16(lower, down)), 8);
  const short l = static_cast<short>(256 - fx), r = static_cast<short>(fx);
  const __m128i across = _mm_mullo_epi16(column, _mm_set_epi16(r, r, r, r, l, l, l, l));
  const __m128i mixed = _mm_srli_epi16(_mm_add_epi16(across, _mm_srli_si128(across, 8)), 8);
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, mixed)));
#else
  return mix(mix(t[0], t[1], fx), mix(t[stride], t[stride + 1], fx), fy);
#endif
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

namespace {

// The picture sampled at (u, v) in its texel space, premultiplied; clear off the picture.
std::uint32_t sampleAt(const TurnablePicture& picture, float u, float v) {
  const float sx = u + 0.5f, sy = v + 0.5f;  // the bordered picture's texel centres are whole
  const auto w = static_cast<float>(picture.width()), h = static_cast<float>(picture.height());
  if (!(sx >= 0 && sy >= 0 && sx < w + 1 && sy < h + 1)) return 0;
  const int ix = static_cast<int>(sx), iy = static_cast<int>(sy);
  const auto fx = static_cast<std::uint32_t>((sx - static_cast<float>(ix)) * 255.99f);
  const auto fy = static_cast<std::uint32_t>((sy - static_cast<float>(iy)) * 255.99f);
  const int stride = picture.width() + 2;
  return bilinear(picture.bordered() + iy * stride + ix, stride, fx, fy);
}

int largestChannelGap(std::uint32_t p, std::uint32_t q) {
  int most = 0;
  for (int shift = 0; shift < 32; shift += 8)
    most = std::max(most, std::abs(static_cast<int>((p >> shift) & 255) - static_cast<int>((q >> shift) & 255)));
  return most;
}

}  // namespace

float turningReach(const TurnablePicture& picture) {
  const Rect c = picture.content();
  if (c.empty()) return 0;
  // Smaller gaps are an edge's smoothing seen a texel further round its curve.
  constexpr int kShows = 64;
  const float cx = static_cast<float>(picture.width()) / 2, cy = static_cast<float>(picture.height()) / 2;
  float reach = 0;
  const int x0 = static_cast<int>(c.x) - 1, y0 = static_cast<int>(c.y) - 1;
  const int x1 = static_cast<int>(c.x + c.w) + 1, y1 = static_cast<int>(c.y + c.h) + 1;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const float u = static_cast<float>(x) + 0.5f - cx, v = static_cast<float>(y) + 0.5f - cy;
      const float r = std::hypot(u, v);
      // The texel's own corner is as far as it reaches; only those beyond the reach so far matter.
      if (r + 0.71f <= reach) continue;
      const std::uint32_t here = picture.at(x, y);
      const float tu = r > 0 ? -v / r : 1, tv = r > 0 ? u / r : 0;  // one texel along the circle
      const std::uint32_t ahead = sampleAt(picture, cx + u + tu, cy + v + tv);
      const std::uint32_t behind = sampleAt(picture, cx + u - tu, cy + v - tv);
      if (largestChannelGap(here, ahead) > kShows || largestChannelGap(here, behind) > kShows) reach = r + 0.71f;
    }
  return std::max(1.0f, reach + 0.5f);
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

namespace {

// Every output pixel of `box` the picture may reach, sampled: `put(row, i, p)` with p premultiplied
// (clear where the sample misses the picture); `pass(row, i0, i1)` for the runs no sample reaches.
template <typename Put, typename Pass>
void sample(const TurnablePicture& picture, const Affine2& toOutput, const PixelBox& box, Put put, Pass pass) {
  const int w = picture.width(), h = picture.height();
  if (toOutput.determinant() == 0 || w == 0 || h == 0) {
    for (int j = 0; j < box.h; ++j) pass(j, 0, box.w);
    return;
  }
  const Affine2 back = toOutput.inverse();
  // Sample points in 16.16 texels of the bordered picture: texel k's centre is at k + 1.5 there,
  // and a sample whose left and upper texel is the border or the picture is in reach.
  constexpr double kOne = 65536;
  const std::int32_t stepX = static_cast<std::int32_t>(std::lround(back.a * kOne));
  const std::int32_t stepY = static_cast<std::int32_t>(std::lround(back.b * kOne));
  const std::uint32_t limitX = static_cast<std::uint32_t>(w + 1) << 16, limitY = static_cast<std::uint32_t>(h + 1) << 16;
  const std::uint32_t* texels = picture.bordered();
  const int stride = w + 2;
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
    pass(j, 0, i0);
    pass(j, i1, box.w);
    std::int32_t ux = static_cast<std::int32_t>(std::llround((sx + i0 * back.a) * kOne));
    std::int32_t uy = static_cast<std::int32_t>(std::llround((sy + i0 * back.b) * kOne));
    for (int i = i0; i < i1; ++i, ux += stepX, uy += stepY) {
      const std::uint32_t vx = static_cast<std::uint32_t>(ux), vy = static_cast<std::uint32_t>(uy);
      if (vx >= limitX || vy >= limitY) {
        put(j, i, 0u);
        continue;
      }
      const std::uint32_t* t = texels + (vy >> 16) * stride + (vx >> 16);
      std::uint64_t upper, lower;
      std::memcpy(&upper, t, sizeof upper);
      std::memcpy(&lower, t + stride, sizeof lower);
      // Inside a flat area, or clear around the picture, there is nothing to mix.
      const bool flat = upper == lower && static_cast<std::uint32_t>(upper) == static_cast<std::uint32_t>(upper >> 32);
      put(j, i, flat ? t[0] : bilinear(t, stride, (vx >> 8) & 255, (vy >> 8) & 255));
    }
  }
}

// A premultiplied pixel multiplied by a straight tint.
inline std::uint32_t tintedPremultiplied(std::uint32_t p, std::uint32_t tint) {
  const std::uint32_t ta = tint >> 24;
  std::uint32_t out = (((p >> 24) * ta + 127) / 255) << 24;
  for (int shift = 0; shift < 24; shift += 8)
    out |= ((((p >> shift) & 255) * ((tint >> shift) & 255) * ta + 32512) / 65025) << shift;
  return out;
}

// A premultiplied pixel over a straight one: what is under shows through by 255 - a; x / 255 as
// (x + 128) * 257 >> 16.
inline void over(std::uint32_t& d, std::uint32_t p) {
  const std::uint32_t a = p >> 24;
  if (a == 0) return;
  if (a == 255) {
    d = p;
    return;
  }
  const std::uint32_t keep = 255 - a;
  std::uint32_t rb = (d & 0x00ff00ff) * keep + 0x00800080;
  rb = ((rb + ((rb >> 8) & 0x00ff00ff)) >> 8) & 0x00ff00ff;
  std::uint32_t ag = ((d >> 8) & 0x00ff00ff) * keep + 0x00800080;
  ag = (ag + ((ag >> 8) & 0x00ff00ff)) & 0xff00ff00;
  d = p + (rb | ag);
}

}  // namespace

void drawTurned(const TurnablePicture& picture, const Affine2& toOutput, std::uint32_t tint, const PixelBox& box,
                std::uint32_t* out, int pitch) {
  if (box.empty()) return;
  const auto& inverse = reciprocals();
  const bool plain = tint == 0xffffffffu;
  sample(
      picture, toOutput, box,
      [&](int j, int i, std::uint32_t p) { out[j * pitch + i] = straight(plain ? p : tintedPremultiplied(p, tint), inverse); },
      [&](int j, int i0, int i1) { std::fill(out + j * pitch + i0, out + j * pitch + i1, 0u); });
}

void drawTurnedPremultiplied(const TurnablePicture& picture, const Affine2& toOutput, std::uint32_t tint,
                             const PixelBox& box, std::uint32_t* out, int pitch) {
  if (box.empty()) return;
  const bool plain = tint == 0xffffffffu;
  sample(
      picture, toOutput, box,
      [&](int j, int i, std::uint32_t p) { out[j * pitch + i] = plain ? p : tintedPremultiplied(p, tint); },
      [&](int j, int i0, int i1) { std::fill(out + j * pitch + i0, out + j * pitch + i1, 0u); });
}

void blendPremultiplied(const std::uint32_t* pixels, int count, std::uint32_t* canvas) {
  int i = 0;
#if defined(__SSE2__)
  // Four at a time, as `over` does each: runs wholly opaque or wholly clear are the most of a picture.
  const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(static_cast<int>(0xff000000u));
  const __m128i full = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
  auto underShare = [&](__m128i under, __m128i over16) {
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(over16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i x = _mm_add_epi16(_mm_mullo_epi16(under, _mm_sub_epi16(full, a)), half);
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
  };
  for (; i + 4 <= count; i += 4) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
    const __m128i a = _mm_and_si128(p, alpha);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alpha)) == 0xffff) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(canvas + i), p);
      continue;
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xffff) continue;
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(canvas + i));
    const __m128i lo = underShare(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(p, zero));
    const __m128i hi = underShare(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(p, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(canvas + i), _mm_adds_epu8(p, _mm_packus_epi16(lo, hi)));
  }
#endif
  for (; i < count; ++i) over(canvas[i], pixels[i]);
}

void blendTurned(const TurnablePicture& picture, const Affine2& toOutput, std::uint32_t tint, const PixelBox& box,
                 std::uint32_t* canvas, int pitch) {
  if (box.empty()) return;
  const bool plain = tint == 0xffffffffu;
  std::uint32_t* origin = canvas + static_cast<std::ptrdiff_t>(box.y) * pitch + box.x;
  sample(
      picture, toOutput, box,
      [&](int j, int i, std::uint32_t p) { over(origin[j * pitch + i], plain ? p : tintedPremultiplied(p, tint)); },
      [](int, int, int) {});
}

}  // namespace zb::sdl
