// The art as textures: assets/art/<collection>/<name>.svg rasterised once per size step at the
// scale it is drawn, so pictures stay sharp at any window size without being rasterised each
// frame. Missing or unreadable art gives no texture and is logged once. Art with no see-through
// texel is told apart, so it can be copied rather than blended.
//
// Art that keeps its size on screen also gets a raster of exactly that size ("fitted"), which a
// renderer copies pixel for pixel: a scaled blend costs several times a plain one in software.
// Whether a size is kept is judged frame by frame: a size drawn in the frame before, or art not
// drawn at all in it, is kept; art drawn last frame at another size is changing size (a tween),
// and those frames use the size steps. A few fitted sizes per art are kept, the oldest let go.
//
// Art no frame has drawn for kUnusedFrames (the logo once the yard shows, a closed popup's panel)
// has its textures let go and is rasterised again if it comes back. Its pictures for turning
// stay: they are small, and turned copies are known by them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Geometry.h"
#include "engine/sdl/MadeAhead.h"
#include "engine/sdl/TurnedPixels.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace zb::sdl {

// Which ways a raster is mirrored: left-right, upside down.
struct Mirror {
  bool x = false, y = false;
  friend auto operator<=>(const Mirror&, const Mirror&) = default;
};

// Which blocks of a raster are wholly clear, wholly opaque or a mix: a big picture is drawn by
// skipping its clear parts and copying its opaque ones unblended, a fraction of a blend's cost.
struct Coverage {
  static constexpr int kBlock = 32;
  enum State : std::uint8_t { Clear, Opaque, Mixed };
  int columns = 0, rows = 0;
  std::vector<State> blocks;  // row after row
  State at(int column, int row) const { return blocks[static_cast<std::size_t>(row) * columns + column]; }
};
// Of straight ARGB rows of `pitch` pixels.
Coverage coverageOf(const std::uint32_t* argb, int width, int height, int pitch);

class SvgTextures {
 public:
  SvgTextures(SDL_Renderer* renderer, std::string artDir);
  SvgTextures(const SvgTextures&) = delete;
  SvgTextures& operator=(const SvgTextures&) = delete;
  ~SvgTextures();

  // The art's own size in design pixels; false when the file is missing or unreadable.
  bool naturalSize(const std::string& collection, const std::string& name, Vec2& size);
  // A texture holding the part `uv` of the picture (0..1 across, v down); `opaque` when every
  // texel of it is fully opaque.
  struct Piece {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    Rect uv;
  };
  // The art rasterised at least `scale` times its own size (the next size step up), as the pieces
  // that cross `visible` (a part of the picture as in Piece::uv). Art too big for one texture at
  // that scale comes in tiles, and only the tiles that show are rasterised.
  void pieces(const std::string& collection, const std::string& name, float scale, const Rect& visible,
              std::vector<Piece>& out);

  // The whole art rasterised at exactly width x height pixels, mirrored left-right and upside down
  // as asked; no texture for art missing or too big to stay whole (it comes in tiles).
  // `flat`: every texel is the one colour `colour` (straight ARGB), as a see-through backdrop is.
  // `coverage`: for a big picture with both clear and opaque parts, else nullptr.
  struct Fitted {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    bool flat = false;
    std::uint32_t colour = 0;
    const Coverage* coverage = nullptr;
  };
  Fitted fitted(const std::string& collection, const std::string& name, int width, int height, Mirror mirror);
  // The art at the size step of `scale` as pixels in memory, for our own turning; nullptr for art
  // missing or too big to turn that way.
  const TurnablePicture* turnable(const std::string& collection, const std::string& name, float scale);

  // Whether the art drawn at width x height this frame has kept that size (see above); also notes
  // the size as drawn this frame.
  bool keepsSize(const std::string& collection, const std::string& name, int width, int height);
  // This frame's sizes become the last frame's; art long unused is let go.
  void endFrame();
  static constexpr long kUnusedFrames = 600;
  // Texels held in textures now, in bytes.
  std::size_t keptBytes() const { return keptBytes_; }

  // Art a frame is about to draw: what is not rasterised yet is rasterised now, side by side on
  // the machine's cores, so a first frame full of new art does not wait for each in turn. Tiles
  // of the size step of `scale` that cross `visible`; or a fitted raster; or a turnable picture.
  enum class Use { Steps, Fitted, Turnable };
  struct Wanted {
    Wanted(const std::string* collection, const std::string* name, float scale, Rect visible, Use use = Use::Steps,
           int width = 0, int height = 0, Mirror mirror = {})
        : collection(collection), name(name), scale(scale), visible(visible), use(use), width(width), height(height),
          mirror(mirror) {}
    const std::string* collection;
    const std::string* name;
    float scale;
    Rect visible;
    Use use;
    int width, height;  // fitted
    Mirror mirror;      // fitted
  };
  void prepare(const std::vector<Wanted>& wanted);
  // Art a coming screen will draw, rasterised from now on by background threads while this one
  // goes on drawing; a frame that asks for it later finds it made, or waits for the part still
  // being made. What is made becomes textures at the next frame's end.
  void prefetch(const std::vector<Wanted>& wanted);

