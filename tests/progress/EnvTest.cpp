// The settings popup in the real HUD, with both ad services played by fakes: captions, sound,
// language, the coupon lottery end to end, and coupon codes redeemed once per device.
#include <gtest/gtest.h>

#include <set>

#include "ads/AdsFixture.h"
#include "engine/InputField.h"
#include "engine/SliderBar.h"
#include "engine/Random.h"
#include "support/TempDir.h"
#include "progress/Env.h"
#include "run/GameManager.h"

namespace {

class EnvTest : public adstest::AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    Build();
    envPop = scene.FindObjectOfType<Env>(true);
    ASSERT_NE(envPop, nullptr);
    ads->aEnv = &envPop->gameObject();  // the real popup takes the lottery's grant
  }
  void Open() {
    if (hub->Env->activeSelf()) hub->x_env();
    hub->env();
  }
  std::string Caption() const { return Text(envPop->cupon_obj->Find("txt_1")); }
  static std::string Text(zb::SceneObject* o) {
    auto* l = o ? o->GetComponent<zb::Label>() : nullptr;
    return l ? l->text : "<none>";
  }
  void Type(const std::string& code) {
    envPop->InputField_Cupon->SetText(code);
    envPop->CuponEditClick();
  }

  Env* envPop = nullptr;
};

TEST_F(EnvTest, OpeningWritesCaptionsMarksTheLotteryAndItsTime) {
  GameVar.EFFECT_SOUND = false;
  GameVar.ads_5_time = 125;
  Open();
  EXPECT_EQ(envPop->title_txt_1->text, "배경음악");
  EXPECT_EQ(envPop->exit_txt->text, "게임종료");
  EXPECT_FALSE(Shown(hub->Env->Find("check_1")));
  EXPECT_TRUE(Shown(hub->Env->Find("check_2")));
  EXPECT_EQ(Caption(), "시청후추첨(90%)");
  EXPECT_TRUE(Shown(envPop->cupon_obj->Find("img")));
  EXPECT_FALSE(GameVar.CUPON_AVAIL);
  EXPECT_EQ(envPop->cupon_timer_txt->text, "2 : 05");
  envPop->Get_Cupon_btn();
  EXPECT_EQ(Message(), "남아있는 시간을 기다리세요");
  GameVar.ads_5_time = 0;
  Open();
  EXPECT_TRUE(GameVar.CUPON_AVAIL);
  EXPECT_EQ(envPop->cupon_timer_txt->text, "");
}

TEST_F(EnvTest, SoundButtonsSwitchEffectsAndTheirMarks) {
  Open();
  for (int s : {2, 1, 2}) {
    envPop->Effect_Sound(s);
    EXPECT_EQ(GameVar.EFFECT_SOUND, s == 1);
    EXPECT_EQ(Shown(hub->Env->Find("check_1")), s == 1);
    EXPECT_EQ(Shown(hub->Env->Find("check_2")), s != 1);
  }
}

TEST_F(EnvTest, ALanguageSwitchRelabelsAndLocksTheLotteryUntilReopened) {
  Open();
  envPop->Language("eng");
  EXPECT_EQ(GameVar.lan, "eng");
  EXPECT_EQ(envPop->title_txt_2->text, GameVar.Translate("효과음"));
  EXPECT_NE(envPop->title_txt_2->text, "효과음");
  EXPECT_EQ(hub->ui_14_txt->text, GameVar.Translate("설정"));
  envPop->Language("xx");  // not a language: nothing changes
  EXPECT_EQ(GameVar.lan, "eng");
  envPop->Get_Cupon_btn();
  EXPECT_EQ(primary.shows, 0);
  Open();
  envPop->Get_Cupon_btn();
  EXPECT_EQ(primary.shows, 1);
}

TEST_F(EnvTest, TheLotteryVideoHidesTheButtonThenTheDrawShowsItsResult) {
  Open();
  envPop->Get_Cupon_btn();
  ASSERT_EQ(primary.shows, 1);
  EXPECT_FALSE(Shown(envPop->cupon_obj));
  primary.End(zb::ShowCompletion::Completed);
  EXPECT_TRUE(Shown(envPop->cupon_obj));
  EXPECT_FALSE(Shown(envPop->cupon_obj->Find("img")));
  EXPECT_FALSE(GameVar.CUPON_AVAIL);
  EXPECT_EQ(GameVar.ads_5_time, 1200);
  if (GameVar.cupon_index == 1) {
    EXPECT_EQ(Caption(), "ZURRIDE01");
    EXPECT_EQ(Message(), "쿠폰 당첨");
  } else {
    EXPECT_EQ(Caption(), "꽝");
    EXPECT_EQ(Message(), "꽝입니다");
  }
  // A result on the button: presses do nothing until the popup opens again.
  envPop->Get_Cupon_btn();
  EXPECT_EQ(primary.shows, 1);
}

