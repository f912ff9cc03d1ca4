// The base of every behaviour and every rendering part attached to a scene object.
//
// Life cycle, called by the scene: Awake once (when the object is first active), OnEnable /
// OnDisable whenever the component's object becomes active or inactive in the hierarchy or the
// component is enabled or disabled, Start before its first Update, Update and LateUpdate once
// per frame, FixedUpdate at every physics step, OnDestroy when its object is removed.
//
// Fields and operations by name come from fields() and ops(), built once per class with
// FieldTable / OpTable in a function-local static. Component must be the first base class of
// a component type: the tables reach the object through the Component address.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Reflect.h"
#include "engine/Routine.h"

namespace zb {

class Animator;
class AudioSource;
class Button;
class Camera;
class Canvas;
class Collider;
class Image;
class Label;
class Particles;
class SceneObject;
class ScrollList;
class Scene;
class Sprite;
class Transform;

class Component;
template <class T>
std::unique_ptr<T> makeComponent();

// The engine's own component classes, as bits: a component's roles are found once when it is
// attached, so the frame's searches (colliders, canvases, drawables) need no dynamic_cast.
enum ComponentRole : std::uint16_t {
  kRoleCollider = 1 << 0,
  kRoleCanvas = 1 << 1,
  kRoleSprite = 1 << 2,
  kRoleImage = 1 << 3,
  kRoleLabel = 1 << 4,
  kRoleParticles = 1 << 5,
  kRoleCamera = 1 << 6,
  kRoleButton = 1 << 7,
  kRoleAnimator = 1 << 8,
  kRoleAudioSource = 1 << 9,
  kRoleScrollList = 1 << 10,
};
// The role bit of exactly that class (0 for any other, subclasses included).
template <class T>
inline constexpr std::uint16_t kRoleOf = 0;
template <> inline constexpr std::uint16_t kRoleOf<Collider> = kRoleCollider;
template <> inline constexpr std::uint16_t kRoleOf<Canvas> = kRoleCanvas;
template <> inline constexpr std::uint16_t kRoleOf<Sprite> = kRoleSprite;
template <> inline constexpr std::uint16_t kRoleOf<Image> = kRoleImage;
template <> inline constexpr std::uint16_t kRoleOf<Label> = kRoleLabel;
template <> inline constexpr std::uint16_t kRoleOf<Particles> = kRoleParticles;
template <> inline constexpr std::uint16_t kRoleOf<Camera> = kRoleCamera;
template <> inline constexpr std::uint16_t kRoleOf<Button> = kRoleButton;
template <> inline constexpr std::uint16_t kRoleOf<Animator> = kRoleAnimator;
template <> inline constexpr std::uint16_t kRoleOf<AudioSource> = kRoleAudioSource;
template <> inline constexpr std::uint16_t kRoleOf<ScrollList> = kRoleScrollList;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual const char* className() const = 0;
  virtual const FieldList& fields() const;
  virtual const OpList& ops() const;

  SceneObject& gameObject() const { return *object_; }
  Transform& transform() const;
  Scene& scene() const;
  const std::string& tag() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled and its object active in the hierarchy: Update runs.
  bool isActiveAndEnabled() const { return live_; }
  // The ComponentRole bits of this component (0 until it is attached).
  std::uint16_t roles() const { return roles_; }

  // True when T overrides none of Start, Update, LateUpdate and FixedUpdate. Taking the hook's
  // address through T names Component's own only when no class on the way overrides it (an
  // override this class cannot see counts as one).
  template <class T>
  static constexpr bool inheritsFrameHooks() {
    using Hook = void (Component::*)();
    return requires { requires std::is_same_v<decltype(&T::Start), Hook>; } &&
           requires { requires std::is_same_v<decltype(&T::Update), Hook>; } &&
           requires { requires std::is_same_v<decltype(&T::LateUpdate), Hook>; } &&
           requires { requires std::is_same_v<decltype(&T::FixedUpdate), Hook>; };
  }
  // False for a component made through makeComponent of a class without frame hooks: the
  // frame passes it by.
  bool ticks() const { return ticks_; }

  // Timers (they keep running while the component is disabled or its object inactive, and end
  // when the object is removed), keyed by operation name (a parameterless operation of ops()). Starting a timer for
  // an operation that already has one pending does nothing and returns false; so does an
  // unknown operation or a period <= 0. They run in game time.
  bool Invoke(std::string_view op, double delay);
  bool InvokeRepeating(std::string_view op, double first, double period);
  bool IsInvoking(std::string_view op) const;
  bool IsInvoking() const;
  void CancelInvoke(std::string_view op);
  void CancelInvoke();

  // Routines stop when the object is deactivated or destroyed. Starting one on an inactive
  // object does nothing and returns an empty handle.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // Runs an operation of this component by name; arguments as texts.
  bool call(std::string_view op, const std::vector<std::string>& args = {},
            std::string* result = nullptr, std::string* error = nullptr);
  // The same through every component of this object that has the operation.
  bool SendMessage(std::string_view op, const std::vector<std::string>& args = {});

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Pointer presses on this object's collider (the scene's hit testing): down, up (wherever the
  // pointer went), and a click when down and up both hit this object.
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  virtual void OnPointerClick() {}
  // Drags and the wheel (engine/PointerEvents.h): true from OnBeginDrag / OnScrollWheel takes
  // the drag / the notches; a taken drag then gets every move (in screen pixels) and its end.
  virtual bool OnBeginDrag() { return false; }
  virtual void OnDrag(Vec2 /*screenDelta*/) {}
  virtual void OnEndDrag() {}
  virtual bool OnScrollWheel(float /*notches*/) { return false; }
  // The application went to the background / came back, lost / got focus, is quitting.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // A world collider of this object started / stopped touching another (one of them a trigger).
  virtual void OnTriggerEnter2D(Collider& /*other*/) {}
  virtual void OnTriggerExit2D(Collider& /*other*/) {}

 private:
  friend class SceneObject;
  friend class Scene;
  friend class PointerEvents;
  friend class TriggerContacts;
  template <class T>
  friend std::unique_ptr<T> makeComponent();
  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;     // OnEnable has run without a matching OnDisable
  bool started_ = false;
  bool destroyed_ = false;
  std::uint16_t roles_ = 0;
  bool ticks_ = true;
  // Where the scene's frame lists (those it ticks, its colliders) hold it; the scene's to keep.
  std::uint32_t framePlace_[2] = {~std::uint32_t{0}, ~std::uint32_t{0}};
};

// A new component of class T; AddComponent and the registry make them this way.
template <class T>
std::unique_ptr<T> makeComponent() {
  auto made = std::make_unique<T>();
  static_cast<Component&>(*made).ticks_ = !Component::inheritsFrameHooks<T>();
  return made;
}

// dynamic_cast<T*>, by the role bits for the engine's classes.
template <class T>
T* componentCast(Component* c) {
  constexpr std::uint16_t role = kRoleOf<std::remove_cv_t<T>>;
  if constexpr (role != 0)
    return c && (c->roles() & role) ? static_cast<T*>(c) : nullptr;
  else
    return dynamic_cast<T*>(c);
}
template <class T>
const T* componentCast(const Component* c) {
  return componentCast<const T>(const_cast<Component*>(c));
}

}  // namespace zb

#include "engine/ObjectRef.h"
