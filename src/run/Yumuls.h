// A glowing vase in the yard: it fades in when it starts and again on the "sururuk" event; the
// "byong" event blinks it out at once while a running fade carries on from where it was.
#pragma once

#include "engine/Component.h"

namespace zb {
class Sprite;
}

class GameManager;

class Yumuls : public zb::Component {
 public:
  const char* className() const override { return "Yumuls"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  zb::Sprite* sprite = nullptr;  // on the same object when not set
  float fade = 0;                // 0..1 over one second
  GameManager* aGameManager = nullptr;

  void Sururuk();  // restart the fade-in from nothing
  void Byong();    // invisible at once; the fade itself is left alone

 protected:
  void Start() override;
  void Update() override;
};
