/*
 * Converts a linear slider value to decibels and hands it to the scene's audio as the music
 * volume.
 */
#include "shell/Slide.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"

ZB_REGISTER_COMPONENT(Slide);

const zb::OpList& Slide::ops() const {
  static const zb::OpList list = zb::OpTable<Slide>().add("SetLevel_1", &Slide::SetLevel_1).list();
  return list;
}

float Slide::ToDecibels(float value) {
  // Written as a negation so that NaN lands here too.
  if (!(value > 0)) return -80;  // log10(0) is -infinity; the mixer's floor is silence
  return std::fmax(-80.f, 20 * std::log10(value));
}

void Slide::SetLevel_1(float value) { scene().audio().setMusicVolumeDb(ToDecibels(value)); }
