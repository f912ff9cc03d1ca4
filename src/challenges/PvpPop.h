// The PvP popup: a duel against another player's character. Enter checks the network, then a
// short search (2-5 s of "finding a rival", 3 s of "fetching the rival") leads into the PvP
// place. Closing the popup during the search ends it; opening it again starts clean.
#pragma once

#include "engine/Component.h"

namespace zb {
class Label;
}
class UIManager;

class PvpPop : public zb::Component {
 public:
  const char* className() const override { return "PvpPop"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  void EnterPvp();

  UIManager* aUIManager = nullptr;
  bool ING = false;  // a match is being prepared
  zb::Label* enter_txt = nullptr;
  zb::Label* title_1_txt = nullptr;
  zb::Label* title_2_txt = nullptr;
  zb::Label* title_3_txt = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  zb::Routine enter();
};
