// What the scene looks like this frame, for a renderer: draw commands in drawing order, in
// pixels of the 720 x 1280 canvas (origin top left, y down).
//
// Order: the world first (through the world camera), then each canvas by its `order`; within
// each, by the drawable's `order` field, then tree order (depth first, children after parents).
#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/RichText.h"

namespace zb {

class SceneObject;

struct SpriteDraw {
  std::string collection;
  std::string sprite;
  // Maps the object's space (y up, the art centred at the origin) to screen pixels.
  Affine2 toScreen;
  Vec2 size;  // 0 in either: the art's own size
  Color color;
  bool flipX = false;
  float fill = 1;
  FillMode fillMode = FillMode::Horizontal;
};

struct TextDraw {
  std::vector<TextLine> lines;
  Affine2 toScreen;  // the object's space to screen pixels; text sits on the origin
  float size = 36;
  Color color;
  TextAlign align = TextAlign::Center;
  float width = 0;  // wrapping width in object units; 0: none
  Vec2 box;         // the box the text is fitted to; 0 by 0: none
  float minSize = 0;
};

struct DrawCommand {
  enum class Kind { Sprite, Text };
  Kind kind = Kind::Sprite;
  SpriteDraw sprite;
  TextDraw text;
  const SceneObject* object = nullptr;
  // Seen only through this screen rectangle (a scroll list's window).
  bool clipped = false;
  Rect clip;
};

struct DrawList {
  Color clearColor{0, 0, 0, 1};
  std::vector<DrawCommand> commands;
  void clear() { commands.clear(); }
};

}  // namespace zb
