// The achievement popup: seven mission lines, each an endless ladder of goals (experience level,
// speed stages, power loads, parts reinforcements, draws, ad videos, PvP wins). A line whose goal
// is reached lights its button; a press pays its rubies and moves the line one step up.
//
// The popup only reads the counters other screens raise. The hub asks isis for its badge, also
// before the popup was ever shown; the hub saves when the popup closes.
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

namespace zb {
class Label;
class SceneObject;
}  // namespace zb

class UIManager;

class MissionPop : public zb::Component {
 public:
  const char* className() const override { return "MissionPop"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  static constexpr int kLines = 7;

  // Rewrites every line: goal, button tint, claim flag, hidden lines.
  void refreshInfo();
  // Recomputes the claim flags; true when any line can be claimed.
  bool isis();
  // Claim line 1..7, one step per press.
  void Btn_1();
  void Btn_2();
  void Btn_3();
  void Btn_4();
  void Btn_5();
  void Btn_6();
  void Btn_7();

  UIManager* aUIManager = nullptr;

  int reward_gem_exp = 4;  // line 1
  int reward_gem = 8;      // the other lines
  zb::Color color_orin{93 / 255.0f, 93 / 255.0f, 93 / 255.0f, 1};
  zb::Color color_change{0, 159 / 255.0f, 192 / 255.0f, 1};

  bool AVIAL_1 = false, AVIAL_2 = false, AVIAL_3 = false, AVIAL_4 = false, AVIAL_5 = false,
       AVIAL_6 = false, AVIAL_7 = false;
  // Per line: the claim button (its image takes the tint), the goal and the caption.
  zb::SceneObject *btn_img_1 = nullptr, *btn_img_2 = nullptr, *btn_img_3 = nullptr,
                  *btn_img_4 = nullptr, *btn_img_5 = nullptr, *btn_img_6 = nullptr,
                  *btn_img_7 = nullptr;
  zb::Label *mission_1_txt = nullptr, *mission_2_txt = nullptr, *mission_3_txt = nullptr,
            *mission_4_txt = nullptr, *mission_5_txt = nullptr, *mission_6_txt = nullptr,
            *mission_7_txt = nullptr;
  zb::Label *mission_level_1_txt = nullptr, *mission_level_2_txt = nullptr,
            *mission_level_3_txt = nullptr, *mission_level_4_txt = nullptr,
            *mission_level_5_txt = nullptr, *mission_level_6_txt = nullptr,
            *mission_level_7_txt = nullptr;
  zb::Label* title_1_txt = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  struct Line;
  static const Line& LineOf(int line);
  // Whether the line has ended; false also for a step its table does not reach.
  bool Hidden(int line) const;
  bool Claimable(int line) const;
  void WriteGoal(int line);
  void Claim(int line);
  void FindManagers();
};
