#include "ads/AdsManager.h"

#include "engine/ComponentRegistry.h"
#include "platform/AdService.h"

ZB_REGISTER_COMPONENT(AdsManager);

const zb::FieldList& AdsManager::fields() const {
  static const zb::FieldList list = zb::FieldTable<AdsManager>()
                                        .add("interstitialID", &AdsManager::interstitialID)
                                        .add("videoID", &AdsManager::videoID)
                                        .add("bannerID", &AdsManager::bannerID)
                                        .list();
  return list;
}

const zb::OpList& AdsManager::ops() const {
  static const zb::OpList list =
      zb::OpTable<AdsManager>().add("Show_Orvo_interstitial", &AdsManager::Show_Orvo_interstitial).list();
  return list;
}

void AdsManager::Start() {
  // The first interstitial and rewarded video are asked for once the service is up.
  std::string interstitial = interstitialID, video = videoID;
  zb::adService().Initialize([interstitial, video] {
    zb::adService().LoadInterstitial(interstitial);
    zb::adService().LoadRewarded(video);
  });
}

void AdsManager::Show_Orvo_interstitial() {
  zb::AdService& ads = zb::adService();
  if (!ads.IsInterstitialLoaded()) return;
  ads.ShowInterstitial();
  ads.LoadInterstitial(interstitialID);
}
