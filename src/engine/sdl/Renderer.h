// Turns the scene's draw list into pixels on an SDL renderer: the canvas letterboxed into the
// output, labels as runs of rendered text laid out in the label's own space, and each sprite the
// cheapest way that looks right:
// - upright (mirrored or not), at a size it keeps: a pixel-for-pixel copy of art rasterised at
//   exactly that size, its fill a part of that copy (a flat see-through colour blended by our own
//   loop when the canvas's pixels are at hand);
// - turned, on the software renderer: our own turned copy (TurnedCopies);
// - anything else (changing size, skewed, radial fills, art in tiles, turned on a graphics card):
//   the nearest size step as textured triangles, or one turned copy by SDL.
#pragma once

#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SpriteGeometry.h"
#include "engine/sdl/SvgTextures.h"
#include "engine/sdl/TextLayout.h"
#include "engine/sdl/TextTextures.h"
#include "engine/sdl/TurnedCopies.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace zb::sdl {

class FontLibrary;

class Renderer {
 public:
  // Off draws every sprite the plain way (size steps, triangles, SDL's turned copies): what the
  // shortcuts are checked against.
  enum class Shortcuts { On, Off };
  Renderer(SDL_Renderer* renderer, FontLibrary& fonts, std::string artDir, Shortcuts shortcuts = Shortcuts::On);

  // The surface a software renderer draws into, when the caller has it (nullptr: not known): a
  // see-through colour over much of the canvas is then blended straight into it, where SDL's own
  // blend costs several times as much, and so are turned pictures. Only 32-bit surfaces with
  // their colours where ARGB has them are drawn into so; on others SDL draws everything.
  void setCanvas(SDL_Surface* pixels);

  // One frame: black bars, the canvas cleared to the list's colour, then every command in order.
  // Does not present.
  void draw(const DrawList& list, const Letterbox& box);

  // Starts rasterising, on background threads, the art `list` draws in `box`, as its first frame
  // will draw it: the list of a screen about to open, so that frame does not wait for it all.
  void prefetch(const DrawList& list, const Letterbox& box);

  // Where a label's words land on the canvas (pixels, y down) as draw lays them out: the box
  // around every run, so a check can hold a caption against its plate.
  Rect textBounds(const TextDraw& text);

  // Bytes held by turned copies kept from frame to frame (kept turns and angle steps).
  std::size_t turnedBytes() const { return turned_.keptBytes() + turned_.stepBytes(); }

 private:
  // How one sprite is drawn this frame, settled before any is drawn so the frame's new art can be
  // rasterised at once.
  struct Plan {
    enum class Way { Nothing, Copy, Turn, Steps };
    Way way = Way::Nothing;
    Affine2 m;       // the sprite's space to output pixels
    Vec2 size;       // the picture's size in its object's units
    float scale = 0;  // for the size steps and turning: output pixels per art pixel
    Rect visible;    // the part of the picture inside the viewport
    // Copy: the output pixels of the whole picture and how its fitted raster is mirrored.
    int x = 0, y = 0, width = 0, height = 0;
    Mirror mirror;
  };
  // Ahead: for a frame to come, leaving this frame's record of sizes drawn as it is.
  enum class Ahead { No, Yes };
  Plan plan(const SpriteDraw& sprite, const Affine2& canvasToOutput, const Rect& viewport, Ahead ahead = Ahead::No);
  void want(const SpriteDraw& sprite, const Plan& plan);
  void drawSprite(const SpriteDraw& sprite, const Plan& plan, const Rect& viewport);
  void copyFitted(const SpriteDraw& sprite, const Plan& plan, const Rect& viewport);
  // A big picture copied block run by block run: its clear parts skipped, its opaque ones unblended.
  void copyByCoverage(SDL_Texture* texture, const Coverage& coverage, const Plan& plan, const Rect& viewport);
  bool turn(const SpriteDraw& sprite, const Plan& plan, const Rect& viewport);
  void drawSteps(const SpriteDraw& sprite, const Plan& plan);
  void drawText(const TextDraw& text, const Affine2& canvasToOutput);
  // The label's runs in its own units, measured at the pixel sizes `m` draws them at.
  std::vector<PlacedRun> placeText(const TextDraw& text, const Affine2& m);
  // A whole picture only turned, scaled or mirrored, drawn as one turned copy; false when the
  // transform is upright or skewed (the triangles draw those).
  bool copyRotated(SDL_Texture* texture, const Affine2& m, Vec2 size, bool flipX, Color color);
  void drawTriangles(SDL_Texture* texture, const std::vector<TexturedVertex>& vertices, Color color,
                     bool tile = false);

  SDL_Renderer* renderer_;
  bool software_ = false;
  SDL_Surface* canvas_ = nullptr;
  Shortcuts shortcuts_;
  SvgTextures art_;
  TextTextures words_;
  TurnedCopies turned_;
  Rect area_;  // the viewport of the frame being drawn, in output pixels
  std::vector<Plan> plans_;
  struct Run {
    int from, to;  // block columns, both included
    Coverage::State state;
    friend bool operator==(const Run&, const Run&) = default;
  };
  std::vector<Run> runs_, pendingRuns_;
  std::vector<TexturedVertex> clipped_;
  std::vector<SDL_Vertex> scratch_;
  std::vector<SvgTextures::Wanted> wanted_;
  std::vector<SvgTextures::Piece> pieces_;
};

}  // namespace zb::sdl
