// The M key on the real game scene: it throws the settings' effect-sound switch (the popup's
// marks follow), silences the music only while it has the sound off, and a muted game starts
// muted.
#include "app/SoundKey.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "app/GameSession.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "platform/PrefsStore.h"
#include "state/GameVar.h"
#include "support/ConsoleOptions.h"

namespace zb {
namespace {

class SoundKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("zb_soundkey_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    GameVar = GameVarRecord{};
    zb::Options o = zbtest::ConsoleOptions(dir_.string());
    session_ = std::make_unique<GameSession>(o);
    session_->startConsole();
    ASSERT_EQ(session_->lastError(), "");
    settings_ = findFirstComponent(session_->scene(), "Env");
    ASSERT_NE(settings_, nullptr);
  }
  void TearDown() override {
    session_.reset();
    Preferences().openMemory();
    std::filesystem::remove_all(dir_);
  }
  // The popup's two marks: "on" ticked, "off" ticked.
  std::pair<bool, bool> marks() const {
    return {settings_->gameObject().Find("check_1")->activeSelf(),
            settings_->gameObject().Find("check_2")->activeSelf()};
  }

  std::filesystem::path dir_;
  std::unique_ptr<GameSession> session_;
  Component* settings_ = nullptr;
};

TEST_F(SoundKeyTest, MutesAndUnmutesThroughTheSettingsSwitch) {
  SoundKey key;
  EXPECT_FALSE(key.muted());
  key.toggle(session_->scene());
  EXPECT_FALSE(GameVar.EFFECT_SOUND);
  EXPECT_TRUE(key.muted());
  EXPECT_EQ(marks(), std::make_pair(false, true));
  key.toggle(session_->scene());
  EXPECT_TRUE(GameVar.EFFECT_SOUND);
  EXPECT_FALSE(key.muted());
  EXPECT_EQ(marks(), std::make_pair(true, false));
}

TEST_F(SoundKeyTest, ThePopupsSwitchEndsTheKeysSilenceButNeverMutesTheMusic) {
  SoundKey key;
  key.toggle(session_->scene());
  ASSERT_TRUE(key.muted());
  settings_->call("Effect_Sound", {"1"});
  EXPECT_FALSE(key.muted());
  settings_->call("Effect_Sound", {"0"});
  EXPECT_FALSE(key.muted()) << "the popup silences effects only";
  // Effects off by the popup: M brings everything back rather than muting twice.
  key.toggle(session_->scene());
  EXPECT_TRUE(GameVar.EFFECT_SOUND);
  EXPECT_FALSE(key.muted());
}

TEST_F(SoundKeyTest, AMutedGameStartsMuted) {
  SoundKey key;
  key.restore(true);
  EXPECT_FALSE(GameVar.EFFECT_SOUND);
  EXPECT_TRUE(key.muted());
  key.toggle(session_->scene());
  EXPECT_TRUE(GameVar.EFFECT_SOUND);
  SoundKey fresh;
  fresh.restore(false);
  EXPECT_TRUE(GameVar.EFFECT_SOUND);
  EXPECT_FALSE(fresh.muted());
}

}  // namespace
}  // namespace zb
