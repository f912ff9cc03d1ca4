// A short-lived text that drifts up and/or fades, then removes its own object. The kinds of
// floating text differ only in their settings and where their text goes.
#pragma once

#include <string>

#include "engine/Component.h"

namespace zb {
class Label;
}

class FloatingText : public zb::Component {
 public:
  const char* className() const override { return "FloatingText"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  float riseSpeed = 0;        // units per second
  bool smoothedTime = false;  // rise by smoothed frame time rather than frame time
  float fadeSpeed = 0;        // opacity lost per second of frame time
  float lifetime = 1;         // seconds from its creation (or its start, see removeFromStart)

  virtual void SetText(std::string text);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  // Where the text is written: its own label unless a kind says otherwise.
  virtual zb::Label* TextLabel() const;
  // Removal counted from Start instead of Awake.
  bool removeFromStart = false;
};
