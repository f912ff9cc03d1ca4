/*
 * Registers the component and publishes three of its methods by name; "Start" runs Begin, so
 * callers by name and callers in code use different words.
 */
#include "challenges/Racer_1_Body.h"

#include "engine/ComponentRegistry.h"

ZB_REGISTER_COMPONENT(Racer_1_Body);

const zb::OpList& Racer_1_Body::ops() const {
  static const zb::OpList list = zb::OpTable<Racer_1_Body>()
                                     .add("Start", &Racer_1_Body::Begin)
                                     .add("SoundOn", &Racer_1_Body::SoundOn)
                                     .add("grow_distance", &Racer_1_Body::grow_distance)
                                     .list();
  return list;
}
