// Scenery and effects that remove themselves a while after they start: the arrow, the speed line,
// the rain, the coin, the money bag and the burst of rubies. One mechanism with a lifetime; each keeps its own class
// name for the scene. The money bag also goes at once when something touches it.
#pragma once

#include "engine/Component.h"

class SelfRemoving : public zb::Component {
 public:
  const char* className() const override { return "SelfRemoving"; }
  const zb::FieldList& fields() const override;

  float lifetime = 1;            // seconds of game time after Start
  bool removeOnContact = false;  // another collider entering its trigger removes it at once

 protected:
  SelfRemoving(float life, bool onContact) : lifetime(life), removeOnContact(onContact) {}

  void Start() override;
  void OnTriggerEnter2D(zb::Collider& other) override;

 public:
  SelfRemoving() = default;
};

class Arrow : public SelfRemoving {
 public:
  Arrow() : SelfRemoving(5, false) {}
  const char* className() const override { return "Arrow"; }
};

class Line : public SelfRemoving {
 public:
  Line() : SelfRemoving(1.8f, false) {}
  const char* className() const override { return "Line"; }
};

class Rain : public SelfRemoving {
 public:
  Rain() : SelfRemoving(1.5f, false) {}
  const char* className() const override { return "Rain"; }
};

class Coin : public SelfRemoving {
 public:
  Coin() : SelfRemoving(1.5f, false) {}
  const char* className() const override { return "Coin"; }
};

class TeamDon : public SelfRemoving {
 public:
  TeamDon() : SelfRemoving(2, true) {}
  const char* className() const override { return "TeamDon"; }
};

// The rubies that fly up from the ruby display when rubies are won.
class CtrMoney : public SelfRemoving {
 public:
  CtrMoney() : SelfRemoving(2.5f, false) {}
  const char* className() const override { return "CtrMoney"; }
};
