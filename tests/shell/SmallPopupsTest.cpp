// The small popups in the real HUD: the help panel behind a screen's "?", the voices of the
// opening talk with their backdrop, and the burst of rubies at a ruby win.
#include <functional>

#include "engine/Button.h"
#include "engine/InputField.h"
#include "platform/WebTime.h"
#include "progress/Env.h"
#include "shell/HubFixture.h"

namespace {

using hubtest::HubTest;

class SmallPopupsTest : public HubTest {
 protected:
  // The time service address is global, so it is cleared even after tests that never set it.
  void TearDown() override {
    HubTest::TearDown();
    zb::setTimeServiceUrl("");
  }
  // Presses the visible, uncovered button bound to `op` (and `arg`) through the pointer.
  bool Press(const char* cls, const char* op, std::optional<std::string_view> arg = std::nullopt) {
    zb::SceneObject* button = zbtest::ReachableButton(scene, cls, op, arg);
    // A covered or missing button gives false instead of failing here, which lets a test also
    // assert that a button cannot be reached.
    if (button) PressOn(*button);
    return button != nullptr;
  }
  // The backdrop is a sibling of the talk box, not its child, so hiding the box does not hide it
  // by itself.
  zb::SceneObject* TalkBack() { return hub->TalkBox->parent()->child("Back"); }
  enum class Win { TutorialReward, FloatingGift, GiftCoupon };
  // Goes through the hub's own operations for each way of winning rubies, so the burst has to come
  // from the game's code and not from the test.
  void Play(Win win) {
    switch (win) {
      case Win::TutorialReward:
        GameVar.ZUR_SPEED_LV = 100;
        Run("upgrade");
        Run("x_upgrade");
        break;
      case Win::FloatingGift:
        Run("present");
        Run("Click_Present");
        Run("Present_get_1");
        break;
      case Win::GiftCoupon: {
        Run("env");
        Env* env = scene.FindObjectOfType<Env>(true);
        // The code is taken from Env itself, so this route keeps working when the gift code
        // changes.
        env->InputField_Cupon->SetText(Env::GiftCode());
        env->CuponEditClick();
        break;
      }
    }
  }
  // Each burst is one child of ruby_burst_t and is removed when it ends, so the count is of bursts
  // still running.
  int Bursts() { return static_cast<int>(hub->ruby_burst_t->children().size()); }
};

TEST_F(SmallPopupsTest, AScreensHelpButtonExplainsInThePlayersLanguageAndOkPutsItAway) {
  struct Case {
    const char* opener;
    // A pointer to member lets the table name a popup before any hub exists; it is applied to the
    // current hub after Build().
    zb::SceneObject* UIManager::*popup;
    const char* key;
  };
  const Case cases[] = {
      {"adspop", &UIManager::AdsPop,
       "광고를 끝까지 보면 보상을 받아요.\n보상을 받은 뒤에는 시간이 다 될 때까지\n같은 보상을 다시 볼 수 없어요."},
      {"chulcheck", &UIManager::ChulCheck,
       "출석체크는 인터넷 시간으로 하루에 한 번!\n15일 동안 매일 루비를 받을 수 있어요.\n빛나는 날을 눌러 받으세요."},
  };
  for (const char* lan : {"kor", "eng", "jap"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(lan) + " " + c.opener);
      // Each case gets a fresh hub by running the fixture by hand. gtest has already called SetUp
      // once and calls TearDown once more at the end, so both have to bear being run twice in a
      // row.
      SetUp();
      GameVar.lan = lan;
      // This must come on every pass, since TearDown clears the address, and before Build(), so
      // that the hub starts with it.
      zb::setTimeServiceUrl("http://127.0.0.1:9/");  // nothing answers here: no request leaves
      Build();
      Run(c.opener);
      // Taken after the screen has opened, so that only a change made by the help panel would
      // show.
      const int count = hub->interstitia_num;
      // Throws away the sounds of opening the screen; the check below then sees only the press on
      // "?".
      Sounds();
      ASSERT_TRUE(Press("UIManager", "expl", c.key));
      EXPECT_TRUE(Shown(hub->explPop));
      EXPECT_EQ(TextOf(hub->explPop->child("txt")), GameVar.Translate(c.key));
      EXPECT_EQ(TextOf(hub->explPop->child("ok")), GameVar.Translate("확인"));
      if (std::string(lan) != "kor") {
        // The Korean text is itself the key, so getting the key back in another language means
        // that no translation was found.
        EXPECT_NE(GameVar.Translate(c.key), c.key) << "untranslated";
      }
      EXPECT_EQ(hub->interstitia_num, count) << "help is not a counted opening";
      EXPECT_EQ(Sounds(), std::vector<std::string>{"button"});
      // The panel lies over the screen: its OK is what a press reaches, not the screen's "?".
      EXPECT_FALSE(Press("UIManager", "expl", c.key));
      ASSERT_TRUE(Press("explPop", "ok"));
      EXPECT_FALSE(Shown(hub->explPop));
      EXPECT_TRUE(Shown(hub->*c.popup)) << "the screen beneath stays open";
      EXPECT_EQ(Sounds(), std::vector<std::string>{"button"});
      TearDown();
    }
  }
}

TEST_F(SmallPopupsTest, TheTalksVoicesDimTheYardWhileEitherSpeaksAndNotAfter) {
  // Set before Build(), because the opening talk is already on when the hub has been built.
  GameVar.GAME_FIRST_NOTICE = false;
  Build();
  EXPECT_TRUE(Shown(TalkBack()));
  // The talk takes twelve steps: the backdrop must hold through eleven, whoever speaks, and go
  // with the box on the twelfth.
  for (int step = 0; step < 11; ++step) {
    hub->Start_Talk_Next();
    EXPECT_TRUE(Shown(TalkBack())) << "step " << step;
  }
  hub->Start_Talk_Next();
  EXPECT_FALSE(Shown(hub->TalkBox));
  EXPECT_FALSE(Shown(TalkBack()));
}

TEST_F(SmallPopupsTest, EveryRubyWinBurstsAndTheBurstGoesByItself) {
  for (Win win : {Win::TutorialReward, Win::FloatingGift, Win::GiftCoupon}) {
    SCOPED_TRACE(static_cast<int>(win));
    SetUp();
    Build();
    EXPECT_EQ(Bursts(), 0);
    Play(win);
    EXPECT_GT(GameVar.GEM, 0);
    EXPECT_EQ(Bursts(), 1);
    // The two waits put the end of a burst between 2.4 and 2.6 s after the win.
    Wait(2.4);
    EXPECT_EQ(Bursts(), 1);
    Wait(0.2);
    EXPECT_EQ(Bursts(), 0);
    TearDown();
  }
}

TEST_F(SmallPopupsTest, SpendingRubiesBurstsNothing) {
  Build();
  GameVar.GEM = 500;
  GameVar.ZUR_SPEED_LV = 500;
  Run("fr");
  ASSERT_TRUE(hub->Fr->callBound("Fr_1_btn", ""));
  // 500 - 300 = 200 shows that the purchase went through, so the missing burst is not just the
  // result of a refused one.
  EXPECT_EQ(GameVar.GEM, 200);
  EXPECT_EQ(Bursts(), 0);
}

}  // namespace
