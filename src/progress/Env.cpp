/*
 * Runs the settings popup, whose larger part is a pair of coupon routes sharing
 * GameVar.cupon_index. The lottery button asks for a rewarded video, Chuchum_Cupon makes the draw
 * and moves the index on a win, and CuponEditClick compares typed text with the code at that index
 * before Redeem pays. The lottery button's caption doubles as its state: presses count only while
 * it reads as the offer. Opening the popup puts that caption back and decides from the remaining
 * time whether a draw is available.
 */
#include "progress/Env.h"

#include <string_view>

#include "BuildSettings.h"
#include "ads/AdsManager.h"
#include "ads/VantaAdsReward.h"
#include "engine/ComponentRegistry.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "platform/PrefsStore.h"
#include "run/GameManager.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(Env);

namespace {

// Both the caption shown and the text Get_Cupon_btn compares with; the two must stay the same key
// or the button stops answering.
constexpr const char* kLotteryOffer = "시청후추첨(90%)";
constexpr int kLotteryReward = 5;
constexpr int kWinsUpTo = 90;  // a draw of 1 to 100 wins up to here

std::string tr(const char* key) { return GameVar.Translate(key); }

}  // namespace

// Splits the semicolon-separated setting once, on first use. Counting starts at 1 so that an
// entry's index equals the number of wins that reveals it: "A;B" puts A at 1 and B at 2 and leaves
// the later entries empty. Codes beyond kLotteryCodes are ignored.
const std::array<std::string, Env::kLotteryCodes + 1>& Env::CouponTable() {
  static const auto table = [] {
    std::array<std::string, kLotteryCodes + 1> t{};
    std::string_view codes = build_settings::kCouponLotteryCodes;
    for (int i = 1; i <= kLotteryCodes && !codes.empty(); ++i) {
      // Without a further semicolon end is npos, so substr takes all that remains and the next
      // line empties codes, which ends the loop.
      const std::size_t end = codes.find(';');
      t[i] = std::string(codes.substr(0, end));
      codes = end == std::string_view::npos ? std::string_view{} : codes.substr(end + 1);
    }
    return t;
  }();
  return table;
}

const std::string& Env::GiftCode() {
  static const std::string code = build_settings::kCouponGiftCode;
  return code;
}

const zb::FieldList& Env::fields() const {
  static const zb::FieldList list = zb::FieldTable<Env>()
                                        .addRef("aUIManager", &Env::aUIManager)
                                        .addRef("aGameManager", &Env::aGameManager)
                                        .addRef("aAdsManager", &Env::aAdsManager)
                                        .addRef("aVantaAdsReward", &Env::aVantaAdsReward)
                                        .addRef("InputField_Cupon", &Env::InputField_Cupon)
                                        .addRef("cupon_obj", &Env::cupon_obj)
                                        .addRef("cupon_timer_txt", &Env::cupon_timer_txt)
                                        .add("LAN_CHANGE", &Env::LAN_CHANGE)
                                        .addRef("title_txt", &Env::title_txt)
                                        .addRef("title_txt_1", &Env::title_txt_1)
                                        .addRef("title_txt_2", &Env::title_txt_2)
                                        .addRef("title_txt_3", &Env::title_txt_3)
                                        .addRef("title_txt_4", &Env::title_txt_4)
                                        .addRef("title_txt_5", &Env::title_txt_5)
                                        .addRef("coupon_btn_txt", &Env::coupon_btn_txt)
                                        .addRef("comfirm_txt", &Env::comfirm_txt)
                                        .addRef("exit_txt", &Env::exit_txt)
                                        .add("cupon_txt", &Env::cupon_txt)
                                        .list();
  return list;
}

