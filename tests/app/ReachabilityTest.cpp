// Every operation and field the game's rules name for the built screens and the ride answers to
// its name on the console, in the real game scene. A name that is missing from a registry
// answers "no operation" or "no field"; anything else (a value, or a complaint about the
// arguments) shows the name is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/Console.h"
#include "app/GameSession.h"
#include "platform/PrefsStore.h"
#include "state/GameVar.h"
#include "support/ConsoleGameTest.h"

namespace zb {
namespace {

// One group of names under one owner. An owner may head several groups, as GameVar and
// TouchManager do among the operations: the tests walk the groups in order and never look one up
// by owner, so a new group can simply be added.
struct Named {
  // Joined to each name with a dot to make the console's target, so owner "Rotate" and name
  // "angle" are asked as "Rotate.angle". Spelling and case must match what the console knows.
  const char* owner;
  // Plain pointers are enough here because the tables hold string literals, which live as long as
  // the program.
  std::vector<const char*> names;
};

// By the part of the game that names them.
const std::vector<Named> kOperations = {
    // money texts, saves, translation
    {"GameVar", {"GetGoldText", "GetGoldText_orin", "Get_km", "Get_km_orin", "Save", "Load",
                 "setBool", "getBool", "Translate"}},
    // stat totals, prices, pulling load
    {"GameVar", {"zur_speed_big", "calurate_hp_total", "calurate_restore_total",
                 "calurate_earn_gold_total", "calurate_earn_exp_total", "run_ani_speed",
                 "Get_Exp_Ball", "get_sprint_time", "get_pvp_distance", "GetBesu", "GetRate",
                 "GetDawii_1", "get_Gamso_Amount_Power"}},
    {"UpgradePop", {"GetDawii_2", "GetDawii_3", "GetDawii_4", "GetDawii_5"}},
    // the tap cycle
    {"TouchManager", {"HardTouch", "TapCheck", "SetSpeed_ani_tire", "Decrease", "grow_distance",
                      "checkDistance", "EarnJehwa", "CheckIsReward", "EarnJehwa_Reward", "somo_hp",
                      "GetHP_somo_amount", "GetBupumGamso", "StartInvokeHealthPlus",
                      "IncreaseHealth", "CancelInvokeHealthPlus", "SetUpgrade_HP_amount",
                      "set_info_exp_gage", "set_info_ditance_gage", "ReadyMan", "GoMan", "SadMan",
                      "Sad_Idle", "WinMan", "Win_Idle", "OnBycycleSound", "OffBycycleSound", "hide",
                      "hide_coin", "isSprint", "isStop"}},
    // sprint, auto-run, fatigue, fever, boosts
    {"TouchManager", {"sprint_time", "force_stop_sprint", "Auto_Logic", "Stop_Auto_Logic",
                      "TiredTime", "EarnJehwa_Coin", "Show_GoldFeverEffect"}},
    {"GiftTimer", {"CreaseUP", "GoldFeverStart", "SetInit"}},
    {"RotateIcon", {"auto_start"}},
    // game events and the application's life
    {"GameManager", {"ChangeSpeed", "RacerReady", "RacerIdle", "RacerFiveFire", "Rocket",
                     "RocketEnd", "YumulByong", "YumulSururuk", "ShowExitPop", "Exit", "Pause",
                     "UnPause"}},
    // the upgrade popup
    {"UpgradePop", {"button_1_down", "button_2_down", "button_3_down", "button_4_down",
                    "button_5_down", "button_1_up", "button_2_up", "button_3_up", "button_4_up",
                    "button_5_up", "button_1_gem_down", "button_2_gem_down", "button_3_gem_down",
                    "button_1_gem_up", "button_2_gem_up", "button_3_gem_up", "button_4_gem",
                    "button_5_gem", "button_1_system", "button_2_system", "button_3_system",
                    "button_4_system", "button_5_system", "button_1_gem", "button_2_gem",
                    "button_3_gem", "speed_upgrade", "speed_upgrade_pyosi", "hp_upgrade",
                    "restore_upgrade", "refreshinfo"}},
    // sound
    {"SoundManager", {"PlaySound"}},
    // places, checkpoints, the speed and power challenges, results
    {"UIManager", {"Enter_Speed_Place", "Enter_Power_Place", "Enter_Race_Place", "Enter_pvp_Place",
                   "Enter_Madang_Place", "SpeedSetting", "PowerSetting", "RaceSetting", "PvpSetting",
                   "Speed_Game_Start", "time_somo", "Show_giveup_btn", "Hide_giveup_btn", "give_up",
                   "Speed_checkDistance", "Power_checkDistance", "Race_checkDistance",
                   "pvp_checkDistance", "CheckIsNextLevel", "CheckIsNextPowerLevel",
                   "StartSpeedCount", "speed_timer", "SpeedResult", "GetReward",
                   "GetReward_3be_temp", "GetReward_3be", "Race_Over", "GetReward_pvp",
                   "GetReward_3be_pvp_temp", "GetReward_3be_pvp", "CheckRecord", "CheckRecordPower",
                   "speedpop", "x_speedpop", "powerpop", "x_powerpop"}},
    {"CheckPointPop", {"RefreshInfo", "enter_speed"}},
    {"PowerRacePop", {"RefreshInfo", "enter_power"}},
    {"Success", {"show_btn"}},
};

// Fields are read with "get" and never set, so this list can name texts, images and links to other
// objects as well as numbers. The same name under two owners, such as ScrollSpeed under RollingBG
// and SprintBG, is two separate entries and both are asked.
const std::vector<Named> kFields = {
    {"TouchManager", {"INC", "STOP", "FIRST_TAP", "SPRINT_TIME", "fast_touch_num",
                      "sprint_touch_num", "aUIManager", "aGameManager", "aBupumManager", "aDeokki",
                      "MainCamera", "RunAnim", "aRightTire", "aLeftTire", "aZoomCam_1",
                      "aZoomCam_2", "aZoomCam_3", "aGiftTimer", "hp_energy_txt",
                      "health_cooldownImg", "exp_gage_txt", "exp_amount_img", "exp_txt",
                      "earn_txt", "EarnBolloc_1", "EarnBolloc_2", "distance_gage_txt", "Bolloc",
                      "Wang_Shake_Ani", "SprintEfec", "Sprint_BG", "GoldFeverEffect", "Pababak",
                      "Dust_Me", "Dust", "ChoSpeed", "Rocket", "BycycleSound", "BupumPop",
                      "bg_madang_audio"}},
    {"RollingBG", {"ScrollSpeed"}},
    {"SprintBG", {"ScrollSpeed"}},
    {"Rotate", {"angle", "sp", "tire_time", "TireAni"}},
    {"ZoomCam_1", {"cam", "start", "target", "target_futhur_1", "target_futhur_container",
                   "target_futhur_sheep", "target_futhur_planet", "zoomfactor", "zoom_speed",
                   "cam_speed"}},
    {"BupumManager", {"ShakeAni", "auto_index"}},
    {"Bupum", {"target", "STOP", "bycicle_sprite", "tire_1", "tire_2", "aDeokki"}},
    {"RotateIcon", {"angle"}},
    {"UpgradePop", {"aUIManager", "aTouchManager", "explain_text_txt", "lv_1_txt", "lv_2_txt",
                    "lv_3_txt", "lv_4_txt", "lv_5_txt", "lv_1_1_txt", "lv_2_2_txt", "lv_3_3_txt",
                    "lv_4_4_txt", "lv_5_5_txt", "upgrade_1_price_txt", "upgrade_2_price_txt",
                    "upgrade_3_price_txt", "upgrade_4_price_txt", "upgrade_5_price_txt",
                    "upgrade_1_price", "upgrade_2_price", "upgrade_3_price", "upgrade_4_price",
                    "upgrade_5_price", "PRESS", "float_limit"}},
    {"UIManager", {"madang_obj", "cy_cup_obj", "madang_cam_obj", "madang_ui_obj", "speed_obj",
                   "speed_cam_obj", "speed_ui_obj", "power_obj", "power_stuff_obj", "power_cam_obj",
                   "race_obj", "race_cam_obj", "race_ui_obj", "racer_1_stage", "racer_6_stage",
                   "pvp_char", "pvp_ui_obj", "Notice", "Result", "Back_dark", "distance_txt",
                   "distance_race_txt", "distance_pvp_txt", "time_txt", "time_amount_img", "time_",
                   "time_full", "time_gage_amount", "set_time_1", "speed_timer_txt",
                   "speed_bg_audio", "SpeedFightPop", "PowerRacePop"}},
    {"CheckPointPop", {"aTouchManager", "aUIManager", "title_txt", "scroll_t"}},
    {"PowerRacePop", {"aTouchManager", "aUIManager", "title_txt", "name_txt", "zur_earn_txt",
                      "zur_exp_txt", "zur_record_txt", "scroll_t"}},
    {"PowerManager", {"dust_t"}},
};

// Both tests need a running game, because the console resolves names against it. GoogleTest builds
// a new fixture for each test, so the calls tried by one test cannot colour the answers read by
// the other.
class ReachabilityTest : public zbtest::ConsoleGameTest {
 protected:
  // Runs before each test body, so console_ and session_ are ready by the time the first line is
  // asked.
  void SetUp() override { StartGame(); }
  // Returns what the console printed for this one line. The result of runLine is dropped on
  // purpose: a refused line is an expected outcome here, and the tests judge the text alone.
  std::string answer(const std::string& line) {
    // The stream is shared by all lines of a test. Without this reset, an "argument(s)" printed
    // for an earlier operation would still be found in the text and would hide a missing name
    // after it.
    out_.str("");
    console_->runLine(line);
    return out_.str();
  }
};

// Proves that the names exist without running the operations. Many of them change the game or need
// a certain screen, so each is called with a count of arguments that cannot fit, and the complaint
// about that count is the proof.
TEST_F(ReachabilityTest, EveryNamedOperationAnswersToItsName) {
  // More arguments than any operation takes: the console names the operation's own count and
  // runs nothing.
  const std::string tooMany = " 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1";
  // If an operation is ever added that takes as many arguments as this string holds, the string
  // must grow; otherwise the call would run instead of being turned away.
  for (const Named& n : kOperations)
    for (const char* op : n.names) {
      // The full target also goes into the failure message, since the loop's position alone would
      // not tell which name is missing.
      const std::string target = std::string(n.owner) + "." + op;
      // For GameVar.Save the line is "call GameVar.Save 1 1 1 ...", with the leading space of
      // tooMany parting the target from the first argument.
      const std::string got = answer("call " + target + tooMany);
      // Asks for the complaint about the count itself, so a "no operation" answer fails, and so
      // does an operation that ran and printed something else. EXPECT lets the loop go on, and one
      // run lists every missing name.
      EXPECT_NE(got.find("argument(s)"), std::string::npos) << target << ": " << got;
    }
  // GameManager.Exit is among the names called. A quit request at this point would mean that a
  // call got through to its operation instead of stopping at the argument count.
  EXPECT_FALSE(session_->quitRequested());
}

// Reading takes no arguments, so the trick with the count does not apply. This test looks for the
// refusal instead: a name passes unless the console says that there is no such thing.
TEST_F(ReachabilityTest, EveryNamedFieldAnswersToItsName) {
  for (const Named& n : kFields)
    for (const char* field : n.names) {
      // The name is asked bare, without an index or a value, so one form of question serves single
      // values and references alike.
      const std::string target = std::string(n.owner) + "." + field;
      const std::string got = answer("get " + target);
      // Only answers holding "error: no " fail. A value passes, and so does a complaint of another
      // kind, for instance about a field that exists but has no printable value, because it still
      // shows the name was found.
      EXPECT_EQ(got.find("error: no "), std::string::npos) << target << ": " << got;
    }
}

}  // namespace
}  // namespace zb
