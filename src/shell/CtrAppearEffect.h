// A picture that fades in: first 0.1 s after it starts, then at once each time it is shown
// again; hiding it makes it transparent for the next fade.
#pragma once

#include "engine/Component.h"

namespace zb {
class Sprite;
}

class CtrAppearEffect : public zb::Component {
 public:
  const char* className() const override { return "CtrAppearEffect"; }
  const zb::OpList& ops() const override;

  float appearSpeed = 2;  // opacity per second of frame time

  void Appear() { appearing_ = true; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void SetAlpha(float a);
  zb::Sprite* sprite_ = nullptr;
  bool started_ = false;
  bool appearing_ = false;
};
