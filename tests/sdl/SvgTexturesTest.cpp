// Reading an SVG's own size, rasterising once per size step, and missing art.
#include "engine/sdl/SvgTextures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "TestArt.h"

namespace zb::sdl {
namespace {

// The size comes back through the out parameter and the return value says whether there is one.
// Both quote styles, a px suffix and fractions are read. A percentage has no pixels to give, so
// the viewBox stands in with its third and fourth numbers: "-10 -10 50 40" gives 50 x 40, the
// origin playing no part. A zero side counts as no size, and a child's width and height are never
// borrowed for the root.
TEST(SvgDocumentSize, FromTheRootElement) {
  struct Case {
    const char* svg;
    bool ok;
    Vec2 size;
  };
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="124" height="60"></svg>)", true, {124, 60}},
      {R"(<?xml version="1.0"?><svg width='80px' height='20.5px'/>)", true, {80, 20.5f}},
      {R"(<svg viewBox="0 0 320 200"><rect width="10" height="10"/></svg>)", true, {320, 200}},
      {R"(<svg width="100%" height="100%" viewBox="-10 -10 50 40"/>)", true, {50, 40}},  // percentages: the box
      {R"(<svg stroke-width="3" width="30" height="40"/>)", true, {30, 40}},  // not fooled by stroke-width
      {R"(<svgx width="1" height="1"/><svg width="7" height="8"/>)", true, {7, 8}},
      {R"(<svg width="0" height="10"/>)", false, {}},
      {R"(<svg><rect width="5" height="5"/></svg>)", false, {}},  // no size of its own
      {"not svg at all", false, {}},
      {"", false, {}},
  };
  for (const Case& c : cases) {
    Vec2 size;
    EXPECT_EQ(svgDocumentSize(c.svg, size), c.ok) << c.svg;
    // On refusal the size means nothing, so it is compared just for the cases that succeed.
    if (c.ok) {
      EXPECT_FLOAT_EQ(size.x, c.size.x) << c.svg;
      EXPECT_FLOAT_EQ(size.y, c.size.y) << c.svg;
    }
  }
}

TEST(SvgTextures, ScaleStepsRoundUpByQuarterOctaves) {
  struct Case {
    float scale;
    int step;
  };
  // The last row holds the limits: steps stop at 12 (eight times the size) and at -16 (a
  // sixteenth). Zero, negative and NaN scales have no logarithm to use and fall back to step 0.
  const Case cases[] = {{1, 0}, {1.1f, 1}, {1.18f, 1}, {1.19f, 2}, {2, 4}, {0.5f, -4}, {0.6f, -2},
                        {1000, 12}, {0.0001f, -16}, {0, 0}, {-1, 0}, {NAN, 0}};
  for (const Case& c : cases) EXPECT_EQ(SvgTextures::scaleStep(c.scale), c.step) << c.scale;
  // Never rasterised smaller than drawn.
  for (float s = 0.07f; s < 7.9f; s *= 1.07f) EXPECT_GE(SvgTextures::scaleOfStep(SvgTextures::scaleStep(s)), s * 0.9999f);
}

