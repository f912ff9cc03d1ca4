// The scene: the object tree, the clock, input, timers and routines, and the frame loop.
//
// One frame, Scene::step(dt):
//   1. time: game time advances by dt × timeScale (dt capped by maximumDeltaTime), real time
//      by dt, the device clock by dt;
//   2. input: the queued events become this frame's touches; pointer down / up / click reach
//      the components of the collider's object under the pointer (Component::OnPointer*);
//   3. physics: every FixedUpdate step that is due (50 per second of game time), each followed
//      by the trigger contacts of world colliders;
//   4. Update: Start for every live component that has not started, then Update, tree order;
//   5. timers that are due, then routines whose wait is over;
//   6. LateUpdate, in tree order;
//   7. objects whose removal is due are removed, then a requested scene load happens.
// Components added during a frame join the stages from the next frame on. One switched on
// during a stage still has its turn in it when it comes after the one whose hook switched it,
// in tree order; one switched off has none. The render (buildDrawList) is the caller's, after
// step.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioBackend.h"
#include "engine/Geometry.h"
#include "engine/Input.h"
#include "engine/Scheduler.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/TriggerContacts.h"
#include "engine/VirtualClock.h"

namespace zb {

class Button;
class Camera;
class Canvas;
class Collider;
class DrawList;
class PrefabLibrary;
class PointerEvents;

class Scene {
 public:
  explicit Scene(AudioBackend* audio = nullptr);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  // --- the tree
  SceneObject* createObject(std::string name, SceneObject* parent = nullptr);
  const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
  // An object by a path of names from a root, "Canvas/hud/coin"; a leading '/' is allowed.
  SceneObject* find(std::string_view path) const;
  // Active objects only, like a game asks for them; tree order.
  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
  // The component T of the first active object tagged `tag`: how screens find their managers.
  template <class T>
  T* FindComponentWithTag(std::string_view tag) const {
    SceneObject* o = FindWithTag(tag);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // The same into a reference left unset; one the scene file set stays.
  template <class T>
  void FindByTag(T*& field, std::string_view tag) const {
    if (!field) field = FindComponentWithTag<T>(tag);
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& r : roots_)
      if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& r : roots_) r->collectInChildren(out, includeInactive);
    return out;
  }
  // Every object, depth first in child order.
  template <class F>
  void forEachObject(F&& f) const {
    for (const auto& r : roots_) visit(*r, f);
  }

  // A new object from a prefab file (assets/prefabs/NAME.json) under `parent`. nullptr and
  // *error set when the file is missing or malformed; nothing is added then. Objects made at
  // run time (by either Instantiate) are named after their original with "(Clone)" added, as
  // game code tells copies from templates by that name; their children keep their names.
  SceneObject* Instantiate(std::string_view prefab, SceneObject* parent = nullptr,
                           std::string* error = nullptr);
  // A copy of an object and its subtree: component fields are copied by name; references into
  // the copied subtree point at the copies.
  SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
  // Removal at the end of this frame, or after `delay` seconds of game time.
  void Destroy(SceneObject* object, double delay = 0);
  // Drops every object now (OnDisable and OnDestroy run), with all timers and routines.
  void clear();

  // Runs the operation on every component of the object that has it. False (and *error) when
  // no component has it, the object is inactive, or an argument does not read.
  bool SendMessage(SceneObject* target, std::string_view op,
                   const std::vector<std::string>& args = {}, std::string* result = nullptr,
                   std::string* error = nullptr);

  // Replaces the whole tree with assets/scenes/NAME.json at the end of this frame. A file that
  // does not build leaves the current tree; lastLoadError tells why.
  void LoadScene(std::string name);
  // The same at once (not from inside a frame). False and *error when the file does not build.
  bool loadSceneNow(const std::string& name, std::string* error = nullptr);
  // Builds assets/scenes/NAME.json now, apart from the tree and with no component run (so no
  // game state is touched), for the next load of NAME to take instead of building it then.
  // `asBuilt` (optional) gets its draw list as built: what its first frame will show, near
  // enough to rasterise the art ahead. False and *error when the file does not build.
  bool stageScene(const std::string& name, DrawList* asBuilt = nullptr, std::string* error = nullptr);
  const std::string& sceneName() const { return sceneName_; }
  const std::string& lastLoadError() const { return lastLoadError_; }
  const std::string& assetDir() const { return assetDir_; }
  void setAssetDir(std::string dir);
  PrefabLibrary& prefabs() { return *prefabs_; }

