// The desktop's ad vendor: our own house ads, serving both ad services the game talks to. A
// rewarded video is a short promo of one of the maker's other games; an interstitial is a
// poster. It sits under the Platform object, first in the game scene, so both services exist
// before anyone asks, and it takes them away with the scene, dropping every pending answer.
//
// Protocol: a load answers after load_delay seconds, filled with the chance primary_fill /
// secondary_fill (drawn when it answers); a load while one is pending or loaded is ignored. A
// show uses the loaded ad up; with nothing loaded, or while another ad is up, the primary
// answers a show failure and the second service does nothing. A video runs video_seconds;
// after skip_after its corner button (bound to Close) appears. Closing early: the primary
// answers skipped, the second service closed without the reward. Reaching the end: the
// primary answers completed, the second service earned then closed, and the overlay goes by
// itself. A poster stays interstitial_seconds, closable after skip_after. Ad times run on
// unscaled frame time; the game beneath keeps its clock, its music is muted meanwhile.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Random.h"
#include "platform/AdService.h"
#include "platform/RewardedVideoService.h"

namespace zb {

class AudioSource;

// What the command line sets for every HouseAds made afterwards.
struct HouseAdsDefaults {
  float fill = 1;
  float loadDelay = 1;
  std::uint64_t seed = 0;
};
HouseAdsDefaults& houseAdsDefaults();

class HouseAds : public Component, public AdService, public RewardedVideoService {
 public:
  const char* className() const override { return "HouseAds"; }
  const FieldList& fields() const override;
  const OpList& ops() const override;

  // The corner button: ends the ad on screen early (only once it is shown).
  void Close();

  // --- the primary service
  void Initialize(const std::string& gameId, bool testMode,
                  std::function<void(bool, const std::string&)> done) override;
  void Load(const std::string& placement, RewardedVideoListener listener) override;
  void Show(const std::string& placement, RewardedVideoListener listener) override;

  // --- the second service
  void Initialize(std::function<void()> done) override;
  void LoadInterstitial(const std::string& unitId) override;
  bool IsInterstitialLoaded() const override { return interstitial_.loaded; }
  void ShowInterstitial() override;
  void LoadRewarded(const std::string& unitId) override;
  bool IsRewardedLoaded() const override { return rewarded_.loaded; }
  void ShowRewarded(std::function<void()> earned, std::function<void()> closed) override;

  float primary_fill = 1;
  float secondary_fill = 1;
  float load_delay = 1;
  float video_seconds = 6;
  float interstitial_seconds = 5;
  float skip_after = 3;
  SceneObject* overlay = nullptr;
  int shown_videos = 0;
  int shown_interstitials = 0;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum class Showing { None, PrimaryVideo, SecondaryVideo, Interstitial };
  struct Slot {
    bool pending = false;
    bool loaded = false;
    float wait = 0;
    std::string placement;
    RewardedVideoListener listener;  // the primary's only
  };

  void StartLoad(Slot& slot, const std::string& placement);
  // True when the load filled.
  bool Answer(Slot& slot, float fill);
  void Open(Showing kind);
  // Takes the ad off the screen; `completed` says whether it ran to its end.
  void Finish(bool completed);
  void Present();
  void MuteMusic(bool mute);

  Random random_;
  Slot primary_, rewarded_, interstitial_;
  Showing showing_ = Showing::None;
  float elapsed_ = 0;
  int content_ = 0;  // 1 to 4: the game the ad on screen shows
  std::string shownPlacement_;
  RewardedVideoListener shownListener_;
  std::function<void()> earned_, closed_;
  std::vector<AudioSource*> muted_;
};

}  // namespace zb
