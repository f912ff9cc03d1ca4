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

#include "app/GameSession.h"
#include "engine/DrawList.h"
#include "engine/SceneObject.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/Renderer.h"
#include "platform/NetworkStatus.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "support/ConsoleOptions.h"
#include "support/TempDir.h"

namespace zb {
namespace {

// A screen: an operation of a component of the game (found by its class) that shows it, and
// the seconds of play before it is looked at; the yard itself has none.
struct Screen {
  const char* name;
  const char* component;
  const char* open;
  std::vector<std::string> args;
  float seconds;
};

// The hub's popups, one after the other on one game: each is closed by its closer before the next.
const Screen kPopups[] = {
    {"the yard", nullptr, nullptr, {}, 0.5f},
    {"info", "UIManager", "info", {}, 0.5f},
    {"upgrade", "UIManager", "upgrade", {}, 0.5f},
    {"tekbepop", "UIManager", "tekbepop", {}, 0.5f},
    {"itempop", "UIManager", "itempop", {}, 0.5f},
    {"speedpop", "UIManager", "speedpop", {}, 0.5f},
    {"powerpop", "UIManager", "powerpop", {}, 0.5f},
    {"racepop", "UIManager", "racepop", {}, 0.5f},
    {"pvppop", "UIManager", "pvppop", {}, 0.5f},
    {"env", "UIManager", "env", {}, 0.5f},
    {"chulcheck", "UIManager", "chulcheck", {}, 0.5f},
    {"adspop", "UIManager", "adspop", {}, 0.5f},
    {"missionpop", "UIManager", "missionpop", {}, 0.5f},
    {"gachapop", "UIManager", "gachapop", {}, 0.5f},
    {"fr", "UIManager", "fr", {}, 0.5f},
};

// The challenge places, each on a game of its own: under way after the countdown, then at
// their result, shown for a few seconds once the time is up or the racers are home.
const Screen kPlaces[] = {
    {"the speed place", "UIManager", "Enter_Speed_Place", {}, 4},
    {"the speed result", "UIManager", "Enter_Speed_Place", {}, 34},
    {"the power place", "UIManager", "Enter_Power_Place", {}, 4},
    {"the power result", "UIManager", "Enter_Power_Place", {}, 24},
    {"the race", "UIManager", "Enter_Race_Place", {"1"}, 4},
    {"the race result", "UIManager", "Enter_Race_Place", {"1"}, 54},
    {"the exit popup", "GameManager", "ShowExitPop", {}, 0.5f},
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

class CaptionPlates : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!fonts_.ok()) GTEST_SKIP() << fonts_.error();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    target_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(target_, nullptr) << SDL_GetError();
    setNetworkReachable(true);
  }
  void TearDown() override {
    session_.reset();
    renderer_.reset();
    if (target_) SDL_DestroyRenderer(target_);
    if (surface_) SDL_FreeSurface(surface_);
    GameVar = GameVarRecord{};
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
  zb::testing::TempDir dir_;

  // A game far along, in the test's language: amounts of many digits.
  void StartGame() {
    zb::Options options = zbtest::ConsoleOptions(dir_.path());
    options.lang = GetParam();
    session_ = std::make_unique<GameSession>(options);
    session_->startConsole();
    GameVar.GAME_FIRST_NOTICE = true;
    GameVar.REMOVE_ADS = true;  // no interstitial over the popups
    BigAmount::tryParse("123456789012345678901234567890", GameVar.COIN);
    GameVar.GEM = 2147483647;
    BigAmount::tryParse("123456789012", GameVar.ZUR_SPEED_LV);
    BigAmount::tryParse("98765432109", GameVar.ZUR_HP_LV);
    BigAmount::tryParse("5555555555", GameVar.ZUR_RESTORE_LV);
    GameVar.ZUR_SPRINT_TIME_LV = 4000;
    GameVar.ZUR_SPRINT_RATE_LV = 900;
    session_->restart();
    ASSERT_EQ(session_->lastError(), "");
    renderer_ = std::make_unique<sdl::Renderer>(target_, fonts_, session_->scene().assetDir() + "/art");
  }

  void Call(const char* component, const char* op, const std::vector<std::string>& args = {}) {
    Component* target = nullptr;
    session_->scene().forEachObject([&](SceneObject& o) {
      if (!target) target = o.componentByClassName(component);
    });
    ASSERT_NE(target, nullptr) << component;
    std::string error;
    EXPECT_TRUE(target->call(op, args, nullptr, &error)) << component << "." << op << ": " << error;
  }

  void Show(const Screen& screen) {
    if (screen.open) Call(screen.component, screen.open, screen.args);
    for (int i = 0; i < static_cast<int>(screen.seconds * 60); ++i) session_->step(1.0f / 60);
    ExpectCaptionsOnTheirPlates(session_->scene(), screen.name);
  }

  std::unique_ptr<GameSession> session_;
};

TEST_P(CaptionPlates, EveryCaptionOfTheYardAndItsPopupsStaysOnItsPlate) {
  StartGame();
  for (const Screen& screen : kPopups) {
    Show(screen);
    if (screen.open) Call("UIManager", ("x_" + std::string(screen.open)).c_str());
  }
  // The longest message the game shows, in the player's language, in the one-line message box.
  Call("UIManager", "ShowMessage",
       {"2", GameVar.Translate("pvp대결은 실시간으로 유저와 대결하는 방식이 아닌, 다른유저의 캐릭터와 대결하는 방식입니다")});
  Show({"a long message", nullptr, nullptr, {}, 0.2f});
  session_->notifyQuit();
}

TEST_P(CaptionPlates, EveryCaptionOfThePlacesTheirResultsAndTheExitStaysOnItsPlate) {
  for (const Screen& screen : kPlaces) {
    StartGame();
    Show(screen);
    session_->notifyQuit();
    session_.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionPlates, ::testing::Values("kor", "jap", "eng"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace zb