  // Runs Awake / OnEnable for an object built with hooks held (SceneBuilder) and its subtree.
  void wake(SceneObject& root);

  // --- the application
  void notifyApplicationPause(bool paused);
  void notifyApplicationFocus(bool focused);
  void notifyApplicationQuit();
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // --- the frame
  void step(float dt);
  // Start for every live component that has not started, as a frame's Update stage begins,
  // with no time passing and nothing else of a frame: what is on screen before any frame has
  // run is what the first frame will show.
  void startPending();
  bool inFrame() const { return inFrame_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  VirtualClock& clock() { return clock_; }
  Scheduler& scheduler() { return scheduler_; }
  AudioBackend& audio() const { return *audio_; }
  void setAudio(AudioBackend* audio);

  // --- views, hit testing and drawing
  // What is drawn: the live components; or, for a scene built but not woken (a scene file read
  // ahead of its opening), every enabled component of an active object, as built.
  enum class Drawn { Live, AsBuilt };
  // The world is seen through the active, enabled world camera (one outside any Canvas) of
  // highest depth; Canvas subtrees lie on top in design-canvas units.
  Camera* worldCamera(Drawn drawn = Drawn::Live) const;
  // Object-local space to screen pixels (720 × 1280, y down), through its canvas or the camera.
  Affine2 objectToScreen(const SceneObject& object) const;
  // The object of the front-most active collider under a screen point: canvases before the
  // world, then drawing order. nullptr if none.
  SceneObject* Raycast(Vec2 screenPoint) const;
  // Screen bounds of the object's collider (nullptr-free: nullopt without one).
  std::optional<Rect> screenRectOf(const SceneObject& object) const;
  // True when a ray at the centre of the object's collider hits the object itself (or a
  // descendant of it) first.
  bool isFrontMostAtCentre(const SceneObject& object) const;
  // Visible, interactable buttons bound to `op` (and `arg`, when given) whose target object
  // has a component of class `targetClass` (any, when empty), in tree order.
  std::vector<Button*> findButtons(std::string_view targetClass, std::string_view op,
                                   std::optional<std::string_view> arg = std::nullopt) const;
  // The object the pointer went down on and has not been released from, if any.
  SceneObject* pressedObject() const;
  // What the pointer went down on in this frame (the press's own hit test); nullptr when it
  // did not go down this frame or hit nothing.
  SceneObject* pointerDownHit() const;
  // Moves on whenever an object or a component is added, removed or moved in the tree: a
  // pointer found by a search stays good while this stays the same.
  std::uint64_t treeVersion() const { return treeVersion_; }
  void buildDrawList(DrawList& out, Drawn drawn = Drawn::Live) const;
  static bool isDrawn(const Component& c, Drawn drawn);

 private:
  friend class SceneObject;
  friend class Component;
  template <class F>
  static void visit(SceneObject& o, F& f) {
    f(o);
    for (std::size_t i = 0; i < o.children_.size(); ++i) visit(*o.children_[i], f);
  }
  void refreshActivity(SceneObject& root);
  // Brings a component to the state its flag and its object's activity ask for.
  void refreshComponent(Component& c);
  // Every change of a component's live flag goes through here, so the live parts follow it.
  void setLive(Component& c, bool live);
  void destroyNow(SceneObject& object);
  template <class F>
  void forEachLive(F&& f);
  // Every component, those with frame hooks, every collider and every camera, in tree order;
  // or the part of them one subtree holds.
  struct Lists {
    std::vector<Component*> order, ticking;
    std::vector<Camera*> cameras;
    std::vector<TriggerContacts::Candidate> colliders;
    std::vector<Canvas*> colliderCanvases;  // backs the colliders' canvas ranges
  };
  // The lists, made from the whole tree the first time (views ask for them too).
  const std::vector<Component*>& liveComponents() const;
  static void listComponents(SceneObject& o, std::vector<Canvas*>& canvasesAbove, Lists& into);
  // A change to one subtree changes the lists for that subtree only: its entries go out before
  // it leaves its place, and come in once it is in its new one. A subtree being built (hooks
  // held) comes in when it wakes.
  void unlistSubtree(const SceneObject& root);
  void listSubtree(SceneObject& root);
  void treeChanged() { ++treeVersion_; }
  // Runs `f` on each component of the frame's ticking list that is live when its turn comes,
  // as a walk over the whole list would: one a hook switches on further down has its turn.
  template <class F>
  void forEachTicking(F&& f);
  // The frame's colliders that are live now, in tree order.
  const std::vector<TriggerContacts::Candidate>& liveFrameColliders() const { return liveColliders_.items; }
  // The lists as they are now become the frame's, with their live parts.
  void takeFrameLists();
  std::unique_ptr<SceneObject> detach(SceneObject& object);
  void runDestroyQueue();
  // Where one object of a ray cast lies: its map to the screen, its canvas and the scroll-list
  // windows it is seen through (and its children are).
  struct HitPlace {
    Affine2 toScreen;
    const SceneObject* canvas;
    bool clipped, childClipped;
    Rect clip, childClip;
  };
  // Lists the live colliders and the objects they hang from (hittable_, hitObjects_).
  void listHittable() const;
  // Places every object of hitObjects_ for a cast through `view`, parents first.
  void placeForHit(const Affine2& view) const;

  // Moves the staged scene's objects in as new roots (their hooks not run yet).
  void takeStaged(std::vector<SceneObject*>& roots);

  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::unique_ptr<Scene> staged_;  // built by stageScene, its objects not taken yet
  std::string stagedName_;
  Time time_;
  Input input_;
  VirtualClock clock_;
  Scheduler scheduler_{time_};
  NullAudio nullAudio_;
  AudioBackend* audio_;
  std::unique_ptr<PrefabLibrary> prefabs_;
  std::unique_ptr<PointerEvents> pointerEvents_;
  TriggerContacts contacts_;
  std::string assetDir_;
  std::string pendingLoad_;
  std::string sceneName_;
  bool clearPending_ = false;
  bool inFrame_ = false;
  bool quitRequested_ = false;
  std::string lastLoadError_;
  struct PendingDestroy {
    SceneObject* object;
    double due;
  };
  std::vector<PendingDestroy> destroyQueue_;
  mutable Lists lists_;
  // The colliders of colliders_ that are live: all a ray cast looks at, each with the index of
  // its object in hitObjects_. Listed anew when a collider goes live or stops being live, and
  // with the lists.
  struct Hittable {
    std::uint32_t collider, object;
  };
  mutable std::vector<Hittable> hittable_;
  mutable bool hittableDirty_ = true;
  // The objects of the hittable colliders and their ancestors, each once and after its parent:
  // a cast places each of them once, without walking up the tree.
  static constexpr std::uint32_t kNoHitParent = ~std::uint32_t{0};
  struct HitObject {
    const SceneObject* object;
    std::uint32_t parent;  // kNoHitParent for a root
  };
  mutable std::vector<HitObject> hitObjects_;
  mutable std::vector<HitPlace> hitPlaces_;  // one per hit object, made at each cast
  mutable std::vector<std::uint32_t> hitChain_;  // scratch of the listing: root first
  mutable std::vector<const SceneObject*> hitPath_;
  mutable bool orderDirty_ = true;
  // The cameras of lists_.cameras that may be the world camera: the first of their object, under
  // no enabled canvas. Made anew when the lists change or a canvas is switched.
  mutable std::vector<Camera*> worldCameras_;
  mutable bool worldCamerasDirty_ = true;
  std::uint64_t treeVersion_ = 0;
  // Bumped at every change of lists_, so the frame copies them only when they changed.
  mutable std::uint64_t listsVersion_ = 0;
  // The lists as this frame began: hooks may change lists_ meanwhile.
  struct FrameLists {
    std::uint64_t version = ~std::uint64_t{0};
    std::vector<Component*> ticking;
    std::vector<TriggerContacts::Candidate> colliders;
    std::vector<Canvas*> canvases;
  };
  FrameLists frameLists_;
  // Most components sit in inactive screens. The live ones of each of the frame's lists are
  // kept apart, in the list's order, so the frame's walks touch those only: made from the list
  // when the frame takes new lists, and kept current in place as a component goes live or
  // stops, found by the place in the list each component keeps.
  enum FrameList : std::uint8_t { kTickingList, kColliderList };
  template <class T>
  struct LivePart {
    std::vector<T> items;
    std::uint64_t changes = 0;  // moves on at each entry in or out: a walk finds its place again
  };
  template <class T>
  static void remakeLivePart(LivePart<T>& part, const std::vector<T>& frame, FrameList which);
  template <class T>
  static void followLive(LivePart<T>& part, const std::vector<T>& frame, FrameList which, Component& c);
  LivePart<Component*> liveTicking_;
  LivePart<TriggerContacts::Candidate> liveColliders_;
  int hooksHeld_ = 0;  // while a file is being built, life-cycle hooks wait
  float smoothedDt_ = -1;

  friend class SceneBuilder;
};

}  // namespace zb
