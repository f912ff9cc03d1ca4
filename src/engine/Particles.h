// A simple emitter of sprites: `rate` per second while playing (plus `burst` at once on Play),
// each living `lifetime` seconds, thrown at `speed` within `spread` degrees of straight up,
// pulled down by `gravity`, fading out over its life. Particles live in the emitter's space.
#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Random.h"

namespace zb {

class Particles : public Component {
 public:
  const char* className() const override { return "Particles"; }
  const FieldList& fields() const override;
  const OpList& ops() const override;

  std::string collection;
  std::string sprite;
  float rate = 10;
  float lifetime = 1;
  float speed = 100;
  float spread = 30;
  float gravity = 0;
  float size = 16;
  Color color;
  int order = 0;
  int burst = 0;
  int maxParticles = 200;
  bool playOnAwake = false;
  bool looping = true;  // false: stops emitting after one lifetime

  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
  };

  void Play();
  void Stop();  // no new particles; living ones finish
  void Clear();
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  bool isAlive() const { return playing_ || !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  std::vector<Particle> particles_;
  Random random_;  // its own, so effects never shift the game's random draws
  float pending_ = 0;
  float playedFor_ = 0;
  bool playing_ = false;
};

}  // namespace zb
