// The desktop's native side of the game: what a phone's activity would do when the game calls
// it by method name. Sharing copies an invitation to the clipboard, a toast is a capsule near
// the bottom for two seconds (a new one replaces it), a dialog is a modal with one "확인", and
// the question whether the device's clock follows the network is answered "1" a frame later
// through isNetWorkTimeAuto_result, as a native call back would come.
#pragma once

#include <string>

#include "engine/Component.h"

namespace zb {
class SceneObject;
}

class AndroidManager : public zb::Component {
 public:
  const char* className() const override { return "AndroidManager"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  void OnShare();
  void isNetWorkTimeAuto();
  void isNetWorkTimeAuto_result(std::string result);
  void showToast(std::string content);
  void showDialog(std::string content);
  void showDialogCustomOneButton(std::string content);
  void dialog_ok();
  void LabelLog(std::string message);

  // The invitation OnShare copies: our own line, then the game's page when the build has one.
  static std::string ShareText();

  std::string androidLog = "No Log";
  bool NetWorkAutoTime = false;
  std::string last_share;
  float toast_seconds = 2;
  zb::SceneObject* toast = nullptr;
  zb::SceneObject* dialog = nullptr;

 protected:
  void Update() override;

 private:
  zb::Routine AnswerNextFrame();
  void Say(zb::SceneObject& object, const std::string& text);

  float toastLeft_ = 0;
};
