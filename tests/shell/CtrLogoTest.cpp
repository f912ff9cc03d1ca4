/*
 * Drives the logo scene frame by frame, from its load to the change into the game scene. The
 * fixture builds a temporary asset folder in which the logo scene is the real one with a sound
 * manager added, and the game scene holds a single probe component. Start() must come first in a
 * test, since it loads the scene and finds the logo; Frames() and Tap() then move time and input
 * on. Whether the game opened, and how often, is read from the probe's static count, which
 * survives the change of scene.
 */
#include "shell/CtrLogo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HubFixture.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "platform/DeviceSettings.h"
#include "support/TempDir.h"
#include "shell/StartUp.h"

namespace {

// Stands for the game scene: counts how often a game scene was built.
class GameSceneProbe : public zb::Component {
 public:
  const char* className() const override { return "GameSceneProbe"; }
  // Static because the probe objects come and go with their scenes; SetUp() has to reset it for
  // each test.
  static inline int built = 0;

 protected:
  void Awake() override { ++built; }
};
// Registration lets the scene file below create the probe by its type name.
ZB_REGISTER_COMPONENT(GameSceneProbe);

// The real logo scene in an asset folder of its own, beside a stand-in game scene; the sounds
// it asks for are recorded.
class LogoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameVar = GameVarRecord{};
    zb::Preferences().openMemory();
    // The Japanese locale is what makes the first test end with the language "jap".
    zb::setStartUpEnvironment({"", "ja_JP.UTF-8"});
    GameSceneProbe::built = 0;

    namespace fs = std::filesystem;
    const fs::path real = ZURBIKE_ASSET_DIR;
    const fs::path root = dir.path();
    fs::create_directories(root / "scenes");
    // Prefabs and art are linked, not copied. The scenes folder is a real one, because its files
    // are written here and must not land in the real assets.
    fs::create_directory_symlink(real / "prefabs", root / "prefabs");
    fs::create_directory_symlink(real / "art", root / "art");
    nlohmann::json logo = nlohmann::json::parse(std::ifstream(real / "scenes" / "logo.json"));
    logo["objects"].push_back({{"name", "Sounds"},
                               {"components",
                                {{{"type", "SoundManager"},
                                  {"NormalSoundList", {"logo_start", "button"}}}}}});
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a scene is loaded from it.
    std::ofstream(root / "scenes" / "logo.json") << logo.dump();
    std::ofstream(root / "scenes" / "game.json")
        << R"({"objects": [{"name": "Game", "components": [{"type": "GameSceneProbe"}]}]})";
    scene.setAssetDir(root.string());
  }
  void TearDown() override {
    scene.clear();
    zb::setStartUpEnvironment({});
    GameVar = GameVarRecord{};
  }

  void Start() {
    std::string error;
    ASSERT_TRUE(scene.loadSceneNow("logo", &error)) << error;
    logo = scene.FindObjectOfType<CtrLogo>(true);
    ASSERT_NE(logo, nullptr);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.step(1.0f / 60);
  }
  // A tap anywhere: down in one frame, up in the next.
  void Tap() {
    scene.input().press(1, {360, 640});
    Frames(1);
    scene.input().release(1, {360, 640});
    Frames(1);
  }
  bool OnLogo() { return scene.FindObjectOfType<CtrLogo>(true) != nullptr; }

  // Members are destroyed in reverse order: the scene goes before the audio it points at, and the
  // folder goes last.
  zb::testing::TempDir dir;
  hubtest::RecordingAudio audio;
  zb::Scene scene{&audio};
  CtrLogo* logo = nullptr;
};

TEST_F(LogoTest, SetsTheDeviceUpAndLoadsBehindTheScreen) {
  zb::deviceSettings() = {};
  Start();
  Frames(1);
  EXPECT_EQ(zb::deviceSettings().targetFrameRate, 60);
  EXPECT_FALSE(zb::deviceSettings().multiTouchEnabled);
  EXPECT_TRUE(zb::deviceSettings().screenNeverSleeps);
  EXPECT_TRUE(logo->LOADING) << "the load runs a frame after the screen is up";
  Frames(1);
  EXPECT_FALSE(logo->LOADING);
  EXPECT_EQ(GameVar.lan, "jap");
}

TEST_F(LogoTest, ShowsTheTitleOfTheLanguage) {
  for (const char* lan : {"kor", "jap", "eng"}) {
    SCOPED_TRACE(lan);
    GameVar = GameVarRecord{};
    GameVar.lan = lan;  // a saved language stays whatever the device says
    // Each round loads the logo scene again into the same Scene, so the title is chosen afresh for
    // the language set above.
    Start();
    Frames(2);
    ASSERT_NE(logo->title_t, nullptr);
    for (const auto& title : logo->title_t->children())
      EXPECT_EQ(title->activeSelf(), title->name == lan) << title->name;
  }
}

TEST_F(LogoTest, TheTapSignBlinksOnceASecond) {
  Start();
  Frames(2);
  const bool first = logo->touch_obj->activeSelf();
  std::vector<bool> seen;
  for (int second = 1; second <= 3; ++second) {
    // 60 steps of 1/60 s make one second, so each sample must be the opposite of the one before.
    Frames(60);
    seen.push_back(logo->touch_obj->activeSelf());
  }
  EXPECT_EQ(seen, (std::vector<bool>{!first, first, !first}));
}

TEST_F(LogoTest, ATapWhileLoadingIsIgnored) {
  Start();
  // Taps before the first frame and in the frames before the load is done.
  logo->touch();
  // The press falls in the first frame and the release in the second, the very frame in which
  // loading ends; even that tap must not start the game.
  Tap();
  EXPECT_TRUE(OnLogo());
  EXPECT_FALSE(logo->loading_obj->activeSelf());
  Frames(2);
  EXPECT_FALSE(logo->LOADING);
  EXPECT_TRUE(OnLogo());
  EXPECT_EQ(GameSceneProbe::built, 0);
}

TEST_F(LogoTest, TheFirstTapAfterLoadingOpensTheGameSceneExactlyOnce) {
  Start();
  Frames(3);
  ASSERT_FALSE(logo->LOADING);
  audio.played.clear();
  // Two taps reach the logo in the same frame; the second finds it leaving.
  logo->touch();
  logo->touch();
  EXPECT_TRUE(logo->loading_obj->activeSelf());
  EXPECT_FALSE(logo->touch_obj->activeSelf());
  EXPECT_FALSE(logo->IsInvoking("touch_start"));
  EXPECT_EQ(audio.played, (std::vector<std::string>{"logo_start"}));
  // touch() only asks for the change; the game scene is there after the next step.
  Frames(1);
  EXPECT_FALSE(OnLogo());
  EXPECT_EQ(GameSceneProbe::built, 1);
  // Further frames would bring out a second load queued by the second tap.
  Frames(5);
  EXPECT_EQ(GameSceneProbe::built, 1);
}

TEST_F(LogoTest, ARealTapAnywhereOnTheScreenStartsTheGame) {
  Start();
  Frames(3);
  Tap();
  Frames(1);
  EXPECT_FALSE(OnLogo());
  EXPECT_EQ(GameSceneProbe::built, 1);
}

}  // namespace
