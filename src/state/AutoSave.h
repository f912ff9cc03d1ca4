// Saves the whole record every `interval` seconds of play, beside the game's own save moments,
// so a crash or a kill loses at most that much progress. An interval of 0 or less turns it off.
#pragma once

#include "engine/Component.h"

class AutoSave : public zb::Component {
 public:
  const char* className() const override { return "AutoSave"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  float interval = 30;

  void SaveNow();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
