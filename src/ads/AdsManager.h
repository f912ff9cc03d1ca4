// The ad controller: owns the second advertisement service's units. For now it keeps one
// interstitial loaded and shows it when the hub says one is due.
#pragma once

#include <string>

#include "engine/Component.h"

class AdsManager : public zb::Component {
 public:
  const char* className() const override { return "AdsManager"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  // Shows the loaded interstitial and asks for the next; with none loaded, nothing at all.
  void Show_Orvo_interstitial();

  // Unit identifiers of the second service (settings of the scene).
  std::string interstitialID;
  std::string videoID;
  std::string bannerID;

 protected:
  void Start() override;
};
