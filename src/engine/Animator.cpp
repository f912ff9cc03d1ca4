/*
 * Plays keyframe clips on an object and the parts below it, chosen by boolean parameters. The
 * setters parse JSON and replace a list only when the whole text is good. Each Update settles
 * which clip is wanted, advances its time, fires the events passed and then poses the tracks.
 * Events and activation can run code that comes back into the animator, so version counters record
 * changes to the clip list, the current name and the subtree; cached pointers are looked up again
 * when a counter has moved.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace zb {

using nlohmann::json;

namespace {
bool number(const json& j, float& out) {
  if (!j.is_number()) return false;
  out = j.get<float>();
  return true;
}

// Always returns false, so a reader can report and leave in one statement. error may be null, as
// it is when a field is set.
bool fail(std::string* error, const std::string& where, const std::string& what) {
  if (error) *error = where + ": " + what;
  return false;
}

// Fills only the properties the key names; the others stay unset and sampling passes over them. t
// and path are skipped because readClip reads them, and any other name is refused, so a misspelt
// property does not vanish silently.
bool readKey(const json& k, const std::string& where, Animator::Key& key, std::string* error) {
  for (const auto& [name, v] : k.items()) {
    if (name == "t" || name == "path") continue;
    if (name == "pos" || name == "scale") {
      float xyz[3] = {0, 0, 0};
      // A position may leave out its depth: [10, 20] gives posHasZ false, and a track without any
      // z leaves the target's own depth alone. A scale takes exactly two numbers.
      const bool okSize = v.is_array() && (v.size() == 2 || (name == "pos" && v.size() == 3));
      if (!okSize) return fail(error, where + "/" + name, "wants a list of 2" + std::string(name == "pos" ? " or 3" : "") + " numbers");
      for (std::size_t i = 0; i < v.size(); ++i)
        if (!number(v[i], xyz[i])) return fail(error, where + "/" + name, "wants numbers");
      if (name == "pos") {
        key.pos = Vec3{xyz[0], xyz[1], xyz[2]};
        key.posHasZ = v.size() == 3;
      } else {
        key.scale = Vec2{xyz[0], xyz[1]};
      }
    } else if (name == "rot") {
      float r = 0;
      if (!number(v, r)) return fail(error, where + "/rot", "wants a number");
      key.rot = r;
    } else if (name == "sprite") {
      if (!v.is_string()) return fail(error, where + "/sprite", "wants a text");
      key.sprite = v.get<std::string>();
    } else if (name == "active") {
      if (!v.is_boolean()) return fail(error, where + "/active", "wants true or false");
      key.active = v.get<bool>();
    } else if (name == "color") {
      Color c;
      if (!v.is_string() || !parseColor(v.get<std::string>(), c))
        return fail(error, where + "/color", "wants \"#RRGGBB\" or \"#RRGGBBAA\"");
      key.color = c;
    } else {
      return fail(error, where + "/" + name, "unknown key property");
    }
  }
  return true;
}

bool readClip(const json& c, const std::string& where, Animator::Clip& clip, std::string* error) {
  if (!c.is_object()) return fail(error, where, "a clip is an object");
  for (const auto& [name, v] : c.items()) {
    const std::string at = where + "/" + name;
    if (name == "name") {
      if (!v.is_string()) return fail(error, at, "wants a text");
      clip.name = v.get<std::string>();
    } else if (name == "length") {
      // The length must be above 0 because Update wraps a loop with fmod, which gives no number
      // for a length of 0.
      if (!number(v, clip.length) || !(clip.length > 0)) return fail(error, at, "wants a number > 0");
    } else if (name == "loop") {
      if (!v.is_boolean()) return fail(error, at, "wants true or false");
      clip.loop = v.get<bool>();
    } else if (name == "keys") {
      if (!v.is_array()) return fail(error, at, "wants a list");
      for (std::size_t i = 0; i < v.size(); ++i) {
        const json& k = v[i];
        const std::string kat = at + "/" + std::to_string(i);
        if (!k.is_object()) return fail(error, kat, "a key is an object");
        Animator::Key key;
        if (!k.contains("t") || !number(k["t"], key.t)) return fail(error, kat + "/t", "wants a number");
        std::string path;
        if (k.contains("path")) {
          if (!k["path"].is_string()) return fail(error, kat + "/path", "wants a text");
          path = k["path"].get<std::string>();
        }
        if (!readKey(k, kat, key, error)) return false;
        // Keys are gathered into one track per path, whatever their order in the text. A key
        // without a path goes to the empty one, which stands for the animator's own object.
        auto track = std::find_if(clip.tracks.begin(), clip.tracks.end(),
                                  [&](const Animator::Track& t) { return t.path == path; });
        if (track == clip.tracks.end()) {
          clip.tracks.push_back({path, {}});
          // push_back may move the list, so the iterator is taken again.
          track = clip.tracks.end() - 1;
        }
        track->keys.push_back(std::move(key));
      }
    } else if (name == "events") {
      if (!v.is_array()) return fail(error, at, "wants a list");
      for (std::size_t i = 0; i < v.size(); ++i) {
        const json& e = v[i];
        const std::string eat = at + "/" + std::to_string(i);
        Animator::Event ev;
        if (!e.is_object() || !e.contains("t") || !number(e["t"], ev.t))
          return fail(error, eat + "/t", "wants a number");
        if (!e.contains("op") || !e["op"].is_string()) return fail(error, eat + "/op", "wants a text");
        ev.op = e["op"].get<std::string>();
        if (e.contains("arg")) {
          if (!e["arg"].is_string()) return fail(error, eat + "/arg", "wants a text");
          ev.arg = e["arg"].get<std::string>();
        }
        clip.events.push_back(std::move(ev));
      }
    } else {
      return fail(error, at, "unknown clip key");
    }
  }
  // Checked after the loop, so that a missing name and an empty one are refused alike.
  if (clip.name.empty()) return fail(error, where + "/name", "a clip needs a name");
  for (auto& t : clip.tracks) {
    // sample and step need the keys by time. The stable sort keeps keys of equal time in their
    // written order, which decides the one that wins.
    std::stable_sort(t.keys.begin(), t.keys.end(),
                     [](const Animator::Key& a, const Animator::Key& b) { return a.t < b.t; });
    for (const Animator::Key& k : t.keys) {
      // These flags let apply pass over properties the track never sets. One key with a z is
      // enough for the track to drive the depth; its position keys without one then count as z 0.
      t.hasPos = t.hasPos || k.pos;
      t.posHasZ = t.posHasZ || (k.pos && k.posHasZ);
      t.hasRot = t.hasRot || k.rot;
      t.hasScale = t.hasScale || k.scale;
      t.hasColor = t.hasColor || k.color;
      t.hasSprite = t.hasSprite || k.sprite;
      t.hasActive = t.hasActive || k.active;
    }
  }
  // fireEvents relies on this order to find the next event. Events at the same time fire as
  // written.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const Animator::Event& a, const Animator::Event& b) { return a.t < b.t; });
  return true;
}

// The value of one property at time t: held before the first key and after the last,
// interpolated between.
template <class T, class Get, class Lerp>
std::optional<T> sample(const std::vector<Animator::Key>& keys, float t, Get get, Lerp lerp) {
  const Animator::Key* before = nullptr;
  const Animator::Key* after = nullptr;
  for (const auto& k : keys) {
    // A key that does not set this property is ignored, so a key with only a rotation between two
    // positions leaves the movement between them unbroken.
    if (!get(k)) continue;
    if (k.t <= t) before = &k;
    if (k.t >= t && !after) after = &k;
    if (k.t > t) break;  // keys are by time: none later is at or before t
  }
  if (!before && !after) return std::nullopt;
  if (!before) return *get(*after);
  // Equal times would divide by 0 below. Two keys at one time make a jump: with 0 at time 0, then
  // 10 and 50 both at time 1, t = 0.5 gives 5 and t = 1 gives 50.
  if (!after || after->t == before->t) return *get(*before);
  // With keys at 1 and 3, t = 1.5 gives u = 0.25, so values 10 and 30 give 15.
  const float u = (t - before->t) / (after->t - before->t);
  return lerp(*get(*before), *get(*after), u);
}

// A property that switches at its keys: the last key at or before t (the first before any).
template <class Get>
const Animator::Key* step(const std::vector<Animator::Key>& keys, float t, Get get) {
  const Animator::Key* value = nullptr;
  for (const auto& k : keys) {
    if (!get(k)) continue;
    if (k.t <= t || !value) value = &k;
    if (k.t > t) break;
  }
  return value;
}

float lerpf(float a, float b, float u) { return a + (b - a) * u; }
}  // namespace

struct AnimatorFields {
  // Makes a field whose value is JSON text. Reading returns the stored text; writing goes through
  // the setter, so a bad text returns false and leaves the old list in place. The error message is
  // dropped on this way.
  static FieldInfo jsonField(const char* name, std::string Animator::*text,
                             bool (Animator::*setter)(std::string_view, std::string*)) {
    FieldInfo f;
    f.name = name;
    f.kind = ValueKind::Text;
    f.get = [text](const void* o, int) { return static_cast<const Animator*>(o)->*text; };
    f.set = [setter](void* o, int, std::string_view s) {
      return (static_cast<Animator*>(o)->*setter)(s, nullptr);
    };
    return f;
  }
};

const FieldList& Animator::fields() const {
  static const FieldList list =
      FieldTable<Animator>()
          .add("speed", &Animator::speed)
          .add("defaultClip", &Animator::defaultClip)
          .addCustom(AnimatorFields::jsonField("clips", &Animator::clipsJson_, &Animator::setClips))
          .addCustom(AnimatorFields::jsonField("transitions", &Animator::transitionsJson_,
                                               &Animator::setTransitions))
          .list();
  return list;
}

const OpList& Animator::ops() const {
  static const OpList list = OpTable<Animator>()
                                 .add("SetBool", &Animator::SetBool)
                                 .add("GetBool", &Animator::GetBool)
                                 .add("Play", &Animator::Play)
                                 .list();
  return list;
}

// A parameter that was never set reads as false.
bool Animator::GetBool(const std::string& name) const {
  auto it = parameters_.find(name);
  return it != parameters_.end() && it->second;
}

// Starts a clip outside the transitions. It lasts until a transition holds; Update then forgets
// it, and it does not come back when that transition ends. Playing the current clip again restarts
// it, and an unknown name changes nothing.
bool Animator::Play(std::string clip) {
  if (!findClip(clip)) return false;
  forced_ = clip;
  setCurrent(std::move(clip));
  clipTime_ = 0;
  fresh_ = true;
  return true;
}

bool Animator::setClips(std::string_view text, std::string* error) {
  // With exceptions turned off, bad text comes back as a discarded value, tested on the next line.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_array()) return fail(error, "clips", "wants a list of clips");
  std::vector<Clip> clips;
  for (std::size_t i = 0; i < j.size(); ++i) {
    Clip c;
    if (!readClip(j[i], "clips/" + std::to_string(i), c, error)) return false;
    clips.push_back(std::move(c));
  }
  // Pointers into the old list end here. The raised version is how playingClip, targetOf and an
  // event loop still running find out.
  clips_ = std::move(clips);
  ++clipsVersion_;
  clipsJson_ = j.dump();
  // The current clip starts over from its first pose at the next Update, even if its name is
  // unchanged.
  fresh_ = true;
  return true;
}

bool Animator::setTransitions(std::string_view text, std::string* error) {
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_array()) return fail(error, "transitions", "wants a list");
  std::vector<Transition> list;
  for (std::size_t i = 0; i < j.size(); ++i) {
    const json& t = j[i];
    const std::string at = "transitions/" + std::to_string(i);
    Transition tr;
    if (!t.is_object() || !t.contains("param") || !t["param"].is_string())
      return fail(error, at + "/param", "wants a text");
    if (!t.contains("clip") || !t["clip"].is_string()) return fail(error, at + "/clip", "wants a text");
    tr.param = t["param"].get<std::string>();
    tr.clip = t["clip"].get<std::string>();
    if (t.contains("value")) {
      if (!t["value"].is_boolean()) return fail(error, at + "/value", "wants true or false");
      tr.value = t["value"].get<bool>();
    }
    list.push_back(std::move(tr));
  }
  transitions_ = std::move(list);
  // The cached slots go by index. A new list of the same length would pass the size test in
  // transitionHolds and keep reading the old parameters.
  transitionSlots_.clear();
  transitionsJson_ = j.dump();
  return true;
}

// Of two clips with the same name, the first is found.
const Animator::Clip* Animator::findClip(std::string_view name) const {
  for (const auto& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

// Searches only after the name or the clip list has changed. A name without a clip is remembered
// as null too, so it is not searched for every frame.
const Animator::Clip* Animator::playingClip() {
  if (playingName_ != currentVersion_ || playingList_ != clipsVersion_) {
    playing_ = findClip(current_);
    playingName_ = currentVersion_;
    playingList_ = clipsVersion_;
  }
  return playing_;
}

// Changes to current_ go through here; without the raised version playingClip would keep returning
// the earlier clip.
void Animator::setCurrent(std::string name) {
  current_ = std::move(name);
  ++currentVersion_;
}

bool Animator::transitionHolds(std::size_t i) {
  // The slots point straight at the parameter values, so parameters may be added but not removed:
  // one removed and one added would leave the count equal and a pointer stale. The container must
  // also keep its values in place as it grows.
  if (transitionSlots_.size() != transitions_.size() || slotsParameterCount_ != parameters_.size()) {
    transitionSlots_.resize(transitions_.size());
    for (std::size_t n = 0; n < transitions_.size(); ++n) {
      const auto it = parameters_.find(transitions_[n].param);
      transitionSlots_[n] = it == parameters_.end() ? nullptr : &it->second;
    }
    slotsParameterCount_ = parameters_.size();
  }
  const bool* slot = transitionSlots_[i];
  // A missing parameter counts as false, so a transition waiting for false holds before the
  // parameter is ever set.
  return (slot && *slot) == transitions_[i].value;
}

void Animator::Update() {
  // The order of the transitions is their priority: the first that holds wins. With none, the clip
  // from Play goes on, or else defaultClip.
  const std::string* want = nullptr;
  for (std::size_t i = 0; i < transitions_.size(); ++i)
    if (transitionHolds(i)) {
      want = &transitions_[i].clip;
      forced_.clear();
      break;
    }
  if (!want) want = forced_.empty() ? &defaultClip : &forced_;
  // Only a change of name restarts the time, so a transition that goes on holding does not hold
  // its clip at the first pose.
  if (*want != current_) {
    setCurrent(*want);
    clipTime_ = 0;
    fresh_ = true;
  }
  const Clip* clip = playingClip();
  if (!clip) return;
  if (fresh_) {
    // A clip shows its first pose in the frame it starts, with its events at 0.
    fresh_ = false;
    clipTime_ = 0;
    apply(*clip, 0);
    // An event counts when from < t <= to, so the -1 is what lets in those at 0.
    fireEvents(*clip, -1, 0);
    return;
  }
  // A negative speed counts as 0, so a clip never runs backwards. With no time passed, nothing is
  // fired or posed.
  const float dt = std::max(0.0f, scene().time().deltaTime * speed);
  if (dt == 0) return;
  float from = clipTime_;
  float to = clipTime_ + dt;
  const std::uint64_t clips = clipsVersion_;
  if (clip->loop) {
    // The end of the round is fired first, then the start of the next: at length 1, a step of 0.3
    // from 0.9 fires up to 1, then from the start up to 0.2. Whole rounds inside a very long step
    // are passed over without their events.
    if (to > clip->length) {
      // Copied because an event may replace the clip list, after which clip must not be read.
      const float length = clip->length;
      fireEvents(*clip, from, length);
      to = std::fmod(to, length);
      if (clipsVersion_ == clips) fireEvents(*clip, -1, to);
    } else {
      fireEvents(*clip, from, to);
    }
  } else {
    // The time stays at the length from then on. The next range is empty, so an event at the very
    // end fires once while the last pose is still applied.
    to = std::min(to, clip->length);
    fireEvents(*clip, from, to);
  }
  if (clipsVersion_ != clips) return;  // an event replaced the clips; the new ones pose next frame
  // If an event called Play, this overwrites its time of 0, but fresh_ is still set and the next
  // Update starts from 0.
  clipTime_ = to;
  // An event may have switched clips or removed parts; pose what is current now.
  if (playingClip() == clip) apply(*clip, clipTime_);
}

void Animator::fireEvents(const Clip& clip, float from, float to) {
  // Most frames pass no event: the events are by time, so the first one after `from` tells.
  const auto next = std::find_if(clip.events.begin(), clip.events.end(),
                                 [&](const Event& e) { return e.t > from; });
  if (next == clip.events.end() || !(next->t <= to)) return;
  // An event may switch clips or replace the list under `clip`: copy what is read after it.
  const std::uint64_t clips = clipsVersion_;
  const std::string clipName = clip.events.empty() ? std::string() : clip.name;
  bool playing = current_ == clipName;  // only an event changes it
  const std::size_t count = clip.events.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Event& at = clip.events[i];
    if (at.t > from && at.t <= to) {
      const Event ev = at;
      gameObject().callBound(ev.op, ev.arg);
      // Tested before clip is touched again, since the reference belongs to the list just
      // replaced.
      if (clipsVersion_ != clips) return;
      playing = current_ == clipName;
    }
    // When an event switches to another clip, the remaining events of this one are dropped.
    if (!playing) return;
  }
}

// Keeps the objects found for the tracks until the clip, the clip list or the subtree changes. The
// clip's address alone would not do, as a new list can put another clip at the same place. A path
// that finds nothing stays null until then.
SceneObject* Animator::targetOf(const Clip& clip, std::size_t track) {
  const std::uint64_t below = gameObject().subtreeVersion();
  if (targetsClip_ != &clip || targetsClipsVersion_ != clipsVersion_ || targetsSubtreeVersion_ != below) {
    targets_.resize(clip.tracks.size());
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
      const std::string& path = clip.tracks[i].path;
      targets_[i] = path.empty() ? &gameObject() : gameObject().Find(path);
    }
    targetsClip_ = &clip;
    targetsClipsVersion_ = clipsVersion_;
    targetsSubtreeVersion_ = below;
  }
  return targets_[track];
}

void Animator::apply(const Clip& clip, float t) {
  for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
    const Track& track = clip.tracks[i];
    // Asked per track: SetActive below may run hooks that change the tree.
    SceneObject* target = targetOf(clip, i);
    if (!target) continue;
    Transform& tr = target->transform();
    if (track.hasPos)
      if (auto pos = sample<Vec3>(track.keys, t, [](const Key& k) { return k.pos; },
                                  [](Vec3 a, Vec3 b, float u) {
                                    return Vec3{lerpf(a.x, b.x, u), lerpf(a.y, b.y, u),
                                                lerpf(a.z, b.z, u)};
                                  }))
        tr.localPosition = {pos->x, pos->y, track.posHasZ ? pos->z : tr.localPosition.z};
    // Angles are interpolated as plain numbers: halfway from 350 to 10 is 180, not the short way
    // round.
    if (track.hasRot)
      if (auto rot = sample<float>(track.keys, t, [](const Key& k) { return k.rot; }, lerpf))
        tr.localRotation = *rot;
    if (track.hasScale)
      if (auto scale = sample<Vec2>(track.keys, t, [](const Key& k) { return k.scale; },
                                    [](Vec2 a, Vec2 b, float u) {
                                      return Vec2{lerpf(a.x, b.x, u), lerpf(a.y, b.y, u)};
                                    }))
        tr.localScale = *scale;
    // On an object with both, the Sprite takes the colour and the Label is left alone.
    if (track.hasColor)
      if (auto color = sample<Color>(track.keys, t, [](const Key& k) { return k.color; },
                                     [](Color a, Color b, float u) {
                                       return Color{lerpf(a.r, b.r, u), lerpf(a.g, b.g, u),
                                                    lerpf(a.b, b.b, u), lerpf(a.a, b.a, u)};
                                     })) {
        if (auto* s = target->GetComponent<Sprite>())
          s->color = *color;
        else if (auto* l = target->GetComponent<Label>())
          l->color = *color;
      }
    // A picture cannot be blended, so it switches at its key, and it is written only when the name
    // differs.
    if (track.hasSprite)
      if (const Key* k = step(track.keys, t, [](const Key& k) { return k.sprite.has_value(); }))
        if (auto* s = target->GetComponent<Sprite>(); s && s->sprite != *k->sprite)
          s->sprite = *k->sprite;
    // Activation comes last, so a part being switched on already has this frame's pose when its
    // hooks run.
    if (track.hasActive)
      if (const Key* k = step(track.keys, t, [](const Key& k) { return k.active.has_value(); }))
        target->SetActive(*k->active);
  }
}

ZB_REGISTER_COMPONENT(Animator);

}  // namespace zb
