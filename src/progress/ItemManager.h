// The yard display: the items the player owns stand about the yard (a cat on the fence, a
// T-shirt on the line, the dog, three pots, the stick, the dustbin) and hired friends ride
// behind the hero. Refreshed each time the yard shows and when a draw or a hire closes; the dog
// barks now and then while the hero is home.
#pragma once

#include "engine/Component.h"

class ItemManager : public zb::Component {
 public:
  const char* className() const override { return "ItemManager"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  // Shows the yard object of every item owned; the others are left as they are.
  void SetItems();
  // Shows exactly the friends hired.
  void SetFr();
  // The bark timer's call: the dog, if owned, barks while the hero is home.
  void Bark();

  float bark_first = 30;   // seconds to the first bark
  float bark_period = 50;  // seconds between barks

 protected:
  void OnEnable() override;
};
