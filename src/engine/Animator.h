// Clips of keyframes played on an object and its children, chosen by named bool parameters.
//
// Settings (in a scene or prefab file):
//   "speed": 1,                            playback speed (0 holds the pose)
//   "defaultClip": "idle",                 played when no transition matches
//   "clips": [ { "name": "ride", "length": 1.0, "loop": true,
//                "keys": [ {"t": 0, "path": "wheel", "rot": 0},
//                          {"t": 1, "path": "wheel", "rot": -360,
//                           "pos": [x, y] | [x, y, z], "scale": [sx, sy],
//                           "sprite": "name", "active": true, "color": "#RRGGBBAA"} ],
//                "events": [ {"t": 0.5, "op": "Step", "arg": "left"} ] } ],
//   "transitions": [ {"param": "ride", "value": true, "clip": "ride"} ]
// "path" is a child path from the animator's object ("" or absent: the object itself). Position,
// rotation, scale and colour are interpolated between keys; sprite and active switch at a key.
// Each frame the first transition whose parameter has its value picks the clip; a new clip
// starts from its beginning. An event calls its operation on the components of the animator's
// object when play passes its time.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Geometry.h"

namespace zb {

class Animator : public Component {
 public:
  const char* className() const override { return "Animator"; }
  const FieldList& fields() const override;
  const OpList& ops() const override;

  float speed = 1;
  std::string defaultClip;

  void SetBool(std::string name, bool value) { parameters_[std::move(name)] = value; }
  bool GetBool(const std::string& name) const;
  // Plays a clip from its start (again, if it is the one playing), whatever the parameters say
  // until they pick another one. False for an unknown clip.
  bool Play(std::string clip);
  const std::string& currentClip() const { return current_; }
  float clipTime() const { return clipTime_; }

  // Clip and transition lists as JSON texts (the form above); false with *error when malformed.
  bool setClips(std::string_view json, std::string* error = nullptr);
  bool setTransitions(std::string_view json, std::string* error = nullptr);

  struct Key {
    float t = 0;
    std::optional<Vec3> pos;
    bool posHasZ = false;
    std::optional<float> rot;
    std::optional<Vec2> scale;
    std::optional<std::string> sprite;
    std::optional<bool> active;
    std::optional<Color> color;
  };
  struct Track {
    std::string path;
    std::vector<Key> keys;  // by time
    // Which properties some key sets, so a frame samples only those.
    bool hasPos = false, posHasZ = false, hasRot = false, hasScale = false, hasColor = false,
         hasSprite = false, hasActive = false;
  };
  struct Event {
    float t = 0;
    std::string op;
    std::string arg;
  };
  struct Clip {
    std::string name;
    float length = 1;
    bool loop = true;
    std::vector<Track> tracks;
    std::vector<Event> events;
  };
  struct Transition {
    std::string param;
    bool value = true;
    std::string clip;
  };

 protected:
  void Update() override;

 private:
  const Clip* findClip(std::string_view name) const;
  // findClip(current_), looked up again only once the name or the clip list has changed.
  const Clip* playingClip();
  void setCurrent(std::string name);
  // Whether the parameter of transitions_[i] holds the transition's value.
  bool transitionHolds(std::size_t i);
  void apply(const Clip& clip, float t);
  void fireEvents(const Clip& clip, float from, float to);
  // The object a track of the clip moves (nullptr if its path names nothing). The clip's
  // targets are found together and kept while the clip, the clip list and the subtree below the
  // animator stay the same (no object added, removed, moved or renamed there).
  SceneObject* targetOf(const Clip& clip, std::size_t track);

  std::vector<Clip> clips_;
  std::vector<Transition> transitions_;
  std::string clipsJson_ = "[]";
  std::string transitionsJson_ = "[]";
  std::map<std::string, bool, std::less<>> parameters_;
  std::string current_;
  std::uint64_t currentVersion_ = 0;  // moves on each time current_ is set
  const Clip* playing_ = nullptr;
  std::uint64_t playingName_ = ~std::uint64_t{0}, playingList_ = ~std::uint64_t{0};
  // Where each transition's parameter lives in parameters_ (null while it has no entry). Entries
  // are never erased, so these hold until the transitions change or a parameter is added.
  std::vector<const bool*> transitionSlots_;
  std::size_t slotsParameterCount_ = 0;
  std::string forced_;  // a clip Play asked for, kept while the transitions pick nothing else
  float clipTime_ = 0;
  bool fresh_ = true;   // the current clip has not been posed yet
  std::uint64_t clipsVersion_ = 0;  // moves on when the clip list is replaced
  const Clip* targetsClip_ = nullptr;
  std::uint64_t targetsClipsVersion_ = 0;
  std::uint64_t targetsSubtreeVersion_ = 0;
  std::vector<SceneObject*> targets_;

  friend struct AnimatorFields;
};

}  // namespace zb
