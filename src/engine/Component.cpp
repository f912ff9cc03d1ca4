/*
 * Gives components their shared services by forwarding to the owning object, its scene and the
 * scene's scheduler. Timers and coroutines are registered under this component, which is how they
 * can be queried or cancelled per owner. Types that publish no fields or operations inherit the
 * empty lists.
 */
#include "engine/Component.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace zb {

const FieldList& Component::fields() const {
  static const FieldList none;
  return none;
}

const OpList& Component::ops() const {
  static const OpList none;
  return none;
}

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }
const std::string& Component::tag() const { return object_->tag; }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before the component has an object there is no scene to tell, so only the flag changes.
  if (object_) scene().refreshComponent(*this);
}

bool Component::Invoke(std::string_view op, double delay) {
  // The negative period sets a single call apart from a repeating one, whose period must be
  // positive.
  return scene().scheduler().invoke(*this, op, delay, -1);
}

bool Component::InvokeRepeating(std::string_view op, double first, double period) {
  // Written as a negation so that NaN is refused along with zero and negative periods.
  if (!(period > 0)) return false;
  return scene().scheduler().invoke(*this, op, first, period);
}

bool Component::IsInvoking(std::string_view op) const {
  return scene().scheduler().isInvoking(*this, op);
}
bool Component::IsInvoking() const { return scene().scheduler().isInvoking(*this); }
void Component::CancelInvoke(std::string_view op) { scene().scheduler().cancelInvoke(*this, op); }
void Component::CancelInvoke() { scene().scheduler().cancelInvokes(*this); }

RoutineHandle Component::StartCoroutine(Routine routine) {
  // A refused start returns an empty handle, and the routine is dropped without being handed to
  // the scheduler.
  if (destroyed_ || !object_->activeInHierarchy() || !routine.valid()) return {};
  return scene().scheduler().start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { scene().scheduler().stop(handle); }
void Component::StopAllCoroutines() { scene().scheduler().stopAll(*this); }

bool Component::call(std::string_view op, const std::vector<std::string>& args,
                     std::string* result, std::string* error) {
  // Looks only in this component's own list, whereas SendMessage goes through the scene with the
  // whole object.
  const OpInfo* info = findOp(ops(), op);
  if (!info) {
    if (error) *error = std::string(className()) + " has no operation " + std::string(op);
    return false;
  }
  // Component is the first base of every component type, so this address is the owner's.
  return info->invoke(static_cast<void*>(this), args, result, error);
}

bool Component::SendMessage(std::string_view op, const std::vector<std::string>& args) {
  return scene().SendMessage(object_, op, args);
}

}  // namespace zb
