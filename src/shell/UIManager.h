// The hub of the game scene: the HUD amounts and captions, the one-line messages, every popup
// the HUD opens (with the shared backdrop and the save on close), the interstitial count and
// the opening talk. Everyone else finds it by the tag "ui_manager".
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "shell/PresentGift.h"

namespace zb {
class AudioSource;
class Image;
class Label;
class SceneObject;
}  // namespace zb

class ChallengeResult;
class PlaceSwitch;

class TouchManager;
class GameManager;
class AdsManager;
class Deokki;

class UIManager : public zb::Component {
 public:
  UIManager();
  ~UIManager() override;
  const char* className() const override { return "UIManager"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  // --- what other objects call
  // Kind 1 good news ("checkpoint"), kind 2 a refusal or warning ("alam"), others silent.
  // Callers translate the text.
  void ShowMessage(int s, std::string m);
  void SetCoin();
  void SetGem();
  void CheckRewardMission();
  bool isPopup() const;
  void SetTranslate_UI();
  void TutoLogic();
  void HideTuto();
  // One talk step per tap while the opening talk runs.
  void Start_Talk_Next();

  // --- places, challenges and their results: the names live here, the rules in
  // challenges/PlaceSwitch (entry, HUD, time limit, steps, return, stage steps, cool-down) and
  // challenges/ChallengeResult (the one result of a run and its reward buttons).
  void Enter_Speed_Place();
  void Enter_Power_Place();
  void Enter_Race_Place(int order);
  void Enter_pvp_Place();
  void Enter_Madang_Place();
  void SpeedSetting();
  void PowerSetting();
  void RaceSetting();
  void PvpSetting();
  void Speed_Game_Start();
  void time_somo();
  void Show_giveup_btn();
  void Hide_giveup_btn();
  void give_up();
  void Speed_checkDistance();
  void Power_checkDistance();
  void Race_checkDistance();
  void pvp_checkDistance();
  void CheckIsNextLevel();
  void CheckIsNextPowerLevel();
  void StartSpeedCount();
  void speed_timer();
  void SpeedResult(std::string re);
  void GetReward();
  void GetReward_3be_temp();
  void GetReward_3be();
  void Race_Over();
  void GetReward_pvp();
  void GetReward_3be_pvp_temp();
  void GetReward_3be_pvp();
  void CheckRecord();
  void CheckRecordPower();
  PlaceSwitch& places();
  ChallengeResult& results();

  // --- races and PvP: the track's dressing for a tier, the wait after a match, the ending
  void SetRaceBG(int order);
  void StartPvpCount();
  void pvp_timer();
  // The ending picture, once: shown when the game is complete and it has not been shown yet.
  void CheckEnding();

  // --- HUD openers and closers (button bindings)
  void info();
  void x_info();
  void upgrade();
  void x_upgrade();
  void tekbepop();
  void x_tekbepop();
  void tekbaepop();
  void x_tekbaepop();
  void itempop();
  void x_itempop();
  void speedpop();
  void x_speedpop();
  void powerpop();
  void x_powerpop();
  void racepop();
  void x_racepop();
  void pvppop();
  void x_pvppop();
  void env();
  void x_env();
  void chulcheck();
  void x_chulcheck();
  void adspop();
  void x_adspop();
  void missionpop();
  void x_missionpop();
  void gachapop();
  void x_gachapop();
  void fr();
  void x_fr();
  void conpop();
  // The help panel with the translated explanation `key`, over whatever is open (not counted).
  void expl(std::string key);
  void x_ending();
  void notice_ok();
  void PresentPop_ok();

  // --- the floating gift (rules in PresentGift)
  void Present_Invoke();
  void present();
  void Click_Present();
  void Present_get_1();
  void Present_get_3();
  void get_prrent_rubi(int ii);
  void shhhhhh();
  void Present_Invoke_Cancel();
  void earn();
  // Rubies fly up from the ruby display: every ruby win shows it.
  void RubyBurst();

  // --- links and the parts-reinforcement leaderboard
  void review();
  void other();
  void utube();
  void share();
  void button_rank();
  void Report();
  void login_game();
  void login_rank();

  // --- references (found at start by tag, or set in the scene file)
  ::TouchManager* aTouchManager = nullptr;
  ::GameManager* aGameManager = nullptr;
  UIManager* aUIManager = nullptr;
  ::AdsManager* aAdsManager = nullptr;
  ::Deokki* aDeokki = nullptr;
  // Reached by operation name ("SetItems", "isis"), so the hub does not depend on their classes.
  zb::SceneObject* aItemManager = nullptr;
  zb::SceneObject* amissionpop = nullptr;

  // --- scene objects
  zb::SceneObject* Back = nullptr;
  zb::SceneObject* Back_dark = nullptr;
  zb::SceneObject* InfoPop = nullptr;
  zb::SceneObject* UpgradePop = nullptr;
  zb::SceneObject* TekbePop = nullptr;
  zb::SceneObject* TekbaePop = nullptr;  // the compact send panel of the yard's van
  zb::SceneObject* ItemPop = nullptr;
  zb::SceneObject* SpeedFightPop = nullptr;
  zb::SceneObject* PowerRacePop = nullptr;
  zb::SceneObject* RacePop = nullptr;
  zb::SceneObject* ConPop = nullptr;
  zb::SceneObject* explPop = nullptr;
  zb::SceneObject* PvpPop = nullptr;
  zb::SceneObject* Env = nullptr;
  zb::SceneObject* ChulCheck = nullptr;
  zb::SceneObject* AdsPop = nullptr;
  zb::SceneObject* MissionPop = nullptr;
  zb::SceneObject* GachaPop = nullptr;
  zb::SceneObject* Fr = nullptr;
  zb::SceneObject* MessageObj = nullptr;
  zb::SceneObject* NoticeObj = nullptr;
  zb::SceneObject* PresentPop = nullptr;
  zb::SceneObject* Ending = nullptr;
  zb::SceneObject* Present = nullptr;      // the gift box over the yard
  zb::SceneObject* Present_Con = nullptr;  // its panel
  zb::SceneObject* ruby_burst_t = nullptr;  // where the ruby bursts appear, over every popup
  zb::SceneObject* notice = nullptr;
  zb::SceneObject* TalkBox = nullptr;
  zb::SceneObject* Canvas_obj = nullptr;
  zb::SceneObject* TutoObj = nullptr;
  zb::SceneObject* race_ui_obj = nullptr;
  zb::SceneObject* pvp_ui_obj = nullptr;
  zb::SceneObject* speed_ui_obj = nullptr;
  zb::SceneObject* Notice = nullptr;  // the start countdown; showing it starts the countdown
  // The race track's strips and backdrops, dressed per tier from these sprite collections.
  zb::SceneObject* bg = nullptr;
  zb::SceneObject* bg_1 = nullptr;
  zb::SceneObject* bg_2 = nullptr;
  zb::SceneObject* sky = nullptr;
  zb::SceneObject* universe = nullptr;
  std::array<std::string, 3> collections{"race0", "race1", "race2"};
  zb::SceneObject* pvp_char = nullptr;    // the PvP rival
  zb::SceneObject* apvp_deoki = nullptr;  // the rival's rider

  // --- labels
  zb::Label* coin_txt = nullptr;
  zb::Label* gem_txt = nullptr;
  zb::Label* ui_1_txt = nullptr;
  zb::Label* ui_2_txt = nullptr;
  zb::Label* ui_3_txt = nullptr;
  zb::Label* ui_4_txt = nullptr;
  zb::Label* ui_5_txt = nullptr;
  zb::Label* ui_6_txt = nullptr;
  zb::Label* ui_7_txt = nullptr;
  zb::Label* ui_8_txt = nullptr;
  zb::Label* ui_10_txt = nullptr;
  zb::Label* ui_11_txt = nullptr;
  zb::Label* ui_12_txt = nullptr;
  zb::Label* ui_13_txt = nullptr;
  zb::Label* ui_14_txt = nullptr;
  zb::Label* ui_15_txt = nullptr;
  zb::Label* ui_16_txt = nullptr;
  zb::Label* ui_17_txt = nullptr;
  zb::Label* mart_txt = nullptr;
  // The ride HUD's fixed words: the fever gauge and its full notice, the countdown's two signs.
  zb::Label* fever_txt = nullptr;
  zb::Label* fever_tap_txt = nullptr;
  zb::Label* ready_txt = nullptr;
  zb::Label* go_txt = nullptr;

  // --- settings of the scene: the pages the links open, the leaderboard's identifier
  std::string review_url;
  std::string other_url;
  std::string utube_url;
  std::string leaderboard_id;

  // --- the PvP wait: its length (a scene setting), where it shows, the m:ss last shown
  int set_time = 300;
  zb::Label* pvp_timer_txt = nullptr;
  int min = 0;
  int sec = 0;

  // --- own counters (not saved)
  int interstitia_num = 10;  // counted popup openings left until the next interstitial
  int s_t_index = 0;         // the next step of the opening talk
  int present_reward = 10;   // rubies of one floating gift

  // --- the places (set in the scene)
  zb::SceneObject* madang_obj = nullptr;
  zb::SceneObject* cy_cup_obj = nullptr;
  zb::SceneObject* madang_cam_obj = nullptr;
  zb::SceneObject* madang_ui_obj = nullptr;  // the home HUD: popup buttons, lap and fever gauges
  // The yard's part of the near layer (fence, bushes, vase, compass): the road under it stays.
  zb::SceneObject* madang_near_obj = nullptr;
  zb::SceneObject* speed_obj = nullptr;
  zb::SceneObject* speed_cam_obj = nullptr;
  zb::SceneObject* power_obj = nullptr;
  zb::SceneObject* power_stuff_obj = nullptr;
  zb::SceneObject* power_cam_obj = nullptr;
  zb::SceneObject* race_obj = nullptr;
  zb::SceneObject* race_cam_obj = nullptr;
  zb::SceneObject* racer_1_stage = nullptr;
  zb::SceneObject* racer_2_stage = nullptr;
  zb::SceneObject* racer_3_stage = nullptr;
  zb::SceneObject* racer_4_stage = nullptr;
  zb::SceneObject* racer_5_stage = nullptr;
  zb::SceneObject* racer_6_stage = nullptr;
  std::array<zb::SceneObject*, 6> racer_stages() const {
    return {racer_1_stage, racer_2_stage, racer_3_stage, racer_4_stage, racer_5_stage, racer_6_stage};
  }
  zb::SceneObject* Result = nullptr;  // children "success", "win", "fail"
  zb::Label* distance_txt = nullptr;
  zb::Label* distance_race_txt = nullptr;
  zb::Label* distance_pvp_txt = nullptr;
  zb::Label* time_txt = nullptr;
  zb::Image* time_amount_img = nullptr;
  zb::Label* speed_timer_txt = nullptr;
  zb::AudioSource* speed_bg_audio = nullptr;
  // The time limit of the speed and power places, in seconds.
  float time_ = 30;
  float time_full = 30;
  float time_gage_amount = 1;
  int set_time_1 = 5;  // the speed cool-down

 protected:
  void Start() override;

 private:
  void PlaySound(const char* name);
  void OpenLink(const std::string& url);
  // The settings popup's link buttons, each shown only when its page is set.
  void ShowLinkButtons();
  // The popups (shell/UIManagerPopups.cpp). The interstitial count of one counted opening.
  void CountOpening();
  void OpenPopup(zb::SceneObject* popup);
  void ClosePopup(zb::SceneObject* popup);
  void OpenCounted(zb::SceneObject* popup);
  // A challenge popup's opening: counted, and refused (false) during a gold fever.
  bool CountChallengeOpening();
  void CloseAndSave(zb::SceneObject* popup);
  // For the popups where a mission can be done: the HUD's mission notice is asked again.
  void CloseCheckingMissions(zb::SceneObject* popup);
  void SaveGame();
  void WritePvpTime();
  // The opening talk's first line, over a hidden HUD (shell/UIManagerTalk.cpp).
  void StartTalk();
  void SayTalk(const char* speaker, const char* text);
  zb::Routine StartCuponRoutine();
  // Wraps a service callback so that it does nothing once this hub is gone.
  std::function<void(bool)> WhileAlive(std::function<void(bool)> f);

  PresentGift gift_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // The places' and results' fields and operations (shell/UIManagerPlaces.cpp).
  static zb::FieldList placeFields();
  static zb::OpList placeOps();
  std::unique_ptr<PlaceSwitch> places_;
  std::unique_ptr<ChallengeResult> results_;
};
