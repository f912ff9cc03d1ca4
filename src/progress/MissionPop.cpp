#include "progress/MissionPop.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(MissionPop);

// One mission line: its step, its caption and its widgets.
struct MissionPop::Line {
  // Pointers to members let one constant table serve both objects: `step` and `count` are applied
  // to GameVar, the others to the popup instance.
  int GameVarRecord::*step;
  const char* caption;
  bool bigReward;  // reward_gem, else reward_gem_exp
  bool MissionPop::*flag;
  zb::SceneObject* MissionPop::*button;
  zb::Label* MissionPop::*goal;
  zb::Label* MissionPop::*captionTxt;
  int GameVarRecord::*count;  // lines 4 to 7: the counter the goal is 5 n of
};

namespace {

constexpr int kExpLevelEnd = 1200;  // line 1 ends at this experience level
constexpr long long kCountStep = 5;

std::string tr(const char* text) { return GameVar.Translate(text); }

// A table index of a line's next goal, or -1 when the table does not reach it.
template <std::size_t N>
long long TableIndex(const std::array<std::string, N>& table, int step) {
  // The step is widened before the addition, so even the largest int cannot overflow. With a table
  // of 6 entries, step 4 gives 5, the last entry, while step 5 gives 6 and so returns -1.
  const long long i = static_cast<long long>(step) + 1;
  return i >= 0 && i < static_cast<long long>(table.size()) ? i : -1;
}

}  // namespace

// Takes a line from 1 to 7 without checking it. The table is built on the first call and lives
// until the program ends, so callers may keep the reference.
const MissionPop::Line& MissionPop::LineOf(int line) {
  using G = GameVarRecord;
  using M = MissionPop;
  // The array's own name is not yet in scope inside its bound, so the bound is the class constant
  // 7; from here on the name means the array.
  static const Line kLines[kLines] = {
      {&G::MISSION_1_INDEX, "경험치 레벨", false, &M::AVIAL_1, &M::btn_img_1, &M::mission_1_txt,
       &M::mission_level_1_txt, nullptr},
      {&G::MISSION_2_INDEX, "속도전 ", true, &M::AVIAL_2, &M::btn_img_2, &M::mission_2_txt,
       &M::mission_level_2_txt, nullptr},
      {&G::MISSION_3_INDEX, "파워전 ", true, &M::AVIAL_3, &M::btn_img_3, &M::mission_3_txt,
       &M::mission_level_3_txt, nullptr},
      {&G::MISSION_4_INDEX, "파츠강화횟수", true, &M::AVIAL_4, &M::btn_img_4, &M::mission_4_txt,
       &M::mission_level_4_txt, &G::BUPUM_GANGWHA_NUM},
      {&G::MISSION_5_INDEX, "뽑기횟수", true, &M::AVIAL_5, &M::btn_img_5, &M::mission_5_txt,
       &M::mission_level_5_txt, &G::GACHA_NUM},
      {&G::MISSION_6_INDEX, "광고보기 횟수", true, &M::AVIAL_6, &M::btn_img_6, &M::mission_6_txt,
       &M::mission_level_6_txt, &G::ADS_SEE_NUM},
      {&G::MISSION_7_INDEX, "PVP 승리횟수", true, &M::AVIAL_7, &M::btn_img_7, &M::mission_7_txt,
       &M::mission_level_7_txt, &G::PVP_WIN_NUM},
  };
  return kLines[line - 1];
}

const zb::FieldList& MissionPop::fields() const {
  using M = MissionPop;
  static const zb::FieldList list = [] {
    // Filled once, in a function run by the static initializer, because the numbered names come
    // from loops: i = 3 registers "AVIAL_3", "btn_img_3" and so on. These strings are what the
    // fields are known by, so renaming a member here must not change them.
    zb::FieldTable<M> t;
    t.addRef("aUIManager", &M::aUIManager)
        .add("reward_gem_exp", &M::reward_gem_exp)
        .add("reward_gem", &M::reward_gem)
        .add("color_orin", &M::color_orin)
        .add("color_change", &M::color_change);
    for (int i = 1; i <= kLines; ++i) t.add("AVIAL_" + std::to_string(i), LineOf(i).flag);
    for (int i = 1; i <= kLines; ++i) t.addRef("btn_img_" + std::to_string(i), LineOf(i).button);
    for (int i = 1; i <= kLines; ++i)
      t.addRef("mission_" + std::to_string(i) + "_txt", LineOf(i).goal);
    for (int i = 1; i <= kLines; ++i)
      t.addRef("mission_level_" + std::to_string(i) + "_txt", LineOf(i).captionTxt);
    t.addRef("title_1_txt", &M::title_1_txt);
    return t.list();
  }();
  return list;
}

const zb::OpList& MissionPop::ops() const {
  using M = MissionPop;
  static const zb::OpList list = zb::OpTable<M>()
                                     .add("refreshInfo", &M::refreshInfo)
                                     .add("isis", &M::isis)
                                     .add("Btn_1", &M::Btn_1)
                                     .add("Btn_2", &M::Btn_2)
                                     .add("Btn_3", &M::Btn_3)
                                     .add("Btn_4", &M::Btn_4)
                                     .add("Btn_5", &M::Btn_5)
                                     .add("Btn_6", &M::Btn_6)
                                     .add("Btn_7", &M::Btn_7)
                                     .list();
  return list;
}

