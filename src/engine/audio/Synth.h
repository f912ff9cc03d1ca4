// A small deterministic synthesiser: chip-style voices with envelopes, mixed into PCM.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/Envelope.h"
#include "engine/audio/Pcm.h"

namespace zb {

enum class Wave { Square, Triangle, Sine, Saw, Noise };

// One voice sounding once. For noise, `freq` is how often a new random level is drawn, so noise
// can be pitched and glided like the other waves.
struct Tone {
  Wave wave = Wave::Square;
  float freq = 440.0f;            // Hz at the start
  float glide = 1.0f;             // end frequency over start frequency, reached at let-go
  float duty = 0.5f;              // square only: part of the period spent high
  float vibratoHz = 0.0f;
  float vibratoSemitones = 0.0f;  // depth either way
  float lowpassHz = 0.0f;         // one-pole low-pass; 0 leaves the voice open
  float volume = 0.5f;
  float held = 0.1f;              // seconds until let-go; the envelope's release follows
  Envelope env;
  uint32_t seed = 1;              // noise source, so every render is the same

  float length() const { return held + env.release; }
};

inline constexpr int kRest = -1;

// A MIDI key number (60 is middle C, 69 is A 440 Hz) as a frequency.
float keyToHz(int key);

struct Note {
  int key = kRest;
  float beats = 1.0f;
};

struct Track {
  Tone instrument;          // every note takes its frequency from the key and its hold from `gate`
  std::vector<Note> notes;
  float gate = 0.85f;       // part of each note's length held before the release
  float pan = 0.0f;         // -1 left .. 1 right
};

struct Sequence {
  float bpm = 120.0f;
  std::vector<Track> tracks;

  float beats() const;  // of the longest track
  float seconds() const { return beats() * 60.0f / bpm; }
};

// A growing float buffer to add voices into, or a fixed loop whose overhang wraps around to the
// start so the end flows into the beginning without a seam.
class Mix {
 public:
  explicit Mix(int channels = 1, float loopSeconds = 0.0f);

  void add(const Tone& tone, float at = 0.0f, float pan = 0.0f);
  void add(const Sequence& sequence, float at);

  float seconds() const;
  // Scales the loudest sample to `peak` (0..1 of full scale) and converts to 16-bit.
  Pcm finish(float peak) const;

 private:
  float& sampleAt(std::size_t frame, int channel);

  int channels_;
  std::size_t loopFrames_;
  std::vector<float> samples_;
};

}  // namespace zb
