// The M key on the real game scene: it throws the settings' effect-sound switch (the popup's
// marks follow), silences the music only while it has the sound off, and a muted game starts
// muted.
#include "app/SoundKey.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameSession.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "platform/PrefsStore.h"
#include "state/GameVar.h"
#include "support/ConsoleGameTest.h"

namespace zb {
namespace {

class SoundKeyTest : public zbtest::ConsoleGameTest {
 protected:
  void SetUp() override {
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    settings_ = findFirstComponent(session_->scene(), "Env");
    ASSERT_NE(settings_, nullptr);
  }
  // The popup's two marks: "on" ticked, "off" ticked.
  std::pair<bool, bool> marks() const {
    return {settings_->gameObject().Find("check_1")->activeSelf(),
            settings_->gameObject().Find("check_2")->activeSelf()};
  }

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
