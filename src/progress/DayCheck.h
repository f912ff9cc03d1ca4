// Attendance: fifteen days of rubies, at most one claim per calendar day, the day read from a
// web server's answer rather than the device clock. The hub opens it only with a network.
//
// Opening (the popup becoming active), in this order: AVAIL off, captions, the WebChk routine,
// SetCheck. WebChk owns the request: it polls it once a frame and, when the server answers, takes
// the UTC day of its Date header into datenum and opens a claim when that day is later than the
// last claim's. Closing the popup stops the routine and so drops the request; a server that
// never answers runs out of time. Claiming leaves the save to the hub's close.
#pragma once

#include <array>
#include <string>

#include "engine/Component.h"

namespace zb {
class Label;
class SceneObject;
}  // namespace zb

class UIManager;

class DayCheck : public zb::Component {
 public:
  const char* className() const override { return "DayCheck"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  static constexpr int kDays = 15;
  // The rubies of day s (1 to 15).
  static int RubiesOf(int s);

  // Claims day s; only the next day's button answers.
  void GetBosang(int s);
  // Check mark k shows once k days are claimed.
  void SetCheck();

  std::string url;  // the time server; the build's or --time-url when the scene leaves it empty
  int datenum = 0;  // today (yyyyMMdd, UTC) from the last good check
  bool AVAIL = false;
  bool INTERNET_LOADING = false;
  UIManager* aUIManager = nullptr;
  zb::Label* title_txt = nullptr;
  zb::Label* day_1_txt = nullptr;
  zb::Label* day_2_txt = nullptr;
  zb::Label* day_3_txt = nullptr;
  zb::Label* day_4_txt = nullptr;
  zb::Label* day_5_txt = nullptr;
  zb::Label* day_6_txt = nullptr;
  zb::Label* day_7_txt = nullptr;
  zb::Label* day_8_txt = nullptr;
  zb::Label* day_9_txt = nullptr;
  zb::Label* day_10_txt = nullptr;
  zb::Label* day_11_txt = nullptr;
  zb::Label* day_12_txt = nullptr;
  zb::Label* day_13_txt = nullptr;
  zb::Label* day_14_txt = nullptr;
  zb::Label* day_15_txt = nullptr;
  // Presentation: the glow behind the claimable day, the sign that spins while asking.
  zb::SceneObject* glow_obj = nullptr;
  zb::SceneObject* loading_obj = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  zb::Routine WebChk();
  // The spinning sign under the calendar while the check runs.
  void ShowLoading(bool on);
  void Say(int kind, const std::string& text);
};