const zb::OpList& Env::ops() const {
  static const zb::OpList list = zb::OpTable<Env>()
                                     .add("Effect_Sound", &Env::Effect_Sound)
                                     .add("Language", &Env::Language)
                                     .add("Get_Cupon_btn", &Env::Get_Cupon_btn)
                                     .add("Chuchum_Cupon", &Env::Chuchum_Cupon)
                                     .add("CuponEditClick", &Env::CuponEditClick)
                                     .add("SetTimer_5", &Env::SetTimer_5)
                                     .add("Exit_btn", &Env::Exit_btn)
                                     .list();
  return list;
}

void Env::Awake() {
  zb::Scene& s = scene();
  s.FindByTag(aUIManager, "ui_manager");
  s.FindByTag(aGameManager, "gamemanager");
  // References already filled in by the scene are kept; the search is only for those left null.
  if (!aAdsManager) aAdsManager = s.FindObjectOfType<AdsManager>(true);
  if (!aVantaAdsReward) aVantaAdsReward = s.FindObjectOfType<VantaAdsReward>(true);
}

// Every opening drops the last draw's result and the language block, then sets the lottery up
// again. Time left in ads_5_time closes the draw; otherwise the timer text is wiped and the draw
// opened.
void Env::OnEnable() {
  LAN_CHANGE = false;
  WriteCaptions();
  DrawSoundMarks();
  if (InputField_Cupon) InputField_Cupon->SetText("");
  ShowLottery(tr(kLotteryOffer), true);
  if (GameVar.ads_5_time > 0) {
    GameVar.CUPON_AVAIL = false;
    if (aAdsManager) aAdsManager->Get_time_5();
  } else {
    if (cupon_timer_txt) cupon_timer_txt->text.clear();
    GameVar.CUPON_AVAIL = true;
  }
}

void Env::WriteCaptions() {
  const std::pair<zb::Label*, const char*> captions[] = {
      {title_txt, "설정"},
      {title_txt_1, "배경음악"}, {title_txt_2, "효과음"},        {title_txt_3, "언어"},
      {title_txt_4, "쿠폰추첨"}, {title_txt_5, "쿠폰입력"},      {coupon_btn_txt, kLotteryOffer},
      {comfirm_txt, "확인"},     {exit_txt, "게임종료"},
  };
  for (const auto& [label, key] : captions)
    if (label) label->text = tr(key);
}

void Env::DrawSoundMarks() {
  // The two marks are opposites, so one stands for effects on and the other for off.
  zb::SetShown(gameObject().Find("check_1"), GameVar.EFFECT_SOUND);
  zb::SetShown(gameObject().Find("check_2"), !GameVar.EFFECT_SOUND);
}

// Gives null when the button, its caption child or the label on it is missing, so callers have to
// test the result.
zb::Label* Env::LotteryCaption() const {
  zb::SceneObject* txt = cupon_obj ? cupon_obj->Find("txt_1") : nullptr;
  return txt ? txt->GetComponent<zb::Label>() : nullptr;
}

// Also shows the button itself, since it may have been hidden for a video.
void Env::ShowLottery(const std::string& caption, bool icon) {
  zb::SetShown(cupon_obj, true);
  if (zb::Label* label = LotteryCaption()) label->text = caption;
  zb::SetShown(cupon_obj ? cupon_obj->Find("img") : nullptr, icon);
}

void Env::Say(int kind, const std::string& text) {
  if (aUIManager) aUIManager->ShowMessage(kind, text);
}

void Env::Effect_Sound(int s) {
  SoundManager::Play(scene(), "button");
  GameVar.EFFECT_SOUND = s == 1;
  DrawSoundMarks();
}

// Unknown language codes are dropped before anything changes. The new language is stored first,
// because the captions rewritten afterwards are translated into it. LAN_CHANGE then keeps the
// lottery button from answering until the popup is opened again.
void Env::Language(std::string nara) {
  if (nara != "kor" && nara != "jap" && nara != "eng") return;
  LAN_CHANGE = true;
  GameVar.lan = std::move(nara);
  if (aUIManager) aUIManager->SetTranslate_UI();
  WriteCaptions();
}

