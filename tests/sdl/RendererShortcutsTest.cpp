// The renderer's shortcuts (pictures rasterised at the size they are drawn and copied pixel for
// pixel, our own turned copies, turns kept from frame to frame) draw the riding yard as the plain
// way does: the same picture to within resampling at the edges, for a new bike, one whose rider
// leans forward and the parts list open over the yard.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "engine/AssetDir.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/ScrollList.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/Renderer.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "support/ConsoleOptions.h"
#include "support/TempDir.h"

namespace zb {
namespace {

// A software canvas of the design size with its own renderer.
class Canvas {
 public:
  Canvas(sdl::FontLibrary& fonts, const std::string& artDir, sdl::Renderer::Shortcuts shortcuts)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888)),
        target_(SDL_CreateSoftwareRenderer(surface_)),
        renderer_(std::make_unique<sdl::Renderer>(target_, fonts, artDir, shortcuts)) {
    if (shortcuts == sdl::Renderer::Shortcuts::On) renderer_->setCanvas(surface_);
  }
  ~Canvas() {
    renderer_.reset();
    SDL_DestroyRenderer(target_);
    SDL_FreeSurface(surface_);
  }
  void draw(const DrawList& list) {
    renderer_->draw(list, sdl::Letterbox::fit(720, 1280));
    SDL_RenderFlush(target_);
  }
  Uint32 at(int x, int y) const { return static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x]; }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* target_;
  std::unique_ptr<sdl::Renderer> renderer_;
};

struct Scene {
  const char* name;
  int parts;       // on the bike
  bool partsList;  // open over the yard: a see-through backdrop, a scrolled list, many words
};

class RendererShortcuts : public ::testing::TestWithParam<Scene> {
 protected:
  void SetUp() override { GameVar = GameVarRecord{}; }
  void TearDown() override { GameVar = GameVarRecord{}; }
  zb::testing::TempDir dir_;
};

TEST_P(RendererShortcuts, TheYardLooksAsThePlainWayDrawsIt) {
  zb::Options options = zbtest::ConsoleOptions(dir_.path());
  GameSession session(options);
  session.startConsole();
  ASSERT_EQ(session.lastError(), "");
  GameVar.GAME_FIRST_NOTICE = true;
  GameVar.REMOVE_ADS = true;
  GameVar.bupum_index = GetParam().parts;
  session.restart();
  if (GetParam().partsList) {
    auto* hub = session.scene().FindObjectOfType<UIManager>(true);
    ASSERT_NE(hub, nullptr);
    hub->tekbepop();
    auto* scroll = hub->TekbePop ? hub->TekbePop->GetComponentInChildren<ScrollList>(true) : nullptr;
    ASSERT_NE(scroll, nullptr);
    scroll->ScrollTo(scroll->maxScroll() / 3);
  }
  sdl::FontLibrary fonts;
  const std::string art = session.scene().assetDir() + "/art";
  Canvas quick(fonts, art, sdl::Renderer::Shortcuts::On), plain(fonts, art, sdl::Renderer::Shortcuts::Off);
  DrawList list;
  // Three seconds of riding, drawn every frame of the last one so turns are kept and reused.
  for (int i = 0; i < 180; ++i) {
    if (i % 8 == 0) session.scene().input().press(1, {360, 900});
    if (i % 8 == 1) session.scene().input().release(1, {360, 900});
    session.step(1.0f / 60);
    if (i < 120) continue;
    session.scene().buildDrawList(list);
    quick.draw(list);
  }
  plain.draw(list);

  long far = 0, total = 0;
  auto apart = [](Uint32 a, Uint32 b) {
    int most = 0;
    for (int shift = 0; shift < 24; shift += 8)
      most = std::max(most, std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)));
    return most;
  };
  // Each pixel against the plain picture's nearest match within a pixel: rounding a picture's
  // place to whole pixels may shift an outline by one.
  for (int y = 1; y + 1 < 1280; ++y)
    for (int x = 1; x + 1 < 720; ++x) {
      int nearest = 255;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) nearest = std::min(nearest, apart(quick.at(x, y), plain.at(x + dx, y + dy)));
      total += nearest;
      if (nearest > 48) ++far;
    }
  const double pixels = 720.0 * 1280;
  // Edges resampled differently differ a little; a picture misplaced, mirrored or in the wrong
  // colour differs over whole areas.
  EXPECT_LT(far / pixels, 0.01) << far << " pixels far apart";
  EXPECT_LT(total / pixels, 3.0);
  session.notifyQuit();
}

// The ground's tiles scroll to any place, half pixels left of the canvas included: copied on whole
// pixels, two tiles that meet must still meet (a one-pixel column of sky showed between them
// where a left edge rounded away from zero).
TEST(RendererShortcutsSeams, TilesThatMeetLeaveNoColumnWhereverTheyStand) {
  sdl::FontLibrary fonts;
  Canvas canvas(fonts, gameAssetDir() + "/art", sdl::Renderer::Shortcuts::On);
  const float tile = 2398;
  // The left edge of the tile that ends inside the canvas, in canvas pixels.
  for (float left : {-2255.5f, -2256.5f, -2396.5f, -2300.25f, -2200.75f, -1900.5f}) {
    DrawList list;
    list.clearColor = {1, 0, 1, 1};
    for (float at : {left, left + tile}) {
      DrawCommand c;
      c.sprite.collection = "yard";
      c.sprite.sprite = "ground";
      c.sprite.color = {1, 1, 1, 1};
      // Object space is y up, centred on the picture; the canvas row of its top is 1014.
      c.sprite.toScreen = Affine2{1, 0, 0, -1, at + tile / 2, 1014 + 700};
      list.commands.push_back(c);
    }
    canvas.draw(list);
    const int seam = static_cast<int>(std::floor(left + tile));
    for (int x = seam - 1; x <= seam + 1; ++x)
      EXPECT_NE(canvas.at(x, 1200) & 0xffffff, 0xff00ffu) << "left edge " << left << ": the clear colour shows at x " << x;
  }
}

INSTANTIATE_TEST_SUITE_P(Yards, RendererShortcuts,
                         ::testing::Values(Scene{"NewBike", 0, false}, Scene{"SixteenParts", 16, false},
                                         Scene{"PartsListOpen", 16, true}),
                         [](const ::testing::TestParamInfo<Scene>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace zb
