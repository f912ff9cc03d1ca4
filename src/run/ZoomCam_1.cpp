/*
 * Moves the camera and its zoom a limited step each frame toward a stored aim. SetLevel chooses
 * the aim from GameVar and Aim stores it, while LateUpdate alone does the moving, so a new level
 * simply redirects a glide in progress. The positions come from Record, which has to run before
 * any aim is taken.
 */
#include "run/ZoomCam_1.h"

#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/ObjectRef.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(ZoomCam_1);

const zb::FieldList& ZoomCam_1::fields() const {
  static const zb::FieldList list = zb::FieldTable<ZoomCam_1>()
      .addRef("cam", &ZoomCam_1::cam)
      .add("start", &ZoomCam_1::start)
      .add("target", &ZoomCam_1::target)
      .add("target_futhur_1", &ZoomCam_1::target_futhur_1)
      .add("target_futhur_container", &ZoomCam_1::target_futhur_container)
      .add("target_futhur_sheep", &ZoomCam_1::target_futhur_sheep)
      .add("target_futhur_planet", &ZoomCam_1::target_futhur_planet)
      .add("zoomfactor", &ZoomCam_1::zoomfactor)
      .add("zoom_speed", &ZoomCam_1::zoom_speed)
      .add("cam_speed", &ZoomCam_1::cam_speed)
      .list();
  return list;
}

const zb::OpList& ZoomCam_1::ops() const {
  static const zb::OpList list = zb::OpTable<ZoomCam_1>().add("SetLevel", &ZoomCam_1::SetLevel).list();
  return list;
}

void ZoomCam_1::Awake() {
  if (!cam) cam = gameObject().GetComponent<zb::Camera>();
  Record();
}

void ZoomCam_1::Record() {
  // The tap check may aim a camera whose place has not been entered yet.
  if (recorded_) return;
  // Later calls must change nothing: an Awake that comes after SetLevel would otherwise reset
  // target and take a new start.
  recorded_ = true;
  const zb::Vec3 p = transform().localPosition;
  start = target = p;
  // The far positions keep the camera's own x, so it pulls away without shifting sideways.
  target_futhur_1 = {p.x, 669, -1000};
  target_futhur_container = {p.x, 1042, -1000};
  target_futhur_sheep = {p.x, 1486, -1000};
  target_futhur_planet = {p.x, 3029, -1000};
}

void ZoomCam_1::OnEnable() {
  if (auto* src = gameObject().GetComponent<zb::AudioSource>()) {
    src->setEnabled(true);
    if (!src->isPlaying()) src->Play();
  }
}

void ZoomCam_1::LateUpdate() {
  const float dt = scene().time().deltaTime;
  transform().localPosition = zb::moveTowards(transform().localPosition, target, cam_speed * dt);
  if (cam) cam->zoom = zb::moveTowards(cam->zoom, zoomfactor, zoom_speed * dt);
}

void ZoomCam_1::Aim(const zb::Vec3& to, float zoom, float zoomSpeed, float camSpeed) {
  target = to;
  zoomfactor = zoom;
  zoom_speed = zoomSpeed;
  cam_speed = camSpeed;
}

void ZoomCam_1::SetLevel(int level) {
  if (level != 1 && level != 2) return;
  // Without this, an aim taken before Awake would use positions not yet recorded.
  Record();
  const std::string& place = GameVar.place;
  const bool far = level == 2;
  if (place == "speed" || place == "race" || place == "pvp") {
    // The speeds set how long the change takes: from 0.8 to 0.4 at 0.1 a second is 4 s, and the
    // way back at 1.3 about 0.3 s.
    far ? Aim(target_futhur_1, 0.4f, 0.1f, 80) : Aim(start, 0.8f, 1.3f, 1500);
  } else if (place == "power") {
    const int i = GameVar.select_power_index;
    // The stage decides how far the camera pulls back: below 11 the first far position, 11 to 16
    // the container, 17 to 19 the sheep, from 20 the planet with its own faster return.
    if (i >= 20) {
      far ? Aim(target_futhur_planet, 0.08f, 2.3f, 7400) : Aim(start, 0.8f, 2.0f, 7000);
    } else if (!far) {
      Aim(start, 0.8f, 1.3f, 1500);
    } else if (i >= 17) {
      Aim(target_futhur_sheep, 0.15f, 1.0f, 1300);
    } else if (i >= 11) {
      Aim(target_futhur_container, 0.2f, 1.0f, 1000);
    } else {
      Aim(target_futhur_1, 0.4f, 1.0f, 700);
    }
  }
}
