// A challenge camera: glides toward its target and zoom; SetLevel picks them from the place,
// the power stage and whether the hero rides (2) or stops (1).
#pragma once

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace zb {
class AudioSource;
class Camera;
}  // namespace zb

class ZoomCam_1 : public zb::Component {
 public:
  const char* className() const override { return "ZoomCam_1"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  zb::Camera* cam = nullptr;
  zb::Vec3 start, target, target_futhur_1, target_futhur_container, target_futhur_sheep,
      target_futhur_planet;
  float zoomfactor = 0.8f;
  float zoom_speed = 0;
  float cam_speed = 0;

  void SetLevel(int level);

 protected:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Aim(const zb::Vec3& to, float zoom, float zoomSpeed, float camSpeed);
  // Records start and the far positions once, from where the camera stands then.
  void Record();
  bool recorded_ = false;
};
