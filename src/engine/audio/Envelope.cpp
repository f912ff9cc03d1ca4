#include "engine/audio/Envelope.h"

#include <algorithm>

namespace zb {

namespace {

float heldLevel(const Envelope& e, float t) {
  if (t < e.attack) return t / e.attack;
  t -= e.attack;
  if (t < e.decay) return 1.0f - (1.0f - e.sustain) * (t / e.decay);
  return e.sustain;
}

}  // namespace

float Envelope::gain(float t, float held) const {
  if (t < 0.0f) return 0.0f;
  if (t <= held) return heldLevel(*this, t);
  // Release starts from wherever the note was let go, so a short note never jumps up.
  const float from = heldLevel(*this, std::max(held, 0.0f));
  const float r = t - held;
  if (release <= 0.0f || r >= release) return 0.0f;
  return from * (1.0f - r / release);
}

}  // namespace zb
