// The settings popup's save codes: one button copies the game as a save code to the clipboard,
// the other loads the code found there. A code that fails its checks is refused with a message
// and changes nothing; a sound one first opens the question naming the code's gold and speed
// level. Loading keeps the current game as a backup, writes the code's game in one save and
// starts the game again from its title screen with it; cancelling changes nothing.
#pragma once

#include <string>

#include "engine/Component.h"

namespace zb {
class Label;
class SceneObject;
}  // namespace zb

class SaveCodePanel : public zb::Component {
 public:
  const char* className() const override { return "SaveCodePanel"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  void CopySaveCode();
  void LoadSaveCode();
  void ConfirmLoad();
  void CancelLoad();

  zb::Label* copy_txt = nullptr;
  zb::Label* load_txt = nullptr;
  zb::SceneObject* confirm = nullptr;  // the question: "txt", "ok/txt", "cancel/txt"
  std::string offered;                 // the code the question is about
  std::string scene_after_load = "logo";

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void WriteCaptions();
  void Say(int kind, const std::string& text);
  void Caption(const char* path, const std::string& text);

  std::string captionsLan_;
};