// A software renderer draws into a 64 x 64 surface in memory, so tests can read the drawn pixels
// back without a window. Each test makes its SvgTextures as a local, which is destroyed before
// TearDown and so while the renderer that its textures belong to still exists.
class SvgTexturesOnARenderer : public ::testing::Test {
 protected:
  void SetUp() override {
    pictures_.add("box", 40, 20, R"(<rect width="40" height="20" fill="#ff0000"/>)");
    // The file exists but its root tag breaks off, which is a different failure from a name with
    // no file.
    pictures_.write("broken", "<svg width=");
    // Four bytes a pixel with alpha on top, which is what lets the helpers below read a pixel as
    // one Uint32 and compare it with 0xRRGGBB.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    // A failed assertion in SetUp skips the test body but still runs this, hence the null checks.
    // The renderer goes first because it draws into the surface.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  zbtest::TestArt pictures_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// The one piece of art small enough to stay whole at a scale.
SDL_Texture* whole(SvgTextures& art, const char* name, float scale) {
  // Null stands for no piece and for several alike, so callers must use a scale at which the
  // picture fits one texture.
  std::vector<SvgTextures::Piece> pieces;
  art.pieces("test", name, scale, {0, 0, 1, 1}, pieces);
  return pieces.size() == 1 ? pieces[0].texture : nullptr;
}

TEST_F(SvgTexturesOnARenderer, RasterisesAtTheDrawnScaleOncePerStep) {
  SvgTextures art(renderer_, pictures_.artDir());
  Vec2 natural;
  ASSERT_TRUE(art.naturalSize("test", "box", natural));
  EXPECT_EQ(natural.x, 40);
  // Scale 2 is exactly step 4, so the 40 x 20 box is rasterised at 80 x 40 with no rounding up.
  // 1.95 gives 3.85, which rounds to the same step and must return the same texture.
  SDL_Texture* big = whole(art, "box", 2);
  ASSERT_NE(big, nullptr);
  int w = 0, h = 0;
  SDL_QueryTexture(big, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 80);
  EXPECT_EQ(h, 40);
  EXPECT_EQ(whole(art, "box", 1.95f), big);  // the same step
  SDL_Texture* small = whole(art, "box", 0.5f);
  ASSERT_NE(small, big);
  SDL_QueryTexture(small, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 20);
}

TEST_F(SvgTexturesOnARenderer, MissingOrBrokenArtGivesNothing) {
  SvgTextures art(renderer_, pictures_.artDir());
  // A size no picture here has, so the check at the end can tell that failed lookups did not write
  // to it.
  Vec2 size{1, 1};
  std::vector<SvgTextures::Piece> pieces;
  for (const char* name : {"nothing", "broken"}) {
    EXPECT_FALSE(art.naturalSize("test", name, size)) << name;
    art.pieces("test", name, 1, {0, 0, 1, 1}, pieces);
    EXPECT_TRUE(pieces.empty()) << name;
  }
  art.pieces("no_collection", "box", 1, {0, 0, 1, 1}, pieces);
  EXPECT_TRUE(pieces.empty());
  art.prepare({});  // nothing wanted, nothing done
  EXPECT_EQ(size.x, 1);  // untouched
}

// Four coloured quarters, big enough that at twice its size it no longer fits one texture.
const char* kQuarters =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="1600" height="800" viewBox="0 0 1600 800">)"
    R"(<rect width="800" height="400" fill="#ff0000"/><rect x="800" width="800" height="400" fill="#00ff00"/>)"
    R"(<rect y="400" width="800" height="400" fill="#0000ff"/><rect x="800" y="400" width="800" height="400" fill="#ffffff"/></svg>)";

// The colour a texture shows at its centre, drawn small onto the test surface.
Uint32 centreColour(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Texture* texture) {
  // Clearing to black first removes what an earlier call left and gives see-through texels a known
  // background.
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  const SDL_Rect to{0, 0, 9, 9};
  SDL_RenderCopy(renderer, texture, nullptr, &to);
  // SDL may queue render commands; without the flush the surface could still hold the old pixels
  // when it is read.
  SDL_RenderFlush(renderer);
  // The pitch is in bytes, so the row is found on a byte pointer before the cast to pixels. Row 4,
  // pixel 4 is the middle of the 9 x 9 copy, and the mask drops alpha.
  const auto* row = static_cast<const Uint8*>(surface->pixels) + 4 * surface->pitch;
  return reinterpret_cast<const Uint32*>(row)[4] & 0xFFFFFF;
}

TEST_F(SvgTexturesOnARenderer, BigArtComesInTilesAndOnlyTheShownOnesAreMade) {
  pictures_.write("quarters", kQuarters);
  SvgTextures art(renderer_, pictures_.artDir());
  std::vector<SvgTextures::Piece> pieces;
  art.pieces("test", "quarters", 1, {0, 0, 1, 1}, pieces);
  ASSERT_EQ(pieces.size(), 1u);  // at its own size it is one texture

  // At twice its size the picture is 3200 x 1600. The vector still holds the single piece from the
  // call before: pieces() has to replace the contents, or the covered area below would come to 2.
  art.pieces("test", "quarters", 2, {0, 0, 1, 1}, pieces);
  ASSERT_GT(pieces.size(), 4u);
  // The uv rectangles are fractions of the whole picture, so their areas add up to 1 when the
  // tiles neither overlap nor leave a gap.
  float covered = 0;
  for (const auto& p : pieces) {
    covered += p.uv.w * p.uv.h;
    EXPECT_TRUE(p.opaque);
    // Each tile shows the quarter its part of the picture lies in.
    const bool left = p.uv.x + p.uv.w <= 0.5f, top = p.uv.y + p.uv.h <= 0.5f;
    const bool right = p.uv.x >= 0.5f, bottom = p.uv.y >= 0.5f;
    // Such a tile holds more than one colour, so its centre proves nothing; it still counts
    // towards the covered area.
    if (!(left || right) || !(top || bottom)) continue;  // a tile across the middle
    const Uint32 want = top ? (left ? 0xFF0000 : 0x00FF00) : (left ? 0x0000FF : 0xFFFFFF);
    EXPECT_EQ(centreColour(renderer_, surface_, p.texture), want) << p.uv.x << "," << p.uv.y;
  }
  EXPECT_NEAR(covered, 1, 1e-4f);

  std::vector<SvgTextures::Piece> corner;
  // A part from 0.01 to 0.03 lies inside the top left tile, so one piece comes back, and it must
  // be the very texture the full request listed first.
  art.pieces("test", "quarters", 2, {0.01f, 0.01f, 0.02f, 0.02f}, corner);
  ASSERT_EQ(corner.size(), 1u);
  EXPECT_EQ(corner[0].texture, pieces[0].texture);  // made once, kept
  // A part wholly beyond the picture must also empty the vector, which still holds the corner
  // tile.
  art.pieces("test", "quarters", 2, {1.5f, 1.5f, 1, 1}, corner);
  EXPECT_TRUE(corner.empty());
}

TEST_F(SvgTexturesOnARenderer, PreparingMakesWhatTheFrameDrawsAtOnce) {
  pictures_.write("quarters", kQuarters);
  SvgTextures art(renderer_, pictures_.artDir());
  // A request holds pointers to its names, so the strings are locals that outlive the calls using
  // them.
  const std::string test = "test", box = "box", quarters = "quarters", nothing = "nothing";
  art.prepare({{&test, &box, 2, {0, 0, 1, 1}},
               {&test, &box, 2, {0, 0, 1, 1}},  // asked twice, made once
               {&test, &quarters, 2, {0, 0, 0.3f, 0.3f}},
               {&test, &nothing, 1, {0, 0, 1, 1}}});
  // The missing picture in the same batch must not keep the others from being made.
  SDL_Texture* made = whole(art, "box", 2);
  ASSERT_NE(made, nullptr);
  std::vector<SvgTextures::Piece> pieces;
  art.pieces("test", "quarters", 2, {0, 0, 0.3f, 0.3f}, pieces);
  ASSERT_FALSE(pieces.empty());
  EXPECT_EQ(centreColour(renderer_, surface_, pieces[0].texture), 0xFF0000u);
}

TEST_F(SvgTexturesOnARenderer, ArtNoFrameDrawsIsLetGoAndMadeAgainWhenItComesBack) {
  pictures_.write("quarters", kQuarters);
  SvgTextures art(renderer_, pictures_.artDir());
  // Four bytes a texel: 40 * 20 * 4 = 3200, the exact amount that must remain once the box alone
  // is kept.
  const std::size_t box = 40 * 20 * 4;
  ASSERT_NE(art.fitted("test", "box", 40, 20, {}).texture, nullptr);
  std::vector<SvgTextures::Piece> pieces;
  art.pieces("test", "quarters", 0.5f, {0, 0, 1, 1}, pieces);
  ASSERT_EQ(pieces.size(), 1u);
  // The colour is noted rather than the texture, because the texture is to be let go and its
  // pointer must not be used afterwards.
  const Uint32 shown = centreColour(renderer_, surface_, pieces[0].texture);
  const std::size_t both = art.keptBytes();
  ASSERT_GT(both, box);
  // The box goes on being drawn; the quarters are not drawn again.
  for (long frame = 0; frame < SvgTextures::kUnusedFrames + 60; ++frame) {
    // Asking for the box in every frame is what keeps it; endFrame() moves the frame count on, and
    // the quarters age because nothing asks for them. The 60 extra frames leave room for when
    // exactly the unused art is dropped.
    Vec2 size;
    art.naturalSize("test", "box", size);
    art.fitted("test", "box", 40, 20, {});
    art.endFrame();
  }
  EXPECT_EQ(art.keptBytes(), box);
  art.pieces("test", "quarters", 0.5f, {0, 0, 1, 1}, pieces);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(centreColour(renderer_, surface_, pieces[0].texture), shown);
  // The same total as before: the quarters were made again once, and the box was not made a second
  // time.
  EXPECT_EQ(art.keptBytes(), both);
}

// Pixels of a texture, copied one to one onto the test surface.
std::vector<Uint32> pixelsOf(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Texture* texture) {
  // The copy is not scaled, so a difference of one texel shows. What is compared is the colour
  // after blending over black, cut to the surface's 64 x 64.
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  const SDL_Rect to{0, 0, w, h};
  SDL_RenderCopy(renderer, texture, nullptr, &to);
  SDL_RenderFlush(renderer);
  std::vector<Uint32> out;
  for (int y = 0; y < std::min(h, surface->h); ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    // Takes just the visible pixels of a row, not the padding the pitch may add, and never reads
    // past the surface. At scale 1.3 the disc is rasterised at step 2, about 71 pixels wide, so
    // its first 64 columns are compared.
    out.insert(out.end(), row, row + std::min(w, surface->w));
  }
  return out;
}

TEST_F(SvgTexturesOnARenderer, ArtMadeAheadIsWhatTheFrameWouldHaveMade) {
  // Round and blended edges, so a raster made another way would show it.
  pictures_.write("disc",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="30"><defs><linearGradient id="g" )"
         R"(gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="50" y2="0"><stop offset="0" stop-color="#f80"/>)"
         R"(<stop offset="1" stop-color="#08f" stop-opacity="0.5"/></linearGradient></defs>)"
         R"svg(<ellipse cx="25" cy="15" rx="23" ry="13" fill="url(#g)" stroke="#222" stroke-width="3"/></svg>)svg");
  const std::string test = "test", disc = "disc";
  // One request for each way of drawing: fitted to 47 x 29 and mirrored, at a scale step, and
  // turnable. The lookups below must repeat the same numbers to find what was made.
  const std::vector<SvgTextures::Wanted> wanted{
      {&test, &disc, 1, {0, 0, 1, 1}, SvgTextures::Use::Fitted, 47, 29, Mirror{true, false}},
      {&test, &disc, 1.3f, {0, 0, 1, 1}},
      {&test, &disc, 1, {0, 0, 1, 1}, SvgTextures::Use::Turnable}};
  // Two separate caches, so neither can hand out what the other made.
  SvgTextures now(renderer_, pictures_.artDir()), ahead(renderer_, pictures_.artDir());
  now.prepare(wanted);
  ahead.prefetch(wanted);
  ahead.prefetch(wanted);  // asked twice: made once
  ahead.prepare(wanted);   // waits for what is still being made
  const auto fittedNow = now.fitted("test", "disc", 47, 29, Mirror{true, false});
  const auto fittedAhead = ahead.fitted("test", "disc", 47, 29, Mirror{true, false});
  ASSERT_NE(fittedNow.texture, nullptr);
  ASSERT_NE(fittedAhead.texture, nullptr);
  EXPECT_EQ(fittedAhead.opaque, fittedNow.opaque);
  EXPECT_EQ(pixelsOf(renderer_, surface_, fittedAhead.texture), pixelsOf(renderer_, surface_, fittedNow.texture));
  SDL_Texture* stepNow = whole(now, "disc", 1.3f);
  SDL_Texture* stepAhead = whole(ahead, "disc", 1.3f);
  ASSERT_NE(stepAhead, nullptr);
  EXPECT_EQ(pixelsOf(renderer_, surface_, stepAhead), pixelsOf(renderer_, surface_, stepNow));
  const TurnablePicture* turnNow = now.turnable("test", "disc", 1);
  const TurnablePicture* turnAhead = ahead.turnable("test", "disc", 1);
  ASSERT_NE(turnAhead, nullptr);
  ASSERT_NE(turnNow, nullptr);
  // The sizes must agree before the loop, which takes its bounds from one picture and reads both.
  ASSERT_EQ(std::make_pair(turnAhead->width(), turnAhead->height()), std::make_pair(turnNow->width(), turnNow->height()));
  for (int y = 0; y < turnNow->height(); ++y)
    for (int x = 0; x < turnNow->width(); ++x) ASSERT_EQ(turnAhead->at(x, y), turnNow->at(x, y)) << x << "," << y;
}

TEST_F(SvgTexturesOnARenderer, ArtAskedForAheadIsFoundByEveryWayOfDrawingAndLetGoUnused) {
  pictures_.write("quarters", kQuarters);
  const std::string test = "test", quarters = "quarters", box = "box";
  {
    // The strings are declared outside the blocks so that they outlive each SvgTextures, whose
    // destructor runs at the closing brace.
    SvgTextures art(renderer_, pictures_.artDir());
    art.prefetch({{&test, &quarters, 2, {0, 0, 1, 1}}, {&test, &box, 1, {0, 0, 1, 1}, SvgTextures::Use::Fitted, 40, 20}});
    // Drawn without a prepare, straight away or once made (the frame's end keeps what is made).
    EXPECT_NE(art.fitted("test", "box", 40, 20, {}).texture, nullptr);
    art.endFrame();
    std::vector<SvgTextures::Piece> pieces;
    art.pieces("test", "quarters", 2, {0, 0, 0.3f, 0.3f}, pieces);
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(centreColour(renderer_, surface_, pieces[0].texture), 0xFF0000u);
  }
  {
    // Gone before any of it is asked for, with big tiles still being made: nothing kept, nothing lost.
    SvgTextures art(renderer_, pictures_.artDir());
    // 2.8 rounds up to step 6, a different one from scale 2, so two sets of tiles are under way
    // when the destructor runs.
    art.prefetch({{&test, &quarters, 2, {0, 0, 1, 1}}, {&test, &quarters, 2.8f, {0, 0, 1, 1}}});
  }
}

// A block is Opaque or Clear when all its texels are, and a single differing one makes it Mixed.
// Blocks at the right and bottom edges are judged by the texels they really have: the last column
// is 5 wide and the last row 3 high, and missing texels do not count as clear.
TEST(Coverage, BlocksAreClearOpaqueOrMixed) {
  // Three blocks across and two down, the last ones cut short by the picture's edge: clear,
  // opaque, and opaque with one see-through texel above; a clear texel in the opaque row below.
  const int w = 2 * Coverage::kBlock + 5, h = Coverage::kBlock + 3;
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = Coverage::kBlock; x < w; ++x) argb[y * w + x] = 0xff102030;
  // The last texel of row 3 is half see-through, which turns block (2, 0) Mixed; the next line
  // clears one texel in block (1, 1).
  argb[3 * w + w - 1] = 0x80102030;
  argb[(h - 1) * w + Coverage::kBlock] = 0;
  const Coverage c = coverageOf(argb.data(), w, h, w);
  ASSERT_EQ(c.columns, 3);
  ASSERT_EQ(c.rows, 2);
  EXPECT_EQ(c.at(0, 0), Coverage::Clear);
  EXPECT_EQ(c.at(1, 0), Coverage::Opaque);
  EXPECT_EQ(c.at(2, 0), Coverage::Mixed);
  EXPECT_EQ(c.at(0, 1), Coverage::Clear);
  EXPECT_EQ(c.at(1, 1), Coverage::Mixed);
  EXPECT_EQ(c.at(2, 1), Coverage::Opaque);
  // A picture without texels has no blocks at all.
  EXPECT_TRUE(coverageOf(argb.data(), 0, 0, w).blocks.empty());
}

// The part is given in fractions of the viewBox, not of the width and height. In the second case x
// is 100 + 0.25 * 400 = 200, y is 50 + 0.5 * 200 = 150, and the view is 200 x 100, whatever the
// 800 x 400 says. A root without a viewBox is taken as starting at 0 0 with its own size.
TEST(SvgPart, ShowsJustThatPartStretchedToItsSize) {
  struct Case {
    const char* svg;
    Rect part;
    const char* wantView;
  };
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200"><g/></svg>)", {0.5f, 0, 0.5f, 0.5f},
       R"(viewBox="200 0 200 100")"},
      {R"(<svg viewBox="100 50 400 200" width="800" height="400" preserveAspectRatio="xMinYMin"><g/></svg>)",
       {0.25f, 0.5f, 0.5f, 0.5f}, R"(viewBox="200 150 200 100")"},
      {R"(<svg width='40' height='20'/>)", {0, 0, 1, 1}, R"(viewBox="0 0 40 20")"},
  };
  for (const Case& c : cases) {
    const std::string out = svgPart(c.svg, c.part, 64, 32);
    EXPECT_NE(out.find(c.wantView), std::string::npos) << out;
    EXPECT_NE(out.find(R"(width="64" height="32")"), std::string::npos) << out;
    // Without "none" a part of another shape than the output would be letterboxed instead of
    // filling it.
    EXPECT_NE(out.find(R"(preserveAspectRatio="none")"), std::string::npos) << out;
    EXPECT_EQ(out.find("xMinYMin"), std::string::npos) << out;  // the old fit is gone
    Vec2 size;
    ASSERT_TRUE(svgDocumentSize(out, size)) << out;
    // Read back, the new width wins over the new viewBox.
    EXPECT_EQ(size.x, 64);
  }
  // Text with no root element comes back unchanged.
  EXPECT_EQ(svgPart("no svg here", {0, 0, 1, 1}, 10, 10), "no svg here");
  // Only the root's own size goes: an attribute whose name ends in "width" stays.
  const std::string stroked = svgPart(R"(<svg stroke-width="2" width="40" height="20"/>)", {0, 0, 1, 1}, 10, 10);
  EXPECT_NE(stroked.find(R"(stroke-width="2")"), std::string::npos) << stroked;
  EXPECT_EQ(stroked.find(R"(width="40")"), std::string::npos) << stroked;
}

}  // namespace
}  // namespace zb::sdl
