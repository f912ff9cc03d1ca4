/*
 * Runs a sprite emitter's simulation. Play starts the clock and throws the burst; each Update then
 * ages and moves the living particles, drops the expired and, while playing, turns elapsed time
 * into new ones. Burst, steady rate and direct calls all go through Emit, which holds the cap.
 */
#include "engine/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"

namespace zb {

namespace {
// Successive starts get successive seeds, so emitters differ from each other, yet the same order
// of starts gives the same seeds in every run.
std::uint64_t nextEmitterSeed() {
  static std::uint64_t seed = 0x5eed;
  return seed++;
}
}  // namespace

const FieldList& Particles::fields() const {
  static const FieldList list = FieldTable<Particles>()
                                    .add("collection", &Particles::collection)
                                    .add("sprite", &Particles::sprite)
                                    .add("rate", &Particles::rate)
                                    .add("lifetime", &Particles::lifetime)
                                    .add("speed", &Particles::speed)
                                    .add("spread", &Particles::spread)
                                    .add("gravity", &Particles::gravity)
                                    .add("size", &Particles::size)
                                    .add("color", &Particles::color)
                                    .add("order", &Particles::order)
                                    .add("burst", &Particles::burst)
                                    .add("maxParticles", &Particles::maxParticles)
                                    .add("playOnAwake", &Particles::playOnAwake)
                                    .add("looping", &Particles::looping)
                                    .list();
  return list;
}

const OpList& Particles::ops() const {
  static const OpList list = OpTable<Particles>()
                                 .add("Play", &Particles::Play)
                                 .add("Stop", &Particles::Stop)
                                 .add("Clear", &Particles::Clear)
                                 .add("Emit", &Particles::Emit)
                                 .list();
  return list;
}

void Particles::Play() {
  // Only a start from rest reseeds; Play on a running emitter restarts its clock and burst but
  // continues its random sequence.
  if (!playing_) random_.seed(nextEmitterSeed());
  playing_ = true;
  playedFor_ = 0;
  pending_ = 0;
  Emit(burst);
}

void Particles::Stop() { playing_ = false; }

// Leaves playing_ alone, so a running emitter fills up again.
void Particles::Clear() { particles_.clear(); }

// Particles beyond maxParticles are dropped, not owed for later; a zero or negative count adds
// none.
void Particles::Emit(int count) {
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // 90 degrees is straight up, so a spread of 30 gives angles from 75 to 105.
    const float angle = (90 + random_.range(-spread / 2, spread / 2)) * 3.14159265f / 180;
    Particle p;
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    particles_.push_back(p);
  }
}

void Particles::OnEnable() {
  if (playOnAwake) Play();
}

void Particles::Update() {
  const float dt = scene().time().deltaTime;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position = p.position + p.velocity * dt;
  }
  // Expired particles go before new ones are emitted, which frees their room under the cap within
  // the same frame.
  std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
  if (!playing_) return;
  playedFor_ += dt;
  if (!looping && playedFor_ >= lifetime) {
    playing_ = false;
    return;
  }
  // The fraction carries over between frames: at rate 10 and 0.016 s a frame adds 0.16, so the
  // seventh reaches 1.12, emits one and keeps 0.12.
  pending_ += rate * dt;
  const int whole = static_cast<int>(std::floor(pending_));
  pending_ -= static_cast<float>(whole);
  Emit(whole);
}

ZB_REGISTER_COMPONENT(Particles);

}  // namespace zb
