// Keeps the yard alive: now and then it sends a train along the track behind the yard and a
// tractor across the field, copied from inactive templates. Only in the yard, one of each at a
// time. Its dice are the scenery's own, so how the yard looks never shifts the game's draws.
#pragma once

#include "engine/Component.h"
#include "engine/Random.h"

namespace zb {
class SceneObject;
}

class SceneryDirector : public zb::Component {
 public:
  const char* className() const override { return "SceneryDirector"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  zb::SceneObject* train = nullptr;    // template (kept inactive)
  zb::SceneObject* tractor = nullptr;  // template (kept inactive)
  float firstTrain = 8;                // seconds after the yard shows
  float trainMin = 25, trainMax = 50;  // then between trains
  float firstTractor = 20;
  float tractorMin = 60, tractorMax = 120;

  // Sends one now, when none of its kind is out and the hero is in the yard.
  void SendTrain();
  void SendTractor();

  static zb::Random& random();

 protected:
  void OnEnable() override;

 private:
  zb::SceneObject* Send(zb::SceneObject* tmpl);
  zb::Routine Every(zb::SceneObject* SceneryDirector::*which, float first, float lo, float hi);
};
