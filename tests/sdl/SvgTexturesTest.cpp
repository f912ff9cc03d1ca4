// Reading an SVG's own size, rasterising once per size step, and missing art.
#include "engine/sdl/SvgTextures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace zb::sdl {
namespace {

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
  const Case cases[] = {{1, 0}, {1.1f, 1}, {1.18f, 1}, {1.19f, 2}, {2, 4}, {0.5f, -4}, {0.6f, -2},
                        {1000, 12}, {0.0001f, -16}, {0, 0}, {-1, 0}, {NAN, 0}};
  for (const Case& c : cases) EXPECT_EQ(SvgTextures::scaleStep(c.scale), c.step) << c.scale;
  // Never rasterised smaller than drawn.
  for (float s = 0.07f; s < 7.9f; s *= 1.07f) EXPECT_GE(SvgTextures::scaleOfStep(SvgTextures::scaleStep(s)), s * 0.9999f);
}

class SvgTexturesOnARenderer : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("zb-svg-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "test");
    std::ofstream(dir_ / "test" / "box.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#ff0000"/></svg>)";
    std::ofstream(dir_ / "test" / "broken.svg") << "<svg width=";
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(SvgTexturesOnARenderer, RasterisesAtTheDrawnScaleOncePerStep) {
  SvgTextures art(renderer_, dir_.string());
  Vec2 natural;
  ASSERT_TRUE(art.naturalSize("test", "box", natural));
  EXPECT_EQ(natural.x, 40);
  SDL_Texture* big = art.texture("test", "box", 2);
  ASSERT_NE(big, nullptr);
  int w = 0, h = 0;
  SDL_QueryTexture(big, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 80);
  EXPECT_EQ(h, 40);
  EXPECT_EQ(art.texture("test", "box", 1.95f), big);  // the same step
  SDL_Texture* small = art.texture("test", "box", 0.5f);
  ASSERT_NE(small, big);
  SDL_QueryTexture(small, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 20);
}

TEST_F(SvgTexturesOnARenderer, MissingOrBrokenArtGivesNothing) {
  SvgTextures art(renderer_, dir_.string());
  Vec2 size{1, 1};
  for (const char* name : {"nothing", "broken"}) {
    EXPECT_FALSE(art.naturalSize("test", name, size)) << name;
    EXPECT_EQ(art.texture("test", name, 1), nullptr) << name;
  }
  EXPECT_EQ(art.texture("no_collection", "box", 1), nullptr);
  EXPECT_EQ(size.x, 1);  // untouched
}

}  // namespace
}  // namespace zb::sdl
