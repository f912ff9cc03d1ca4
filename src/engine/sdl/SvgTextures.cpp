/*
 * Turns SVG files into SDL textures, or into pixels in memory for pictures that get turned, and
 * caches them per piece of art. A request loads the art's text once, settles on a quarter-octave
 * scale step or an exact pixel size, and looks in that art's caches. On a miss it describes the
 * work as a job, whose rasterising touches no renderer and so can run on helper threads. The
 * finished surface always comes back to the calling thread, which makes the texture and frees the
 * surface. Closing each frame moves the counter on which eviction and the release of unused art
 * depend.
 */
#include "engine/sdl/SvgTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

namespace zb::sdl {

namespace {

constexpr int kMinStep = -16;  // 1/16 of the art's size
constexpr int kMaxStep = 12;   // 8 times
// Together with the steps this bounds memory: stepFor lowers the step until the art's longer side
// is within it.
constexpr int kMaxTextureSide = 4096;
constexpr int kTileSide = 512;
constexpr std::size_t kMostHelpers = 4;  // threads rasterising at once
constexpr std::size_t kMostAhead = 8;    // threads rasterising art asked for ahead
constexpr int kWholeSide = 2560;  // the widest art of the world at its own size stays whole
constexpr int kMostTurnedSide = 1024;  // bigger art is turned by the renderer, not in memory
// A soft limit: keepFitted goes past it when all the sizes held were drawn in the current frame.
constexpr std::size_t kFittedPerArt = 6;

// The next attribute `name` in the tag text from `from` on: where its name starts and where its
// value's opening and closing quotes are. False when there is no more, or its value never closes.
bool nextAttribute(const std::string& tag, const std::string& name, std::size_t from, std::size_t& at,
                   std::size_t& open, std::size_t& close) {
  for (at = tag.find(name, from); at != std::string::npos; at = tag.find(name, at + 1)) {
    // The character before must be a space, or "width" would also match inside "stroke-width".
    const bool wordStart = at == 0 || std::isspace(static_cast<unsigned char>(tag[at - 1]));
    std::size_t p = at + name.size();
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (!wordStart || p >= tag.size() || tag[p] != '=') continue;
    ++p;
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
    open = p;
    close = tag.find(tag[p], p + 1);
    // With no closing quote the whole search ends here, as the rest of the tag cannot be split
    // reliably.
    return close != std::string::npos;
  }
  return false;
}

// The value of attribute `name` inside the tag text, or "".
std::string attribute(const std::string& tag, const std::string& name) {
  // These are left unset because they are read only when the search succeeded, which sets all
  // three.
  std::size_t at, open, close;
  return nextAttribute(tag, name, 0, at, open, close) ? tag.substr(open + 1, close - open - 1) : "";
}

// A length in pixels: a plain number or one in "px"; percentages and other units do not count.
bool pixels(const std::string& text, float& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  const std::string unit(end);
  // "12px" leaves "px" after the number and passes; "50%" leaves "%" and is refused. Writing !(v >
  // 0) also refuses NaN, which v <= 0 would let through.
  if (end == text.c_str() || !(unit.empty() || unit == "px") || !(v > 0) || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// Where the root <svg ...> tag starts ('<') and ends ('>').
bool rootTag(const std::string& svg, std::size_t& open, std::size_t& close) {
  // A space or '>' must follow the name, so a longer tag name that merely begins with "<svg" is
  // passed over.
  open = svg.find("<svg");
  while (open != std::string::npos && open + 4 < svg.size() &&
         !std::isspace(static_cast<unsigned char>(svg[open + 4])) && svg[open + 4] != '>')
    open = svg.find("<svg", open + 1);
  if (open == std::string::npos) return false;
  close = svg.find('>', open);
  return close != std::string::npos;
}

// The tag text with attribute `name` (and its value) taken out.
std::string withoutAttribute(std::string tag, const std::string& name) {
  std::size_t from = 0, at, open, close;
  // Loops until nothing is found, so a repeated attribute goes too and cannot clash with the one
  // svgPart writes in its place.
  while (nextAttribute(tag, name, from, at, open, close)) {
    tag.erase(at, close + 1 - at);
    from = at > 0 ? at : 1;  // on from where the cut was
  }
  return tag;
}

// True when no texel of the surface lets anything through.
bool fullyOpaque(SDL_Surface* surface) {
  const SDL_PixelFormat* f = surface->format;
  // Without an alpha channel there is nothing to look at. Below, a surface that cannot be read
  // counts as not opaque, so it is never wrongly taken as opaque.
  if (!f->Amask) return true;
  if (f->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < surface->h && opaque; ++y) {
    // The pitch is in bytes and may be more than the width times four, so rows are stepped in
    // bytes before the cast.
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

// True when every texel of a 32-bit surface is the same; `colour` is it.
bool oneColour(SDL_Surface* surface, Uint32& colour) {
  // Empty surfaces are turned away first because the texel at 0, 0 is read as the colour to
  // compare with.
  if (surface->format->BytesPerPixel != 4 || surface->w < 1 || surface->h < 1 || SDL_LockSurface(surface) != 0)
    return false;
  auto row = [&](int y) { return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch); };
  colour = row(0)[0];
  bool same = true;
  for (int y = 0; y < surface->h && same; ++y)
    same = std::all_of(row(y), row(y) + surface->w, [&](Uint32 p) { return p == colour; });
  SDL_UnlockSurface(surface);
  return same;
}

// Pictures smaller than this are blended whole: per block copies would cost more than they save.
constexpr int kLeastCoveredArea = 256 * 256;

// Mirrors 32-bit pixels in place.
void mirrorPixels(SDL_Surface* surface, bool leftRight, bool upsideDown) {
  if ((!leftRight && !upsideDown) || surface->format->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) return;
  auto row = [&](int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch); };
  if (leftRight)
    for (int y = 0; y < surface->h; ++y) std::reverse(row(y), row(y) + surface->w);
  // Only half the rows are walked, as each swap settles two. With 5 rows, 0 trades with 4 and 1
  // with 3, and the middle row stays.
  if (upsideDown)
    for (int y = 0; y < surface->h / 2; ++y) std::swap_ranges(row(y), row(y) + surface->w, row(surface->h - 1 - y));
  SDL_UnlockSurface(surface);
}

}  // namespace

// Sorts a picture's square blocks into clear, opaque and mixed by their alpha. The pitch here
// counts pixels, not bytes, so callers divide a surface's pitch by 4. Block counts round up, and a
// block cut short by the right or bottom edge is judged by the texels it has. A picture without
// area gives an empty result.
Coverage coverageOf(const std::uint32_t* argb, int width, int height, int pitch) {
  Coverage c;
  if (width < 1 || height < 1) return c;
  const int b = Coverage::kBlock;
  c.columns = (width + b - 1) / b;
  c.rows = (height + b - 1) / b;
  c.blocks.assign(static_cast<std::size_t>(c.columns) * c.rows, Coverage::Clear);
  // Seen so far in each block: 1 some clear texel, 2 some opaque, 4 something between.
  std::vector<std::uint8_t> seen(c.blocks.size(), 0);
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = argb + static_cast<std::ptrdiff_t>(y) * pitch;
    std::uint8_t* marks = &seen[static_cast<std::size_t>(y / b) * c.columns];
    for (int x = 0; x < width; ++x) {
      const std::uint32_t a = row[x] >> 24;
      // The marks add up as bits: a block with clear and opaque texels ends as 1 | 2 = 3. Only
      // exactly 1 or exactly 2 is pure below, so 3 and anything with the 4 bit become Mixed.
      marks[x / b] |= a == 0 ? 1 : a == 255 ? 2 : 4;
    }
  }
  for (std::size_t i = 0; i < seen.size(); ++i)
    c.blocks[i] = seen[i] == 1 ? Coverage::Clear : seen[i] == 2 ? Coverage::Opaque : Coverage::Mixed;
  return c;
}

// The picture's box in its own units. Without a usable viewBox it starts at 0, 0 and has the
// document's size, which is how an SVG lacking one is laid out.
bool svgViewBox(const std::string& svg, Rect& box) {
  std::size_t open = 0, close = 0;
  if (!rootTag(svg, open, close)) return false;
  // Skips the four characters of "<svg" and stops before '>', leaving just the attributes.
  std::istringstream text(attribute(svg.substr(open + 4, close - open - 4), "viewBox"));
  float x = 0, y = 0, w = 0, h = 0;
  if (text >> x >> y >> w >> h && w > 0 && h > 0) {
    box = {x, y, w, h};
    return true;
  }
  Vec2 size;
  if (!svgDocumentSize(svg, size)) return false;
  box = {0, 0, size.x, size.y};
  return true;
}

// Makes a document that shows one part of the picture by rewriting only the root tag. The part is
// given in fractions: with a viewBox of "0 0 200 100", the part {0.5, 0, 0.5, 1} yields "100 0 100
// 100". Text without a root tag or a size comes back unchanged.
std::string svgPart(const std::string& svg, const Rect& part, int width, int height) {
  std::size_t open = 0, close = 0;
  Rect box;
  if (!rootTag(svg, open, close) || !svgViewBox(svg, box)) return svg;
  std::string tag = svg.substr(open + 4, close - open - 4);
  // The slash of a self-closing tag is set aside so the new attributes land before it, and is put
  // back at the end.
  const bool selfClosing = !tag.empty() && tag.back() == '/';
  if (selfClosing) tag.pop_back();
  for (const char* name : {"width", "height", "viewBox", "preserveAspectRatio"}) tag = withoutAttribute(tag, name);
  // Nine significant digits carry a float over exactly, so neighbouring tiles agree on their
  // common edge as closely as the sums allow. The longest possible text fits the buffer.
  char view[200];
  std::snprintf(view, sizeof view, " width=\"%d\" height=\"%d\" viewBox=\"%.9g %.9g %.9g %.9g\" preserveAspectRatio=\"none\"",
                width, height, box.x + part.x * box.w, box.y + part.y * box.h, part.w * box.w, part.h * box.h);
  return svg.substr(0, open + 4) + tag + view + (selfClosing ? "/" : "") + svg.substr(close);
}

// Width and height count only as a pair: with width="100%" the size comes from the viewBox, even
// if the height is in pixels.
bool svgDocumentSize(const std::string& svg, Vec2& size) {
  std::size_t open = 0, close = 0;
  if (!rootTag(svg, open, close)) return false;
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

// The clamp gives ahead_ between 1 and 8 threads, one fewer than the cores: 4 cores give 3. A core
// count of 0, meaning unknown, gives 1.
SvgTextures::SvgTextures(SDL_Renderer* renderer, std::string artDir)
    : renderer_(renderer),
      artDir_(std::move(artDir)),
      ahead_(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, kMostAhead + 1) - 1,
             [](const Job& j) { return rasterise(*j.source, j.order); }) {}

// Work ahead is stopped first, since its jobs point into sources_. Surfaces it finished but nobody
// collected have no other owner and are freed here. The renderer must still exist at this point,
// because destroying it frees its textures as well.
SvgTextures::~SvgTextures() {
  ahead_.stop();
  for (auto& [job, done] : ahead_.takeMade())
    if (done.surface) SDL_FreeSurface(done.surface);
  for (auto& [key, s] : sources_) {
    for (auto& [key, r] : s.tiles)
      if (r.texture) SDL_DestroyTexture(r.texture);
    // No null test is needed, as keepFitted never stores an entry without a texture.
    for (auto& [key, f] : s.fitted) SDL_DestroyTexture(f.raster.texture);
  }
}

// Four steps make a doubling, rounded up so that art is normally shrunk rather than enlarged:
// scale 1.5 gives log2 * 4 = 2.34, so step 3, about 1.68 times. The small amount taken off keeps a
// scale a hair above a step from jumping to the next. Zero, negative, NaN and infinite scales give
// step 0, the art's own size.
int SvgTextures::scaleStep(float scale) {
  if (!(scale > 0) || !std::isfinite(scale)) return 0;
  return std::clamp(static_cast<int>(std::ceil(std::log2(scale) * 4 - 1e-4)), kMinStep, kMaxStep);
}

float SvgTextures::scaleOfStep(int step) { return std::exp2(static_cast<float>(step) / 4); }

// Finds or loads a piece of art and marks it used in this frame. The entry is stored even when
// loading fails, so a missing file is read and reported once. Jobs and the lists of drawn art keep
// its address, so entries of sources_ must not be moved or erased while those are in use.
SvgTextures::Source& SvgTextures::source(const std::string& collection, const std::string& name) {
  if (const auto it = sources_.find(std::tie(collection, name)); it != sources_.end()) {
    it->second.lastUsed = frame_;
    return it->second;
  }
  const auto made = sources_.try_emplace({collection, name}).first;
  Source& s = made->second;
  // Points at the map's own key, so keepDone can name the art later when it has only a job.
  s.collection = &std::get<0>(made->first);
  s.name = &std::get<1>(made->first);
  s.lastUsed = frame_;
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

// Art 3000 units long asked for at twice its size starts at step 4, 6000 texels, and comes down to
// step 1, about 3568; step 2 would still be 4243.
int SvgTextures::stepFor(const Source& s, float scale) {
  // Never more texels than a texture can hold, whatever the zoom.
  const float largest = std::max(s.size.x, s.size.y);
  int step = scaleStep(scale);
  while (step > kMinStep && largest * scaleOfStep(step) > kMaxTextureSide) --step;
  return step;
}

// For 3000 by 1000 at step 0 this gives 6 columns and 2 rows of 512, the last column 440 wide and
// the last row 488 high. One side over kWholeSide is enough to cut both.
SvgTextures::Grid SvgTextures::gridOf(const Source& s, int step) {
  const float k = scaleOfStep(step);
  Grid g;
  g.width = std::max(1, static_cast<int>(std::ceil(s.size.x * k)));
  g.height = std::max(1, static_cast<int>(std::ceil(s.size.y * k)));
  // Art that fits in one tile comfortably stays whole.
  const bool whole = g.width <= kWholeSide && g.height <= kWholeSide;
  g.columns = whole ? 1 : (g.width + kTileSide - 1) / kTileSide;
  g.rows = whole ? 1 : (g.height + kTileSide - 1) / kTileSide;
  return g;
}

// A cell as fractions of the picture. The last column and row are cut off at the picture's edge,
// so together the cells cover it exactly once.
Rect SvgTextures::Grid::part(int column, int row) const {
  const int tw = columns == 1 ? width : kTileSide, th = rows == 1 ? height : kTileSide;
  const int x0 = column * tw, y0 = row * th;
  const int x1 = std::min(width, x0 + tw), y1 = std::min(height, y0 + th);
  return {static_cast<float>(x0) / width, static_cast<float>(y0) / height, static_cast<float>(x1 - x0) / width,
          static_cast<float>(y1 - y0) / height};
}

// Calls `each` for the cells that `visible`, in fractions of the picture, touches, row by row.
// With a width of 3000 a cell is 0.171 wide, so 0.2 to 0.5 crosses columns 1 and 2. Ending exactly
// on a cell's border takes in the next cell too. A negative or NaN width or height calls nothing.
template <typename Each>
void SvgTextures::Grid::forEachCrossing(const Rect& visible, Each each) const {
  if (!(visible.w >= 0) || !(visible.h >= 0) || visible.x > 1 || visible.y > 1 || visible.x + visible.w < 0 ||
      visible.y + visible.h < 0)
    return;
  // Cells as the grid cuts them, in parts of the picture: all but the last are a whole tile.
  const float cw = columns == 1 ? 1.0f : static_cast<float>(kTileSide) / width;
  const float ch = rows == 1 ? 1.0f : static_cast<float>(kTileSide) / height;
  const auto cell = [](float at, float side, int count) {
    // The clamp matters at the far edge: with a width of 3072, position 1 divides to cell 6 while
    // the last one is 5.
    return std::clamp(static_cast<int>(std::floor(at / side)), 0, count - 1);
  };
  const int c0 = cell(visible.x, cw, columns), c1 = cell(visible.x + visible.w, cw, columns);
  const int r0 = cell(visible.y, ch, rows), r1 = cell(visible.y + visible.h, ch, rows);
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) each(c, r);
}

// Makes missing tiles on the spot, so a caller wanting no delay calls prepare or prefetch
// beforehand. Art that could not be loaded leaves `out` empty.
void SvgTextures::pieces(const std::string& collection, const std::string& name, float scale, const Rect& visible,
                         std::vector<Piece>& out) {
  out.clear();
  Source& s = source(collection, name);
  if (!s.ok) return;
  const int step = stepFor(s, scale);
  const Grid grid = gridOf(s, step);
  grid.forEachCrossing(visible, [&](int c, int r) {
    // keep clears this flag when a tile cannot be rasterised, so the remaining tiles are not tried
    // and the failure is reported once.
    if (!s.ok) return;
    const std::tuple<int, int, int> key{step, c, r};
    auto it = s.tiles.find(key);
    if (it == s.tiles.end()) {
      Job job;
      job.source = &s;
      job.tile = key;
      job.order = tileOrder(grid, c, r);
      it = s.tiles.emplace(key, keep(s, collection, name, makeNow(job))).first;
    }
    // A tile whose texture could not be made is cached all the same, so it is skipped here and not
    // rasterised again on each draw.
    if (it->second.texture) out.push_back({it->second.texture, it->second.opaque, grid.part(c, r)});
  });
}

// Gives a raster of exactly the asked size, made now if needed. The texture and coverage pointers
// belong to the cached entry and end with it, so they should not be held across frames.
SvgTextures::Fitted SvgTextures::fitted(const std::string& collection, const std::string& name, int width,
                                         int height, Mirror mirror) {
  Source& s = source(collection, name);
  if (!s.ok || !fits(width, height)) return {};
  const FittedKey key{width, height, mirror};
  auto it = s.fitted.find(key);
  if (it == s.fitted.end()) {
    Job job;
    job.source = &s;
    job.use = Use::Fitted;
    job.fittedKey = key;
    job.order.width = width;
    job.order.height = height;
    job.order.mirror = mirror;
    keepFitted(s, key, keep(s, collection, name, makeNow(job)));
    it = s.fitted.find(key);
    if (it == s.fitted.end()) return {};
  }
  // Marks the entry as drawn in this frame, which shields it from the eviction in keepFitted.
  it->second.lastFrame = frame_;
  const Raster& r = it->second.raster;
  return {r.texture, r.opaque, r.flat, r.colour, r.coverage.get()};
}

// Takes over the raster's texture and evicts at most one other size. The new entry carries the
// current frame, so it can never be the one thrown out.
void SvgTextures::keepFitted(Source& s, const FittedKey& key, Raster raster) {
  if (!raster.texture) return;
  if (const auto made = s.fitted.find(key); made != s.fitted.end()) letGo(made->second.raster);
  s.fitted[key] = {raster, frame_};
  if (s.fitted.size() <= kFittedPerArt) return;
  auto oldest = std::min_element(s.fitted.begin(), s.fitted.end(),
                                 [](const auto& a, const auto& b) { return a.second.lastFrame < b.second.lastFrame; });
  // Sizes drawn this very frame stay, however many there are.
  if (oldest->second.lastFrame >= frame_) return;
  letGo(oldest->second.raster);
  s.fitted.erase(oldest);
}

void SvgTextures::letGo(Raster& raster) {
  if (raster.texture) SDL_DestroyTexture(raster.texture);
  raster.texture = nullptr;
  keptBytes_ -= raster.bytes;
  // Zeroed so that a second call on the same raster takes nothing more off the total.
  raster.bytes = 0;
}

// Drops the textures of art that source() has not been asked for lately. The SVG text stays, so
// tiles can be made again without reading the file; turnable pictures stay too.
void SvgTextures::letGoOfUnused() {
  for (auto& [key, s] : sources_) {
    if (frame_ - s.lastUsed < kUnusedFrames) continue;
    for (auto& [at, tile] : s.tiles) letGo(tile);
    for (auto& [size, f] : s.fitted) letGo(f.raster);
    s.tiles.clear();
    s.fitted.clear();
  }
}

// Returns a picture owned by the cache, or null when the art failed to load or is over
// kMostTurnedSide at this step. The size is checked before any rasterising is done.
const TurnablePicture* SvgTextures::turnable(const std::string& collection, const std::string& name, float scale) {
  Source& s = source(collection, name);
  if (!s.ok) return nullptr;
  const int step = stepFor(s, scale);
  if (const auto it = s.turnable.find(step); it != s.turnable.end()) return &it->second;
  Job job;
  job.source = &s;
  job.use = Use::Turnable;
  job.tile = {step, 0, 0};
  job.order = turnableOrder(s, step);
  if (job.order.width > kMostTurnedSide || job.order.height > kMostTurnedSide) return nullptr;
  keepTurnable(s, collection, name, step, makeNow(job));
  const auto it = s.turnable.find(step);
  return it != s.turnable.end() ? &it->second : nullptr;
}

// Owns the surface and frees it. Its pixels may be read only between lock and unlock, so the
// picture is built there; if the lock fails nothing is stored and turnable returns null.
void SvgTextures::keepTurnable(Source& s, const std::string& collection, const std::string& name, int step,
                               const Rasterised& done) {
  if (!done.surface) {
    std::fprintf(stderr, "art unreadable: %s/%s (%s)\n", collection.c_str(), name.c_str(), done.error.c_str());
    s.ok = false;
    return;
  }
  if (SDL_LockSurface(done.surface) == 0) {
    s.turnable.try_emplace(step, static_cast<const std::uint32_t*>(done.surface->pixels), done.surface->w,
                           done.surface->h, done.surface->pitch / 4);
    SDL_UnlockSurface(done.surface);
  }
  SDL_FreeSurface(done.surface);
}

// Notes the size for this frame and tells whether it is steady enough for a raster of its own. Art
// drawn at 100 by 50 last frame and 101 by 50 now gets false, so a running zoom does not make a
// new raster each frame; drawn at 101 again next frame it gets true. Art not drawn last frame gets
// true at once.
bool SvgTextures::keepsSize(const std::string& collection, const std::string& name, int width, int height) {
  Source& s = source(collection, name);
  if (!s.ok) return false;
  const std::pair<int, int> size{width, height};
  // An empty list means this is the art's first size in the frame, so it enters drawnThisFrame_
  // only once.
  if (s.drawnNow.empty()) drawnThisFrame_.push_back(&s);
  if (std::find(s.drawnNow.begin(), s.drawnNow.end(), size) == s.drawnNow.end()) s.drawnNow.push_back(size);
  return s.drawnLast.empty() || std::find(s.drawnLast.begin(), s.drawnLast.end(), size) != s.drawnLast.end() ||
         std::any_of(s.fitted.begin(), s.fitted.end(),
                     [&](const auto& f) { return f.first.width == width && f.first.height == height; });
}

void SvgTextures::endFrame() {
  // Old lists are cleared before the swap, so art drawn last frame but not in this one counts as
  // new when it returns.
  for (Source* s : drawnLastFrame_) s->drawnLast.clear();
  for (Source* s : drawnThisFrame_) {
    s->drawnLast.swap(s->drawnNow);
    s->drawnNow.clear();
  }
  drawnLastFrame_.swap(drawnThisFrame_);
  drawnThisFrame_.clear();
  // Must come before the counter moves: keepFitted may evict, and sizes drawn in this frame are
  // protected only while frame_ still equals their mark.
  keepMadeAhead();
  ++frame_;
  // Once a second of frames is often enough to look.
  if (frame_ % 60 == 0) letGoOfUnused();
}

// The order is left out because it follows from the other fields. Comparing the use keeps a whole
// tile apart from a turnable picture, as both can carry {step, 0, 0}.
bool SvgTextures::Job::operator==(const Job& other) const {
  return source == other.source && use == other.use && tile == other.tile && fittedKey == other.fittedKey;
}

// Turns wishes into jobs for what is not cached, each once. It goes through source(), so files are
// read on the calling thread and the art counts as used.
void SvgTextures::jobsFor(const std::vector<Wanted>& wanted, std::vector<Job>& jobs) {
  auto add = [&](Job job) {
    if (std::find(jobs.begin(), jobs.end(), job) == jobs.end()) jobs.push_back(job);
  };
  for (const Wanted& w : wanted) {
    Source& s = source(*w.collection, *w.name);
    if (!s.ok) continue;
    const int step = stepFor(s, w.scale);
    Job job;
    job.source = &s;
    job.use = w.use;
    switch (w.use) {
      case Use::Steps: {
        const Grid grid = gridOf(s, step);
        grid.forEachCrossing(w.visible, [&](int c, int r) {
          job.tile = {step, c, r};
          job.order = tileOrder(grid, c, r);
          if (!s.tiles.contains(job.tile)) add(job);
        });
        break;
      }
      case Use::Fitted: {
        job.fittedKey = {w.width, w.height, w.mirror};
        if (!fits(w.width, w.height) || s.fitted.contains(job.fittedKey)) break;
        job.order.width = w.width;
        job.order.height = w.height;
        job.order.mirror = w.mirror;
        add(job);
        break;
      }
      case Use::Turnable: {
        job.order = turnableOrder(s, step);
        job.tile = {step, 0, 0};
        if (job.order.width <= kMostTurnedSide && job.order.height <= kMostTurnedSide && !s.turnable.contains(step))
          add(job);
        break;
      }
    }
  }
  // The biggest first, so the last one to finish is a small one.
  auto area = [](const Job& j) { return static_cast<long>(j.order.width) * j.order.height; };
  std::stable_sort(jobs.begin(), jobs.end(), [&](const Job& a, const Job& b) { return area(a) > area(b); });
}

bool SvgTextures::kept(const Job& j) {
  const Source& s = *j.source;
  switch (j.use) {
    case Use::Steps: return s.tiles.contains(j.tile);
    case Use::Fitted: return s.fitted.contains(j.fittedKey);
    case Use::Turnable: return s.turnable.contains(std::get<0>(j.tile));
  }
  return false;
}

// Every path takes the surface, so callers must not touch it afterwards.
void SvgTextures::keepDone(const Job& j, const Rasterised& done) {
  Source& s = *j.source;
  // Unreadable art has been reported at another size already.
  if (!s.ok || kept(j)) {
    if (done.surface) SDL_FreeSurface(done.surface);
    return;
  }
  switch (j.use) {
    case Use::Steps: s.tiles.emplace(j.tile, keep(s, *s.collection, *s.name, done)); break;
    case Use::Fitted: keepFitted(s, j.fittedKey, keep(s, *s.collection, *s.name, done)); break;
    case Use::Turnable: keepTurnable(s, *s.collection, *s.name, std::get<0>(j.tile), done); break;
  }
}

// Takes the result from ahead_ if the job is claimed there, and otherwise rasterises on this
// thread.
SvgTextures::Rasterised SvgTextures::makeNow(const Job& j) {
  return ahead_.claim(j) ? ahead_.take(j) : rasterise(*j.source, j.order);
}

// Returns once everything wanted has been tried, so drawing right after finds it cached.
void SvgTextures::prepare(const std::vector<Wanted>& wanted) {
  std::vector<Job> jobs;
  jobsFor(wanted, jobs);
  // What is being made ahead is waited for, not made a second time.
  std::vector<Job> ahead;
  std::erase_if(jobs, [&](const Job& j) {
    if (!ahead_.claim(j)) return false;
    ahead.push_back(j);
    return true;
  });
  std::vector<Rasterised> done(jobs.size());
  if (!jobs.empty()) {
    // A few helpers rasterise; this thread turns each finished surface into its texture at once,
    // so no more than a few big surfaces are held at a time.
    std::atomic<std::size_t> next{0};
    std::mutex lock;
    std::condition_variable finished;
    std::vector<std::size_t> ready;
    auto work = [&] {
      for (std::size_t i = next++; i < jobs.size(); i = next++) {
        // Written without the lock: the counter gives each index to one thread, and adding it to
        // `ready` under the lock makes the result visible to the main thread.
        done[i] = rasterise(*jobs[i].source, jobs[i].order);
        const std::lock_guard<std::mutex> hold(lock);
        ready.push_back(i);
        finished.notify_one();
      }
    };
    // The count of cores may be reported as 0; without the 1 no helper would start and the wait
    // below would never end.
    const std::size_t helpers =
        std::min<std::size_t>({jobs.size(), kMostHelpers, std::max(1u, std::thread::hardware_concurrency())});
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    for (std::size_t kept = 0; kept < jobs.size();) {
      std::vector<std::size_t> batch;
      {
        std::unique_lock<std::mutex> hold(lock);
        finished.wait(hold, [&] { return !ready.empty(); });
        // Taking the batch and dropping the lock lets helpers report while textures are made,
        // which SDL wants done on the renderer's own thread.
        batch.swap(ready);
      }
      for (std::size_t i : batch) {
        ++kept;
        keepDone(jobs[i], done[i]);
      }
    }
    // The helpers use this function's locals by reference, so they must be gone before it returns.
    for (std::thread& t : threads) t.join();
  }
  // Left until last so the work ahead could go on during the jobs above.
  for (const Job& j : ahead) keepDone(j, ahead_.take(j));
  keepMadeAhead();
}

void SvgTextures::prefetch(const std::vector<Wanted>& wanted) {
  std::vector<Job> jobs;
  jobsFor(wanted, jobs);
  std::erase_if(jobs, [&](const Job& j) { return ahead_.has(j); });
  ahead_.start(std::move(jobs));
}

void SvgTextures::keepMadeAhead() {
  for (const auto& [job, done] : ahead_.takeMade()) keepDone(job, done);
}

SvgTextures::Order SvgTextures::tileOrder(const Grid& grid, int column, int row) {
  Order o;
  o.part = grid.part(column, row);
  // Rounded, not cut off: a fraction such as 512/3000 multiplied back can fall just short of 512
  // and would lose a texel.
  o.width = std::max(1, static_cast<int>(std::lround(o.part.w * grid.width)));
  o.height = std::max(1, static_cast<int>(std::lround(o.part.h * grid.height)));
  return o;
}

SvgTextures::Order SvgTextures::turnableOrder(const Source& s, int step) {
  const Grid grid = gridOf(s, step);
  Order o;
  o.width = grid.width;
  o.height = grid.height;
  o.inMemory = true;
  return o;
}

bool SvgTextures::fits(int width, int height) {
  return width >= 1 && height >= 1 && width <= kWholeSide && height <= kWholeSide;
}

// Runs on several threads at once, so it reads only the art's text and the order and leaves caches
// and renderer alone. A null surface in the result means failure, with the reason in `error`.
SvgTextures::Rasterised SvgTextures::rasterise(const Source& s, const Order& order) {
  // Stretched to fill the whole raster, a whole picture too: drawn at its own aspect it would leave
  // a part-covered last row or column wherever its size is not a whole number of pixels, and
  // that faint edge shows as a light seam where two pictures meet.
  const std::string bytes = svgPart(s.bytes, order.part, order.width, order.height);
  // The stream reads straight from `bytes`, which must therefore live until the close below.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Rasterised r;
  r.surface = rw ? IMG_LoadSizedSVG_RW(rw, order.width, order.height) : nullptr;
  if (rw) SDL_RWclose(rw);
  // In the canvas's own pixel order, so drawing never has to reorder channels.
  if (r.surface && r.surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* ordered = SDL_ConvertSurfaceFormat(r.surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(r.surface);
    // A failed conversion leaves null here and ends in the error branch below.
    r.surface = ordered;
  }
  if (r.surface) {
    // Mirrored before the measuring, so that the coverage blocks match the pixels as they will be
    // drawn.
    mirrorPixels(r.surface, order.mirror.x, order.mirror.y);
    r.opaque = fullyOpaque(r.surface);
    r.flat = oneColour(r.surface, r.colour);
    // Coverage is worked out only where it tells something: not for opaque or one-colour pictures,
    // nor below 65536 texels. coverageOf reads alpha from the top byte, as the conversion to
    // ARGB8888 above ensures.
    if (!r.opaque && !r.flat && r.surface->w * r.surface->h >= kLeastCoveredArea && SDL_LockSurface(r.surface) == 0) {
      r.coverage = std::make_shared<const Coverage>(coverageOf(static_cast<const std::uint32_t*>(r.surface->pixels),
                                                               r.surface->w, r.surface->h, r.surface->pitch / 4));
      SDL_UnlockSurface(r.surface);
    }
  } else {
    // Copied here because SDL keeps its error text per thread, and the report is printed on
    // another one.
    r.error = IMG_GetError();
  }
  return r;
}

// Makes the texture and frees the surface, so it must run on the renderer's thread. A missing
// surface marks the whole art as unusable, and later requests for it return early.
SvgTextures::Raster SvgTextures::keep(Source& s, const std::string& collection, const std::string& name,
                                      const Rasterised& done) {
  if (!done.surface) {
    std::fprintf(stderr, "art unreadable: %s/%s (%s)\n", collection.c_str(), name.c_str(), done.error.c_str());
    s.ok = false;
    return {};
  }
  Raster r;
  r.opaque = done.opaque;
  r.flat = done.flat;
  r.colour = done.colour;
  r.coverage = done.coverage;
  r.texture = SDL_CreateTextureFromSurface(renderer_, done.surface);
  // Counted only when a texture exists, and by the same figure that letGo later takes off.
  if (r.texture) r.bytes = static_cast<std::size_t>(done.surface->w) * done.surface->h * 4;
  keptBytes_ += r.bytes;
  SDL_FreeSurface(done.surface);
  if (r.texture) {
    SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
    // Tiles are seldom drawn at exactly their step's scale, so they are smoothed when resized.
    SDL_SetTextureScaleMode(r.texture, SDL_ScaleModeLinear);
  }
  return r;
}

}  // namespace zb::sdl