  // The size step of a scale: quarter octaves, so a texture is never drawn more than 19% larger
  // or smaller than it was rasterised.
  static int scaleStep(float scale);
  static float scaleOfStep(int step);

 private:
  struct Raster {
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
    bool opaque = false;
    bool flat = false;
    std::uint32_t colour = 0;
    std::shared_ptr<const Coverage> coverage;
  };
  struct FittedKey {
    int width = 0, height = 0;
    Mirror mirror;
    friend auto operator<=>(const FittedKey&, const FittedKey&) = default;
  };
  struct FittedRaster {
    Raster raster;
    long lastFrame = 0;
  };
  struct Source {
    const std::string* collection = nullptr;  // the names it is kept under
    const std::string* name = nullptr;
    bool ok = false;
    std::string bytes;
    Vec2 size;
    std::map<std::tuple<int, int, int>, Raster> tiles;  // (size step, column, row)
    std::map<FittedKey, FittedRaster> fitted;
    std::map<int, TurnablePicture> turnable;  // by size step
    std::vector<std::pair<int, int>> drawnNow, drawnLast;
    long lastUsed = 0;  // the frame that last asked for it
  };
  // How the art is cut at one size step: a width x height raster in columns x rows of tiles.
  struct Grid {
    int width = 0, height = 0, columns = 1, rows = 1;
    Rect part(int column, int row) const;
    template <typename Each>
    void forEachCrossing(const Rect& visible, Each each) const;
  };
  struct Rasterised {
    SDL_Surface* surface = nullptr;
    bool opaque = false;
    bool flat = false;
    std::uint32_t colour = 0;
    std::shared_ptr<const Coverage> coverage;
    std::string error;
  };
  // What to rasterise: `part` of the picture at width x height, mirrored so, as a texture or in memory.
  struct Order {
    Rect part{0, 0, 1, 1};
    int width = 1, height = 1;
    Mirror mirror;
    bool inMemory = false;
  };
  // One raster to make: a tile of a size step, a fitted raster or a turnable picture.
  struct Job {
    Source* source = nullptr;
    Use use = Use::Steps;
    std::tuple<int, int, int> tile;  // Steps: (step, column, row); Turnable: (step, 0, 0)
    FittedKey fittedKey;
    Order order;
    bool operator==(const Job& other) const;
  };
  Source& source(const std::string& collection, const std::string& name);
  // The rasters `wanted` asks for that are not kept yet, once each, the biggest first.
  void jobsFor(const std::vector<Wanted>& wanted, std::vector<Job>& jobs);
  static bool kept(const Job& job);
  // Turns a job's raster into what is kept (textures, turnable pixels); frees the surface.
  void keepDone(const Job& job, const Rasterised& done);
  // Rasterises a job on this thread, or takes it from the work done ahead.
  Rasterised makeNow(const Job& job);
  void keepMadeAhead();
  static int stepFor(const Source& s, float scale);
  static Grid gridOf(const Source& s, int step);
  static Order tileOrder(const Grid& grid, int column, int row);
  static Order turnableOrder(const Source& s, int step);
  static bool fits(int width, int height);
  // Safe on any thread: touches nothing but the source's bytes.
  static Rasterised rasterise(const Source& s, const Order& order);
  // Turns a rasterised surface into the kept texture (or logs why there is none); frees the surface.
  Raster keep(Source& s, const std::string& collection, const std::string& name, const Rasterised& done);
  void keepFitted(Source& s, const FittedKey& key, Raster raster);
  void letGo(Raster& raster);
  void letGoOfUnused();
  // Keeps the surface's pixels for turning (or logs why there are none); frees the surface.
  void keepTurnable(Source& s, const std::string& collection, const std::string& name, int step,
                    const Rasterised& done);

  SDL_Renderer* renderer_;
  std::string artDir_;
  // Looked up by (collection, name) without building a key text each frame.
  std::map<std::tuple<std::string, std::string>, Source, std::less<>> sources_;
  std::vector<Source*> drawnThisFrame_, drawnLastFrame_;
  long frame_ = 0;
  std::size_t keptBytes_ = 0;
  // Reads only its jobs' sources' bytes, which never change once read; stopped before they go.
  MadeAhead<Job, Rasterised> ahead_;
};

// The root element's width and height (or, without them, its viewBox) of an SVG document.
bool svgDocumentSize(const std::string& svg, Vec2& size);
// The root's viewBox, or without one the box of its width and height.
bool svgViewBox(const std::string& svg, Rect& box);
// The same document showing only `part` of its picture (0..1 across, y down), stretched to
// width x height pixels; the document unchanged when it has no root to rewrite.
std::string svgPart(const std::string& svg, const Rect& part, int width, int height);

}  // namespace zb::sdl