TEST_F(EnvTest, NineDrawsInTenWinAndWinsRevealTheCodesInOrder) {
  zb::rng().seed(7);
  int wins = 0;
  for (int i = 0; i < 1000; ++i) {
    GameVar.cupon_index = 0;
    envPop->Chuchum_Cupon();
    if (GameVar.cupon_index == 1) {
      ++wins;
      EXPECT_EQ(Caption(), Env::CouponTable()[1]);
    } else {
      EXPECT_EQ(Caption(), "꽝");
    }
  }
  EXPECT_GT(wins, 860);
  EXPECT_LT(wins, 940);
  GameVar.cupon_index = 26;
  do envPop->Chuchum_Cupon(); while (GameVar.cupon_index == 26);
  EXPECT_EQ(Caption(), "ZURRIDE27");
  // All 27 revealed: the button says so, and a late grant draws nothing.
  Open();
  envPop->Get_Cupon_btn();
  EXPECT_EQ(Message(), "쿠폰추첨 이벤트가 종료되었습니다");
  GameVar.CUPON_AVAIL = true;
  envPop->Chuchum_Cupon();
  EXPECT_EQ(GameVar.cupon_index, 27);
  EXPECT_TRUE(GameVar.CUPON_AVAIL);
}

TEST_F(EnvTest, CodesPayOncePerDeviceOnlyTheLatestWinExactly) {
  Open();
  GameVar.cupon_index = 2;
  struct Case {
    const char* code;
    int gem;  // rubies after it
    const char* message;
  } cases[] = {
      {"ZURFRIEND", 200, "루비 +200"},
      {"ZURFRIEND", 200, "사용한 쿠폰입니다"},
      {"zurfriend", 200, "error coupon"},
      {"ZURRIDE01", 200, "error coupon"},  // an earlier win's code
      {"ZURRIDE02", 350, "루비 +150"},
      {"ZURRIDE02", 350, "사용한 쿠폰입니다"},
      {"", 350, "error coupon"},
  };
  for (const auto& c : cases) {
    Type(c.code);
    EXPECT_EQ(GameVar.GEM, c.gem) << c.code;
    EXPECT_EQ(Message(), c.message) << c.code;
  }
  EXPECT_EQ(envPop->InputField_Cupon->text, "");  // emptied by the error
  EXPECT_EQ(zb::Preferences().getInt("ZURFRIEND", 0), 1);
  // Across a restart of the scene the store still knows the code.
  scene.clear();
  GameVar = GameVarRecord{};
  GameVar.lan = "kor";
  GameVar.GAME_FIRST_NOTICE = true;
  Build();
  envPop = scene.FindObjectOfType<Env>(true);
  Open();
  Type("ZURFRIEND");
  EXPECT_EQ(GameVar.GEM, 0);
  EXPECT_EQ(Message(), "사용한 쿠폰입니다");
}

TEST_F(EnvTest, AGrantIsOnDiskAtOnceFlagAndRubiesTogether) {
  zb::testing::TempDir dir;
  zb::openPreferences(dir.path());
  zb::Tagged().installKeys();
  Open();
  GameVar.GEM = 5;
  Type("ZURFRIEND");
  // What a process killed now would find: another reader of the same file.
  zb::PrefsStore after;
  ASSERT_TRUE(after.openFile(dir.file("prefs.sqlite3")));
  zb::TaggedPrefs tagged(after);
  EXPECT_EQ(after.getInt("ZURFRIEND", 0), 1);
  EXPECT_EQ(tagged.getInt("GEM", -1), 205);
  zb::Preferences().openMemory();
}

