// The bike parts on the bicycle: its children "1" to "32" are the part objects. On start the
// parts already owned fly in one by one, ten a second; a part just obtained flies in at once.
#pragma once

#include "engine/Component.h"

namespace zb {
class Animator;
class SceneObject;
}  // namespace zb

class BupumManager : public zb::Component {
 public:
  const char* className() const override { return "BupumManager"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  zb::Animator* ShakeAni = nullptr;  // plays "camerashake_TB_One" when a part lands
  int auto_index = 0;

  // Shows the part numbered by the current GameVar.bupum_index.
  void SetPart();
  // One step of the start-up fly-in (a repeating timer).
  void AutoSetPart();

  zb::SceneObject* part(int number) const;

 protected:
  void Start() override;
};
