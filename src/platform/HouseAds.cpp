/*
 * Plays both ad services from one scene component, with three load slots and a single overlay. A
 * load marks its slot pending; Update counts the wait down and draws whether it fills. A show uses
 * up a loaded slot and opens the overlay, which Update advances until the time runs out or Close
 * ends it early. Both ends go through Finish, which restores the music and then calls back. Only
 * one ad can be up at a time, and showing_ tells which kind.
 */
#include "platform/HouseAds.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/AudioSource.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/ObjectRef.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "state/GameVar.h"

namespace zb {

ZB_REGISTER_COMPONENT(HouseAds);

namespace {

// The maker's other games, as the ads show them.
constexpr std::array<const char*, 4> kTitles = {"주르의 바다낚시", "덕봉식당 요리왕", "별똥별 우주대전",
                                                "말랑말랑 블록퍼즐"};

// A missing root, object or label gives nullptr, so an overlay without some of these parts still
// works.
Label* LabelAt(SceneObject* root, const char* path) {
  SceneObject* o = root ? root->Find(path) : nullptr;
  return o ? o->GetComponent<Label>() : nullptr;
}

void Activate(SceneObject* root, const std::string& path, bool on) {
  if (SceneObject* o = root ? root->Find(path) : nullptr) o->SetActive(on);
}

}  // namespace

HouseAdsDefaults& houseAdsDefaults() {
  static HouseAdsDefaults d;
  return d;
}

const FieldList& HouseAds::fields() const {
  static const FieldList list = FieldTable<HouseAds>()
                                    .add("primary_fill", &HouseAds::primary_fill)
                                    .add("secondary_fill", &HouseAds::secondary_fill)
                                    .add("load_delay", &HouseAds::load_delay)
                                    .add("video_seconds", &HouseAds::video_seconds)
                                    .add("interstitial_seconds", &HouseAds::interstitial_seconds)
                                    .add("skip_after", &HouseAds::skip_after)
                                    .addRef("overlay", &HouseAds::overlay)
                                    .add("shown_videos", &HouseAds::shown_videos)
                                    .add("shown_interstitials", &HouseAds::shown_interstitials)
                                    .list();
  return list;
}

const OpList& HouseAds::ops() const {
  static const OpList list = OpTable<HouseAds>().add("Close", &HouseAds::Close).list();
  return list;
}

void HouseAds::Awake() {
  const HouseAdsDefaults& d = houseAdsDefaults();
  // The defaults replace whatever the scene's fields held for both fills and the delay.
  primary_fill = secondary_fill = d.fill;
  load_delay = d.loadDelay;
  random_.seed(d.seed);
  setRewardedVideoService(this);
  setAdService(this);
}

void HouseAds::OnDestroy() {
  // Whatever was pending goes with us: no answer reaches a removed scene.
  if (&rewardedVideoService() == this) setRewardedVideoService(nullptr);
  // Uninstalled only if still the current one, so a service installed later stays in place.
  if (&adService() == this) setAdService(nullptr);
  primary_ = rewarded_ = interstitial_ = Slot{};
  shownListener_ = {};
  earned_ = closed_ = {};
}

// --- loads

void HouseAds::StartLoad(Slot& slot, const std::string& placement) {
  // A slot takes a new request only when it is empty; a repeated one changes neither the wait nor
  // the placement.
  if (slot.pending || slot.loaded) return;
  slot.pending = true;
  // Counted down in Update, so even a delay of 0 is not answered inside the call.
  slot.wait = load_delay;
  slot.placement = placement;
}

bool HouseAds::Answer(Slot& slot, float fill) {
  slot.pending = false;
  // Drawn even when the fill alone decides, so each answer uses one number of the seeded sequence.
  // With fill 0.3, a draw of 0.25 loads and 0.45 does not; a fill of 1 or more loads whatever the
  // draw.
  float draw = random_.range(0.0f, 1.0f);
  slot.loaded = fill >= 1 || (fill > 0 && draw < fill);
  return slot.loaded;
}

void HouseAds::Initialize(const std::string&, bool, std::function<void(bool, const std::string&)> done) {
  if (done) done(true, "house ads");
}

void HouseAds::Load(const std::string& placement, RewardedVideoListener listener) {
  // Tested here as well as in StartLoad, so that an ignored request does not replace the listener
  // of the one under way.
  if (primary_.pending || primary_.loaded) return;
  StartLoad(primary_, placement);
  primary_.listener = std::move(listener);
}

void HouseAds::Initialize(std::function<void()> done) {
  if (done) done();
}

void HouseAds::LoadInterstitial(const std::string& unitId) { StartLoad(interstitial_, unitId); }

void HouseAds::LoadRewarded(const std::string& unitId) { StartLoad(rewarded_, unitId); }

// --- shows

void HouseAds::Show(const std::string& placement, RewardedVideoListener listener) {
  // The placement must be the one that was loaded. A refusal reaches the listener here, while the
  // other two shows return silently.
  if (showing_ != Showing::None || !primary_.loaded || placement != primary_.placement) {
    if (listener.showFailure) listener.showFailure(placement, "NOT_READY", "no house ad loaded");
    return;
  }
  primary_.loaded = false;
  shownPlacement_ = placement;
  shownListener_ = std::move(listener);
  Open(Showing::PrimaryVideo);
  if (shownListener_.showStart) shownListener_.showStart(placement);
}

void HouseAds::ShowRewarded(std::function<void()> earned, std::function<void()> closed) {
  if (showing_ != Showing::None || !rewarded_.loaded) return;
  rewarded_.loaded = false;
  earned_ = std::move(earned);
  closed_ = std::move(closed);
  Open(Showing::SecondaryVideo);
}

void HouseAds::ShowInterstitial() {
  if (showing_ != Showing::None || !interstitial_.loaded) return;
  interstitial_.loaded = false;
  Open(Showing::Interstitial);
}

void HouseAds::Open(Showing kind) {
  showing_ = kind;
  elapsed_ = 0;
  const bool video = kind != Showing::Interstitial;
  int& count = video ? shown_videos : shown_interstitials;
  // Takes the four games in turn: counts 0, 1, 2, 3 give 1 to 4, and count 4 gives 1 again. Both
  // kinds of video share one count.
  content_ = count % 4 + 1;
  ++count;
  if (overlay) {
    // All eight pictures are set, so the one from the last ad goes off.
    for (int i = 1; i <= 4; ++i) {
      Activate(overlay, "promo_" + std::to_string(i), video && i == content_);
      Activate(overlay, "poster_" + std::to_string(i), !video && i == content_);
    }
    Activate(overlay, "frame/bar", video);
    if (SceneObject* tile = overlay->Find("frame/tile"))
      if (auto* s = tile->GetComponent<Sprite>()) s->SetSprite("icon_game_" + std::to_string(content_));
    if (Label* l = LabelAt(overlay, "frame/title")) l->text = GameVar.Translate(kTitles[content_ - 1]);
    if (Label* l = LabelAt(overlay, "frame/badge/txt")) l->text = GameVar.Translate("광고");
    const std::string headline = "poster_" + std::to_string(content_) + "/headline";
    if (Label* l = LabelAt(overlay, headline.c_str())) l->text = GameVar.Translate("새 게임!");
    if (Label* l = LabelAt(overlay, "frame/close/txt"))
      l->text = GameVar.Translate(kind == Showing::PrimaryVideo ? "건너뛰기" : "닫기");
    overlay->SetActive(true);
  }
  // Muted before the jingle starts, so the search for playing loops cannot catch it.
  MuteMusic(true);
  if (GameVar.EFFECT_SOUND) scene().audio().play("ad_jingle", 1, 1, false);
  // Fills in the bar, the seconds and the close button for time 0 without waiting for Update.
  Present();
}

void HouseAds::Present() {
  if (!overlay) return;
  const float length = showing_ == Showing::Interstitial ? interstitial_seconds : video_seconds;
  // With a length of 5 and 1.2 seconds gone, the bar is at 0.24 and the countdown rounds 3.8 up to
  // 4. A length of 0 shows a full bar and is never divided by.
  if (SceneObject* fill = overlay->Find("frame/bar/fill"))
    if (auto* image = fill->GetComponent<Image>()) image->SetFill(length > 0 ? elapsed_ / length : 1);
  if (Label* l = LabelAt(overlay, "frame/seconds"))
    l->text = std::to_string(static_cast<int>(std::ceil(std::max(length - elapsed_, 0.0f))));
  Activate(overlay, "frame/close", elapsed_ >= skip_after);
}

void HouseAds::Close() {
  // The time is checked here too, since Close can be called as an operation whether or not its
  // button shows.
  if (showing_ == Showing::None || elapsed_ < skip_after) return;
  Finish(false);
}

void HouseAds::Finish(bool completed) {
  Showing was = showing_;
  showing_ = Showing::None;
  if (overlay) overlay->SetActive(false);
  MuteMusic(false);
  // The answers last: they may ask for the next ad at once.
  if (was == Showing::PrimaryVideo) {
    // Moved out before the call, because the callback may start another show that stores its own
    // listener.
    RewardedVideoListener l = std::move(shownListener_);
    shownListener_ = {};
    if (l.showComplete)
      l.showComplete(shownPlacement_, completed ? ShowCompletion::Completed : ShowCompletion::Skipped);
  } else if (was == Showing::SecondaryVideo) {
    auto earned = std::move(earned_);
    auto closed = std::move(closed_);
    earned_ = closed_ = {};
    // The reward comes before the closing; a skipped video gives only the closing.
    if (completed && earned) earned();
    if (closed) closed();
  }
}

void HouseAds::Update() {
  // Unscaled, so loads and ads go on while the game's clock is slowed or stopped.
  const float dt = scene().time().unscaledDeltaTime;
  for (Slot* slot : {&primary_, &rewarded_, &interstitial_}) {
    if (!slot->pending) continue;
    slot->wait -= dt;
    if (slot->wait > 0) continue;
    bool filled = Answer(*slot, slot == &primary_ ? primary_fill : secondary_fill);
    // Only the primary slot has a listener; the other two are asked through IsRewardedLoaded and
    // IsInterstitialLoaded.
    if (slot != &primary_) continue;
    // A copy, since the callback may call Load again and replace the slot's listener while this
    // one runs.
    RewardedVideoListener l = primary_.listener;
    if (filled && l.loaded)
      l.loaded(primary_.placement);
    else if (!filled && l.failedToLoad)
      l.failedToLoad(primary_.placement, "NO_FILL", "no house ad to show");
  }
  if (showing_ == Showing::None) return;
  elapsed_ += dt;
  const float length = showing_ == Showing::Interstitial ? interstitial_seconds : video_seconds;
  // Running to the end counts as completed, and only that earns the secondary video's reward.
  if (elapsed_ >= length)
    Finish(true);
  else
    Present();
}

void HouseAds::MuteMusic(bool mute) {
  std::vector<AudioSource*> sources = scene().FindObjectsOfType<AudioSource>(true);
  if (mute) {
    muted_.clear();
    for (AudioSource* a : sources) {
      // Only loops that are playing and not yet muted are taken, so a source muted beforehand
      // stays muted after the ad.
      if (!a->loop || a->mute || !a->isPlaying()) continue;
      a->mute = true;
      a->SetVolume(a->volume);
      muted_.push_back(a);
    }
    return;
  }
  // Only sources still in the scene: one may have gone while the ad was up.
  for (AudioSource* a : sources) {
    // The remembered pointers are only compared, never followed, as their sources may be gone.
    if (std::find(muted_.begin(), muted_.end(), a) == muted_.end()) continue;
    a->mute = false;
    a->SetVolume(a->volume);
  }
  muted_.clear();
}

}  // namespace zb
