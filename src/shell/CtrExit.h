// The exit popup: asks whether to stop riding. Its quit button is bound to GameManager.Exit in
// the scene; staying hides it; five link buttons open the maker's and other games' pages.
#pragma once

#include <array>
#include <string>

#include "engine/Component.h"

namespace zb {
class Label;
class SceneObject;
}  // namespace zb

class CtrExit : public zb::Component {
 public:
  const char* className() const override { return "CtrExit"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  zb::SceneObject* Back = nullptr;
  zb::Label* title_txt = nullptr;
  zb::Label* btn_txt_1 = nullptr;  // quit
  zb::Label* btn_txt_2 = nullptr;  // stay
  // link01 the maker's page of games in the store, link02..05 four other games' store pages;
  // the build's links unless the scene gives its own.
  std::array<std::string, 5> links;

  void no();
  void link01() { OpenLink(0); }
  void link02() { OpenLink(1); }
  void link03() { OpenLink(2); }
  void link04() { OpenLink(3); }
  void link05() { OpenLink(4); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OpenLink(int index);
};