void MissionPop::Awake() { FindManagers(); }

void MissionPop::FindManagers() { scene().FindByTag(aUIManager, "ui_manager"); }

void MissionPop::OnEnable() {
  // Captions are written only when the popup is shown; refreshInfo rewrites goals but not
  // captions.
  for (int i = 1; i <= kLines; ++i)
    if (zb::Label* caption = this->*LineOf(i).captionTxt) caption->text = tr(LineOf(i).caption);
  if (title_1_txt) title_1_txt->text = tr("업적보상");
  refreshInfo();
}

// ---------------------------------------------------------------- the rules of the lines

bool MissionPop::Hidden(int line) const {
  const GameVarRecord& g = GameVar;
  const int n = g.*LineOf(line).step;
  if (line == 1) return g.ZUR_EXP_LV >= kExpLevelEnd;
  if (line == 2) return TableIndex(g.checklimit_distance, n) < 0;
  if (line == 3) return TableIndex(g.name_power, n) < 0;
  return false;
}

bool MissionPop::Claimable(int line) const {
  const GameVarRecord& g = GameVar;
  // Held as long long so that the products below cannot overflow at a high step.
  const long long n = g.*LineOf(line).step;
  if (line == 1) return g.ZUR_EXP_LV >= 3 * n;
  if (line == 2) return g.checklimit_max_index >= n + 1;
  if (line == 3) return g.power_max_index >= n + 1;
  return g.*LineOf(line).count >= kCountStep * n;
}

void MissionPop::WriteGoal(int line) {
  zb::Label* goal = this->*LineOf(line).goal;
  if (!goal) return;
  const GameVarRecord& g = GameVar;
  const long long n = g.*LineOf(line).step;
  if (line == 1) {
    goal->text = tr("목표: ") + "Lv." + std::to_string(3 * n);
  } else if (line == 2) {
    const std::string& distance = g.checklimit_distance[TableIndex(g.checklimit_distance, n)];
    goal->text = tr("목표: ") + g.Get_km(BigAmount::parseOr(distance, 0));
  } else if (line == 3) {
    goal->text = tr("목표: ") + tr(g.name_power[TableIndex(g.name_power, n)].c_str());
  } else {
    // Shows progress against the goal: a count of 17 at step 4 reads as 17 over 20, each followed
    // by the translated unit.
    goal->text = std::to_string(g.*LineOf(line).count) + tr("회") + "/" +
                 std::to_string(kCountStep * n) + tr("회");
  }
}

// ---------------------------------------------------------------- refresh and badge

void MissionPop::refreshInfo() {
  for (int i = 1; i <= kLines; ++i) {
    const Line& l = LineOf(i);
    zb::SceneObject* button = this->*l.button;
    if (Hidden(i)) {
      // An ended line can no longer be claimed, whatever its flag said before.
      if (button) button->SetActive(false);
      this->*l.flag = false;
      continue;
    }
    WriteGoal(i);
    const bool claimable = Claimable(i);
    this->*l.flag = claimable;
    // A line without a button, or whose button has no sprite, still gets its goal and flag; just
    // the tint is skipped.
    if (auto* image = button ? button->GetComponent<zb::Sprite>() : nullptr)
      image->color = claimable ? color_change : color_orin;
  }
}

bool MissionPop::isis() {
  bool any = false;
  for (int i = 1; i <= kLines; ++i) {
    const Line& l = LineOf(i);
    // Cleared before the Hidden test, so an ended line cannot keep an old true.
    this->*l.flag = false;
    if (Hidden(i)) continue;
    if (i == 2 || i == 3) WriteGoal(i);
    this->*l.flag = Claimable(i);
    any = any || this->*l.flag;
  }
  return any;
}

// ---------------------------------------------------------------- claims

void MissionPop::Claim(int line) {
  FindManagers();
  const Line& l = LineOf(line);
  // Hidden is asked again because the flag dates from the last refresh and the line may have ended
  // since. A refused press plays a sound and changes nothing.
  if (!(this->*l.flag) || Hidden(line)) {
    SoundManager::Play(scene(), "alam");
    return;
  }
  const int rubies = l.bigReward ? reward_gem : reward_gem_exp;
  GameVar.AddGem(rubies);
  if (aUIManager) {
    aUIManager->SetGem();
    aUIManager->ShowMessage(1, tr("루비 ") + std::to_string(rubies) + tr("개 획득"));
  }
  // The step rises before the refresh, so the flag is judged against the next goal. With a count
  // of 17, claiming step 2 (goal 10) leaves step 3 (goal 15) claimable by another press, and after
  // that step 4 (goal 20) is not.
  ++(GameVar.*l.step);
  refreshInfo();
}

void MissionPop::Btn_1() { Claim(1); }
void MissionPop::Btn_2() { Claim(2); }
void MissionPop::Btn_3() { Claim(3); }
void MissionPop::Btn_4() { Claim(4); }
void MissionPop::Btn_5() { Claim(5); }
void MissionPop::Btn_6() { Claim(6); }
void MissionPop::Btn_7() { Claim(7); }
