// Every caption stays on its plate: on the yard's HUD and in every popup, in the three
// languages and with amounts of many digits, the words of each label, laid out with the game's
// font as the renderer draws them, lie within the picture they are drawn on.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameSession.h"
#include "engine/DrawList.h"
#include "engine/SceneObject.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/Renderer.h"
#include "platform/NetworkStatus.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

namespace zb {
namespace {

// A screen: the hub's opener that shows it (none: the yard itself) and its closer.
struct Screen {
  const char* open;
  const char* close;
};

const Screen kScreens[] = {
    {nullptr, nullptr},          {"info", "x_info"},         {"upgrade", "x_upgrade"},
    {"tekbepop", "x_tekbepop"},  {"itempop", "x_itempop"},   {"speedpop", "x_speedpop"},
    {"powerpop", "x_powerpop"},  {"racepop", "x_racepop"},   {"pvppop", "x_pvppop"},
    {"env", "x_env"},            {"chulcheck", "x_chulcheck"}, {"adspop", "x_adspop"},
    {"missionpop", "x_missionpop"}, {"gachapop", "x_gachapop"}, {"fr", "x_fr"},
};

Rect boundsOf(const SpriteDraw& s) {
  Rect r;
  bool first = true;
  for (const Vec2 corner : {Vec2{-s.size.x / 2, -s.size.y / 2}, Vec2{s.size.x / 2, s.size.y / 2},
                            Vec2{-s.size.x / 2, s.size.y / 2}, Vec2{s.size.x / 2, -s.size.y / 2}}) {
    const Vec2 p = s.toScreen.apply(corner);
    r = first ? Rect{p.x, p.y, 0, 0} : unite(r, Rect{p.x, p.y, 0, 0});
    first = false;
  }
  return r;
}

// Within the plate and clear of its rim at the sides (6 units of its art, as drawn); a line's
// height includes the font's leading above and below the letters, so it may reach the plate's
// upper and lower edges.
bool holds(const SpriteDraw& plate, const Rect& text) {
  const Rect p = boundsOf(plate);
  const float rim = 6 * p.w / plate.size.x, slack = 1;
  return text.x >= p.x + rim && text.x + text.w <= p.x + p.w - rim && text.y >= p.y - slack &&
         text.y + text.h <= p.y + p.h + slack;
}

std::string describe(const Rect& r) {
  std::ostringstream s;
  s << "[" << r.x << ", " << r.y << " " << r.w << "x" << r.h << "]";
  return s.str();
}

class CaptionPlates : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!fonts_.ok()) GTEST_SKIP() << fonts_.error();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    target_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(target_, nullptr) << SDL_GetError();
    dir_ = std::filesystem::temp_directory_path() /
           ("zb-plates-" + std::to_string(::getpid()) + "-" + GetParam());
    std::filesystem::create_directories(dir_);
    setNetworkReachable(true);
  }
  void TearDown() override {
    renderer_.reset();
    if (target_) SDL_DestroyRenderer(target_);
    if (surface_) SDL_FreeSurface(surface_);
    GameVar = GameVarRecord{};
    std::filesystem::remove_all(dir_);
  }

  // Every label drawn now against the front-most picture drawn before it that holds the point
  // it is anchored at: its plate. Labels over no picture of their own (the sky) have none.
  void ExpectCaptionsOnTheirPlates(const Scene& scene, const std::string& screen) {
    DrawList list;
    scene.buildDrawList(list);
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
      const DrawCommand& text = list.commands[i];
      if (text.kind != DrawCommand::Kind::Text || text.text.color.a <= 0) continue;
      const Rect words = renderer_->textBounds(text.text);
      if (words.empty()) continue;
      const Vec2 anchor = text.text.toScreen.origin();
      // Rows scrolled out of their list, or off the screen, are not seen.
      if (!Rect{0, 0, 720, 1280}.contains(anchor) || (text.clipped && !text.clip.contains(anchor))) continue;
      const DrawCommand* plate = nullptr;
      for (std::size_t j = i; j-- > 0;) {
        const DrawCommand& c = list.commands[j];
        if (c.kind != DrawCommand::Kind::Sprite || c.sprite.size.x <= 0 || c.sprite.size.y <= 0) continue;
        if (c.sprite.color.a <= 0 || !boundsOf(c.sprite).contains(anchor)) continue;
        plate = &c;
        break;
      }
      if (!plate) continue;
      EXPECT_TRUE(holds(plate->sprite, words))
          << screen << ": " << text.object->path() << " \"" << ToPlain(text.text) << "\" " << describe(words)
          << " leaves " << plate->object->path() << " " << describe(boundsOf(plate->sprite));
    }
  }

  static std::string ToPlain(const TextDraw& t) {
    std::string s;
    for (const TextLine& line : t.lines) {
      if (!s.empty()) s += "\\n";
      for (const TextRun& run : line.runs) s += run.text;
    }
    return s;
  }

  sdl::FontLibrary fonts_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* target_ = nullptr;
  std::unique_ptr<sdl::Renderer> renderer_;
  std::filesystem::path dir_;
};

TEST_P(CaptionPlates, EveryCaptionOfTheYardAndItsPopupsStaysOnItsPlate) {
  Options options;
  options.face = Face::Console;
  options.dataDir = dir_.string();
  options.seed = 1;
  options.lang = GetParam();
  GameSession session(options);
  session.startConsole();
  GameVar.GAME_FIRST_NOTICE = true;
  GameVar.REMOVE_ADS = true;  // no interstitial over the popups
  // Amounts of many digits, as a player far into the game has them.
  BigAmount::tryParse("123456789012345678901234567890", GameVar.COIN);
  GameVar.GEM = 2147483647;
  BigAmount::tryParse("123456789012", GameVar.ZUR_SPEED_LV);
  BigAmount::tryParse("98765432109", GameVar.ZUR_HP_LV);
  BigAmount::tryParse("5555555555", GameVar.ZUR_RESTORE_LV);
  GameVar.ZUR_SPRINT_TIME_LV = 4000;
  GameVar.ZUR_SPRINT_RATE_LV = 900;
  session.restart();
  ASSERT_EQ(session.lastError(), "");
  renderer_ = std::make_unique<sdl::Renderer>(target_, fonts_, session.scene().assetDir() + "/art");
  auto* hub = session.scene().FindObjectOfType<UIManager>(true);
  ASSERT_NE(hub, nullptr);
  auto run = [&](const char* op) {
    std::string error;
    EXPECT_TRUE(hub->call(op, {}, nullptr, &error)) << op << ": " << error;
  };
  for (int i = 0; i < 5; ++i) session.step(1.0f / 60);
  for (const Screen& screen : kScreens) {
    if (screen.open) run(screen.open);
    for (int i = 0; i < 30; ++i) session.step(1.0f / 60);
    ExpectCaptionsOnTheirPlates(session.scene(), screen.open ? screen.open : "the yard");
    if (screen.close) run(screen.close);
  }
  session.notifyQuit();
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionPlates, testing::Values("kor", "jap", "eng"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace zb