void Env::Get_Cupon_btn() {
  if (LAN_CHANGE) return;
  zb::Label* caption = LotteryCaption();
  if (!caption || caption->text != tr(kLotteryOffer)) return;  // showing a draw's result
  // The order picks the message: an exhausted lottery is reported even during a cooldown, and the
  // video is requested only when neither applies.
  if (GameVar.cupon_index >= kLotteryCodes) {
    Say(2, tr("쿠폰추첨 이벤트가 종료되었습니다"));
  } else if (!GameVar.CUPON_AVAIL) {
    Say(2, tr("남아있는 시간을 기다리세요"));
  } else if (aAdsManager) {
    // Hidden while the video plays; back as it was when the video pays nothing.
    aAdsManager->RequestRewardedVideo(kLotteryReward, [this] { zb::SetShown(cupon_obj, false); },
                                      [this] { zb::SetShown(cupon_obj, true); });
  } else {
    Say(2, tr("로딩중입니다"));
  }
}

void Env::Chuchum_Cupon() {
  // Every code revealed: a late grant has nothing left to reveal.
  if (GameVar.cupon_index >= kLotteryCodes) return;
  // Spent before the draw, so a miss uses up the chance just as a win does.
  GameVar.CUPON_AVAIL = false;
  // The upper bound is exclusive, giving 1 to 100: draws up to 90 win and the ten from 91 to 100
  // miss.
  const int draw = zb::rng().range(1, 101);
  if (draw > kWinsUpTo) {
    Say(2, tr("꽝입니다"));
    ShowLottery(tr("꽝"), false);
  } else {
    // Moved on before it is used as an index: the first win goes from 0 to 1 and shows entry 1.
    // The guard at the top keeps it from passing the last entry.
    GameVar.cupon_index += 1;
    Say(1, tr("쿠폰 당첨"));
    ShowLottery(cupon_txt[GameVar.cupon_index], false);
  }
}

// Works out the value of the typed code first and looks at its use flag afterwards, so text that
// matches no code is never used as a preferences key. The range test on k comes before
// cupon_txt[k] because k is 0 until the first win.
void Env::CuponEditClick() {
  const std::string typed = InputField_Cupon ? InputField_Cupon->text : std::string();
  const int k = GameVar.cupon_index;
  int rubies = 0;
  if (!GiftCode().empty() && typed == GiftCode())
    rubies = kGiftRubies;
  else if (k >= 1 && k <= kLotteryCodes && typed == cupon_txt[k])  // only the latest win's code
    rubies = kLotteryRubies;
  // Both rewards are above zero, so 0 can stand for no match.
  if (rubies == 0) {
    Say(2, "error coupon");
    if (InputField_Cupon) InputField_Cupon->SetText("");
    return;
  }
  // The code itself is the key of its use flag; Redeem stores 1 there.
  if (zb::Preferences().getInt(typed, 0) == 1) {
    Say(2, tr("사용한 쿠폰입니다"));
    return;
  }
  Redeem(typed, rubies);
}

// Does not look at the use flag, so the caller must have ruled out a used code. The rubies are
// added ahead of Save so that the saved state includes them, and Save runs between begin and
// commit so that it shares the batch with the flag.
void Env::Redeem(const std::string& code, int rubies) {
  zb::PrefsStore& store = zb::Preferences();
  GameVar.AddGem(rubies);
  // The flag and the rubies in one batch: either both are kept or neither.
  store.begin();
  store.setInt(code, 1);
  GameVar.Save();
  store.commit();
  if (aUIManager) {
    aUIManager->SetGem();
    aUIManager->RubyBurst();
  }
  Say(1, tr("루비 ") + "+" + std::to_string(rubies));
}

void Env::SetTimer_5(int m, int s) {
  if (cupon_timer_txt) cupon_timer_txt->text = AdsManager::CountdownText(m, s);
}

void Env::Exit_btn() {
  SoundManager::Play(scene(), "button");
  if (aGameManager) aGameManager->ShowExitPop();
  if (aUIManager) aUIManager->x_env();
}
