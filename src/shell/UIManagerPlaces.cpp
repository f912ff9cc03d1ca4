// The hub's face of the places and results: their fields and operation names, each handed to
// the class that holds its rules (challenges/PlaceSwitch, challenges/ChallengeResult).
#include "shell/UIManager.h"

#include "challenges/ChallengeResult.h"
#include "challenges/PlaceSwitch.h"
#include "engine/AudioSource.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "state/GameVar.h"

// Both helpers receive a reference to the hub while it is still being built, so their constructors
// may keep it but cannot count on hub members that are initialised later.
UIManager::UIManager()
    : places_(std::make_unique<PlaceSwitch>(*this)), results_(std::make_unique<ChallengeResult>(*this)) {}
// Defaulted where PlaceSwitch and ChallengeResult are complete types, thanks to the includes
// above: unique_ptr needs the full class at the point where it deletes one.
UIManager::~UIManager() = default;

// The hub keeps ownership, here and in results(): a caller must not hold the reference beyond the
// hub's life.
PlaceSwitch& UIManager::places() { return *places_; }
ChallengeResult& UIManager::results() { return *results_; }

// Pairs each text name with a member: addRef for those that refer to objects and components, add
// for plain values. Lookups go by the text, so a member can be renamed freely, but a changed
// string is a new name to whoever asks for the old one.
zb::FieldList UIManager::placeFields() {
  // Built anew at each call and returned by value, not kept in a static.
  return zb::FieldTable<UIManager>()
      .addRef("madang_obj", &UIManager::madang_obj)
      .addRef("cy_cup_obj", &UIManager::cy_cup_obj)
      .addRef("madang_cam_obj", &UIManager::madang_cam_obj)
      .addRef("madang_ui_obj", &UIManager::madang_ui_obj)
      .addRef("madang_near_obj", &UIManager::madang_near_obj)
      .addRef("speed_obj", &UIManager::speed_obj)
      .addRef("speed_cam_obj", &UIManager::speed_cam_obj)
      .addRef("power_obj", &UIManager::power_obj)
      .addRef("power_stuff_obj", &UIManager::power_stuff_obj)
      .addRef("power_cam_obj", &UIManager::power_cam_obj)
      .addRef("race_obj", &UIManager::race_obj)
      .addRef("race_cam_obj", &UIManager::race_cam_obj)
      .addRef("racer_1_stage", &UIManager::racer_1_stage)
      .addRef("racer_2_stage", &UIManager::racer_2_stage)
      .addRef("racer_3_stage", &UIManager::racer_3_stage)
      .addRef("racer_4_stage", &UIManager::racer_4_stage)
      .addRef("racer_5_stage", &UIManager::racer_5_stage)
      .addRef("racer_6_stage", &UIManager::racer_6_stage)
      .addRef("Result", &UIManager::Result)
      .addRef("distance_txt", &UIManager::distance_txt)
      .addRef("distance_race_txt", &UIManager::distance_race_txt)
      .addRef("distance_pvp_txt", &UIManager::distance_pvp_txt)
      .addRef("time_txt", &UIManager::time_txt)
      .addRef("time_amount_img", &UIManager::time_amount_img)
      .addRef("speed_timer_txt", &UIManager::speed_timer_txt)
      .addRef("speed_bg_audio", &UIManager::speed_bg_audio)
      .add("time_", &UIManager::time_)
      .add("time_full", &UIManager::time_full)
      .add("time_gage_amount", &UIManager::time_gage_amount)
      .add("set_time_1", &UIManager::set_time_1)
      .list();
}

