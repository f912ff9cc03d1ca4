// The second advertisement service as the game sees it: rewarded videos and interstitials,
// each created for a unit identifier, loaded, asked whether it is loaded, and shown. Every
// callback arrives on the game thread. Without a real service the stub stands in: it
// initialises at once, never has anything loaded, and so shows nothing.
#pragma once

#include <functional>
#include <string>

namespace zb {

class AdService {
 public:
  virtual ~AdService() = default;

  virtual void Initialize(std::function<void()> done) = 0;

  virtual void LoadInterstitial(const std::string& unitId) = 0;
  virtual bool IsInterstitialLoaded() const = 0;
  // Does nothing when none is loaded; a shown interstitial is used up.
  virtual void ShowInterstitial() = 0;

  virtual void LoadRewarded(const std::string& unitId) = 0;
  virtual bool IsRewardedLoaded() const = 0;
  // `earned` runs when the player has earned the reward, `closed` when the video goes away
  // (with or without the reward). Does nothing when none is loaded.
  virtual void ShowRewarded(std::function<void()> earned, std::function<void()> closed) = 0;
};

// Not final: the tests' fakes start from it and override what they watch.
class StubAdService : public AdService {
 public:
  void Initialize(std::function<void()> done) override;
  void LoadInterstitial(const std::string&) override {}
  bool IsInterstitialLoaded() const override { return false; }
  void ShowInterstitial() override {}
  void LoadRewarded(const std::string&) override {}
  bool IsRewardedLoaded() const override { return false; }
  void ShowRewarded(std::function<void()>, std::function<void()>) override {}
};

// The service the game uses; the stub until another is installed. Installing nullptr puts the
// stub back. The caller keeps an installed service alive while it is installed.
AdService& adService();
void setAdService(AdService* service);

}  // namespace zb
