// A horizontal slider: pressing the track or dragging along it sets `value` (0 to 1) and
// hands it to `message` on `target`, as a button hands its argument. The fill shrinks from the
// right and the knob sits at the value, both children laid out along the track's collider.
#pragma once

#include <string>

#include "engine/Component.h"

namespace zb {

class SliderBar : public Component {
 public:
  const char* className() const override { return "SliderBar"; }
  const FieldList& fields() const override;
  const OpList& ops() const override;

  float value = 1;
  SceneObject* fill = nullptr;
  SceneObject* knob = nullptr;
  SceneObject* target = nullptr;
  std::string message;

  // Sets the value (clamped), moves the fill and knob, and tells the target.
  void SetValue(float v);

 protected:
  void Start() override;
  void Update() override;
  void OnPointerDown() override { dragging_ = true; }

 private:
  void Layout();
  float TrackWidth() const;
  bool dragging_ = false;
};

}  // namespace zb
