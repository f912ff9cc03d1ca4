// A scene object that saves the whole record one frame after it is asked, so the save sees
// every change made during the frame of the request.
#pragma once

#include "engine/Component.h"

class SaveRoutine : public zb::Component {
 public:
  const char* className() const override { return "SaveRoutine"; }
  const zb::OpList& ops() const override;

  void SaveCall();

 private:
  zb::Routine SaveNextFrame();
};
