// The parts list: a row for each of the 32 bike parts, in order. Owned parts are reinforced with
// rubies (a draw against the level's success chance; the rubies are spent either way), the next
// part is sent for as a parcel, and a part whose experience condition is not met yet shows a lock
// cover that the first locked row offers to lift for rubies. A part at the overdrive level shows
// its doubled multiplier, and part 1 in overdrive makes its frame blink red.
//
// Opening writes the overdrive explanation, redraws every row (RefreshInfo, then SetBesu) and
// starts the blink if it is due (CheckPokju). A send closes the popup through the hub, which
// saves; a reinforcement or an unlock redraws the rows in place.
#pragma once

#include <array>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace zb {
class Label;
class SceneObject;
class Sprite;
}  // namespace zb

class TouchManager;
class UIManager;

class TekbePop : public zb::Component {
 public:
  const char* className() const override { return "TekbePop"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  static constexpr int kLockLabels = 33;

  // Locks, owned rows and their buttons, then SetBesu.
  void RefreshInfo();
  // Every row's level, multiplier and step texts.
  void SetBesu();
  // Sends part `sort` + 1, the next one: `sort` is the count already owned.
  void Balsong_Nomal(int sort);
  // Lifts lock `sort` (that of part `sort` + 1) for rubies.
  void unlock_force(int sort);
  // Tries to raise part `sort` one level.
  void GangWha(int sort);
  // Starts the overdrive blink of part 1 when it is due and not running.
  void CheckPokju();
  // One step of the blink (the timer's).
  void pokju_1();

  // --- references (found by tag when missing)
  TouchManager* aTouchManager = nullptr;
  UIManager* aUIManager = nullptr;

  // --- the layout
  zb::SceneObject* scroll_t = nullptr;  // the rows "1".."32"
  std::array<zb::Label*, kLockLabels> lock_con_txt{};  // [i - 1]: the condition text of lock i
  zb::Label* title_txt = nullptr;
  zb::Label* exp_txt = nullptr;
  zb::SceneObject* GangwhaPosision_t = nullptr;
  std::string GangwhaPref = "gangwha_success";
  std::string GangwhaFailPref = "gangwha_fail";
  zb::Sprite* level_img_1 = nullptr;

  // --- settings
  int last = 31;  // the highest lock index shown
  int tek_normal_price_1 = 50;   // parts 1-9 (sort up to 8)
  int tek_normal_price_2 = 80;   // sort 9-18
  int tek_normal_price_3 = 100;  // sort 19 and above
  std::array<int, 35> force_unlock_price = UnlockPrices();

  // --- state
  bool FIRST_LIMIT = false;  // a locked row already offered its unlock in this refresh
  int tek_normal_price_temp = 0;
  int gangwha_price_temp = 0;
  zb::Color _color{1, 0, 0, 1};
  int lightness_1 = -1;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  static std::array<int, 35> UnlockPrices();
  zb::SceneObject* Row(int r) const;
  int SendPrice(int sort) const;
  static int GangwhaPrice(int sort);
  void ShowResult(bool success);
  void Refuse(const char* text);
  void PlaySound(const char* name);
  void FindManagers();
};