TEST(CouponCodes, TwentySevenDistinctCodesThatNoStoreKeyEquals) {
  const auto& table = Env::CouponTable();
  EXPECT_EQ(table[0], "");
  std::set<std::string> codes(table.begin() + 1, table.end());
  codes.insert(Env::GiftCode());
  EXPECT_EQ(codes.size(), 28u);
  for (const std::string& code : codes) {
    EXPECT_FALSE(code.empty());
    for (char c : code) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << code;
  }
  std::set<std::string> keys = {"end_time", "city_game_score"};
  for (const zb::FieldInfo& f : GameVarRecord::fields()) {
    if (f.savedCount < 0) continue;
    for (int i = 0; i < std::max(f.savedCount, 1); ++i) {
      std::string key = f.length > 0 ? f.name + std::to_string(i) : f.name;
      for (const char* suffix : {"", "_encryption_check", "_used_key"}) keys.insert(key + suffix);
    }
    keys.insert(f.name);
  }
  for (const std::string& code : codes) EXPECT_EQ(keys.count(code), 0u) << code;
}

TEST_F(EnvTest, TheExitButtonOpensTheExitPopupAndClosesSettings) {
  Open();
  envPop->Exit_btn();
  EXPECT_FALSE(Shown(hub->Env));
  auto* gm = scene.FindObjectOfType<GameManager>(true);
  ASSERT_TRUE(gm && gm->ExitPop);
  EXPECT_TRUE(Shown(gm->ExitPop));
}

}  // namespace

namespace {

// A lottery video that pays nothing gives the button back as it was, ready for another try.
TEST_F(EnvTest, ALotteryVideoWithoutItsRewardGivesTheButtonBack) {
  for (zb::ShowCompletion end : {zb::ShowCompletion::Skipped, zb::ShowCompletion::Unknown}) {
    SCOPED_TRACE(zb::showCompletionName(end));
    TearDown();
    SetUp();
    Open();
    envPop->Get_Cupon_btn();
    ASSERT_FALSE(Shown(envPop->cupon_obj));
    primary.End(end);
    EXPECT_TRUE(Shown(envPop->cupon_obj));
    EXPECT_EQ(Caption(), "시청후추첨(90%)");
    EXPECT_TRUE(Shown(envPop->cupon_obj->Find("img")));
    EXPECT_TRUE(GameVar.CUPON_AVAIL);
    EXPECT_EQ(GameVar.ads_5_time, 0);
    EXPECT_EQ(GameVar.cupon_index, 0);
    // Another try goes to a video again.
    envPop->Get_Cupon_btn();
    EXPECT_EQ(primary.shows, 2);
  }
}

}  // namespace

namespace {

// The music slider under the finger: a press on the track sets the level there, a drag follows
// the finger past either end (clamped), the release lets go; a drag that began elsewhere moves
// nothing.
TEST_F(EnvTest, TheMusicSliderFollowsTheFingerFromPressToRelease) {
  Open();
  auto* slider = hub->Env->GetComponentInChildren<zb::SliderBar>(true);
  ASSERT_NE(slider, nullptr);
  const zb::Rect track = *scene.screenRectOf(slider->gameObject());
  auto at = [&](float f) { return zb::Vec2{track.x + track.w * f, track.y + track.h / 2}; };
  struct Step {
    const char* what;
    float along;  // where the finger is, as a fraction of the track
    float value;
  };
  scene.input().press(1, at(0.25f));
  Frames(1);
  EXPECT_NEAR(slider->value, 0.25f, 0.01f);
  for (Step s : {Step{"drag right", 0.75f, 0.75f}, Step{"past the right end", 1.6f, 1},
                 Step{"back in", 0.5f, 0.5f}, Step{"past the left end", -0.4f, 0}}) {
    scene.input().move(1, at(s.along));
    Frames(1);
    EXPECT_NEAR(slider->value, s.value, 0.01f) << s.what;
  }
  EXPECT_FLOAT_EQ(audio.musicDb, -80) << "silence at the left end";
  scene.input().move(1, at(0.1f));
  scene.input().release(1, at(0.1f));
  Frames(2);
  const float released = slider->value;
  EXPECT_NEAR(released, 0.1f, 0.01f);
  EXPECT_NEAR(audio.musicDb, -20, 0.2f);
  // A drag from the panel's title over the track is not the slider's.
  const zb::Vec2 title = scene.screenRectOf(*hub->Env->child("title_txt"))->center();
  scene.input().press(2, title);
  Frames(1);
  scene.input().move(2, at(0.9f));
  Frames(1);
  scene.input().release(2, at(0.9f));
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value, released);
}

}  // namespace