// Makes these methods callable by name, the way SendMessage and InvokeRepeating reach theirs. A
// new operation needs its line here as well as its wrapper below. Enter_Race_Place and SpeedResult
// take an argument, so a call by name has to bring one.
zb::OpList UIManager::placeOps() {
  return zb::OpTable<UIManager>()
      .add("Enter_Speed_Place", &UIManager::Enter_Speed_Place)
      .add("Enter_Power_Place", &UIManager::Enter_Power_Place)
      .add("Enter_Race_Place", &UIManager::Enter_Race_Place)
      .add("Enter_pvp_Place", &UIManager::Enter_pvp_Place)
      .add("Enter_Madang_Place", &UIManager::Enter_Madang_Place)
      .add("SpeedSetting", &UIManager::SpeedSetting)
      .add("PowerSetting", &UIManager::PowerSetting)
      .add("RaceSetting", &UIManager::RaceSetting)
      .add("PvpSetting", &UIManager::PvpSetting)
      .add("Speed_Game_Start", &UIManager::Speed_Game_Start)
      .add("time_somo", &UIManager::time_somo)
      .add("Show_giveup_btn", &UIManager::Show_giveup_btn)
      .add("Hide_giveup_btn", &UIManager::Hide_giveup_btn)
      .add("give_up", &UIManager::give_up)
      .add("Speed_checkDistance", &UIManager::Speed_checkDistance)
      .add("Power_checkDistance", &UIManager::Power_checkDistance)
      .add("Race_checkDistance", &UIManager::Race_checkDistance)
      .add("pvp_checkDistance", &UIManager::pvp_checkDistance)
      .add("CheckIsNextLevel", &UIManager::CheckIsNextLevel)
      .add("CheckIsNextPowerLevel", &UIManager::CheckIsNextPowerLevel)
      .add("StartSpeedCount", &UIManager::StartSpeedCount)
      .add("speed_timer", &UIManager::speed_timer)
      .add("SpeedResult", &UIManager::SpeedResult)
      .add("GetReward", &UIManager::GetReward)
      .add("GetReward_3be_temp", &UIManager::GetReward_3be_temp)
      .add("GetReward_3be", &UIManager::GetReward_3be)
      .add("Race_Over", &UIManager::Race_Over)
      .add("GetReward_pvp", &UIManager::GetReward_pvp)
      .add("GetReward_3be_pvp_temp", &UIManager::GetReward_3be_pvp_temp)
      .add("GetReward_3be_pvp", &UIManager::GetReward_3be_pvp)
      .add("CheckRecord", &UIManager::CheckRecord)
      .add("CheckRecordPower", &UIManager::CheckRecordPower)
      .list();
}

// The text key selects the place. Enter, Setting and Step are given the same four keys, speed,
// power, race and pvp, so a spelling changed in one wrapper has to change in the others too.
void UIManager::Enter_Speed_Place() { places_->Enter("speed"); }
void UIManager::Enter_Power_Place() { places_->Enter("power"); }
// The one entry with an order, handed on unchecked; any range check is up to PlaceSwitch.
void UIManager::Enter_Race_Place(int order) { places_->Enter("race", order); }
void UIManager::Enter_pvp_Place() { places_->Enter("pvp"); }
// The way back has no key: it goes through ReturnHome, not Enter.
void UIManager::Enter_Madang_Place() { places_->ReturnHome(); }
void UIManager::SpeedSetting() { places_->Setting("speed"); }
void UIManager::PowerSetting() { places_->Setting("power"); }
void UIManager::RaceSetting() { places_->Setting("race"); }
void UIManager::PvpSetting() { places_->Setting("pvp"); }
void UIManager::Speed_Game_Start() { places_->StartTimeLimit(); }
void UIManager::time_somo() { places_->TimeTick(); }
// The showing is a routine and has to run as a coroutine on the hub, whereas Hide_giveup_btn is a
// plain call that passes false.
void UIManager::Show_giveup_btn() { StartCoroutine(places_->ShowGiveUpLater()); }
void UIManager::Hide_giveup_btn() { places_->ShowGiveUp(false); }
void UIManager::give_up() { places_->GiveUp(); }
void UIManager::Speed_checkDistance() { places_->Step("speed"); }
void UIManager::Power_checkDistance() { places_->Step("power"); }
void UIManager::Race_checkDistance() { places_->Step("race"); }
void UIManager::pvp_checkDistance() { places_->Step("pvp"); }
void UIManager::CheckIsNextLevel() { places_->CheckIsNextLevel(); }
void UIManager::CheckIsNextPowerLevel() { places_->CheckIsNextPowerLevel(); }
void UIManager::StartSpeedCount() { places_->StartSpeedCount(); }
void UIManager::speed_timer() { places_->SpeedTimerTick(); }
// The result text goes on as it came; nothing here checks it.
void UIManager::SpeedResult(std::string re) { results_->Start(re); }
// The plain claims pass 1, here and in GetReward_pvp. The larger ones differ: GetReward_3be passes
// 3 but GetReward_3be_pvp passes 4, so take the number from the call and not from the method's
// name.
void UIManager::GetReward() { results_->GetReward(1); }
// Asks for a video and claims nothing itself; GetReward_3be is the separate claim. The number is
// all that tells this request from the pvp one, which passes 8, so the two must stay different.
void UIManager::GetReward_3be_temp() { results_->RequestVideo(7); }
void UIManager::GetReward_3be() { results_->GetReward(3); }
void UIManager::Race_Over() { results_->RaceOver(); }
void UIManager::GetReward_pvp() { results_->GetRewardPvp(1); }
void UIManager::GetReward_3be_pvp_temp() { results_->RequestVideo(8); }
void UIManager::GetReward_3be_pvp() { results_->GetRewardPvp(4); }
void UIManager::CheckRecord() { results_->CheckRecord(); }
void UIManager::CheckRecordPower() { results_->CheckRecordPower(); }
