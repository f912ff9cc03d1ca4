// Scene: the world camera and the map from an object to the screen.
#include "engine/Scene.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"

namespace zb {

namespace {
// The nearest object at or above `o` that holds a Canvas, if any.
const SceneObject* canvasRootOf(const SceneObject& o) {
  for (const SceneObject* at = &o; at; at = at->parent())
    if (auto* c = at->GetComponent<Canvas>(); c && c->enabled()) return at;
  return nullptr;
}
}  // namespace

Camera* Scene::worldCamera(Drawn drawn) const {
  liveComponents();
  if (worldCamerasDirty_) {
    worldCameras_.clear();
    for (Camera* cam : lists_.cameras)
      // The first camera of each object counts, as a search by type finds it.
      if (cam->gameObject().GetComponent<Camera>() == cam && !canvasRootOf(cam->gameObject()))
        worldCameras_.push_back(cam);
    worldCamerasDirty_ = false;
  }
  Camera* best = nullptr;
  for (Camera* cam : worldCameras_)
    if (isDrawn(*cam, drawn) && (!best || cam->depth > best->depth)) best = cam;
  return best;
}

Affine2 Scene::objectToScreen(const SceneObject& object) const {
  if (const SceneObject* canvas = canvasRootOf(object)) {
    Affine2 m;
    for (const SceneObject* o = &object; o != canvas; o = o->parent()) {
      const Transform& t = o->transform();
      m = Affine2::trs(t.localPosition.xy(), t.localRotation, t.localScale) * m;
    }
    return Canvas::toScreen() * m;
  }
  const Camera* cam = worldCamera();
  const Affine2 view = cam ? cam->worldToScreen() : Canvas::toScreen();
  return view * object.transform().localToWorld();
}

}  // namespace zb
