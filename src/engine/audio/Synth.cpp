/*
 * Renders tones and note sequences into an interleaved float buffer and turns that buffer into
 * 16-bit PCM. A sequence is split into one tone per sounding note; each tone then runs sample by
 * sample through an oscillator, a one-pole low-pass and its envelope, and is summed into the
 * buffer. Levels may pass 1.0 while voices pile up, since scaling waits until the finished mix is
 * converted.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zb {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

uint32_t xorshift(uint32_t& s) {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}

class Oscillator {
 public:
  // Zero is a fixed point of xorshift, so a seed of 0 is replaced by 1 or the noise would never
  // change. Drawing a level here keeps noise from opening with a silent first period.
  explicit Oscillator(const Tone& t) : tone_(t), noiseState_(t.seed ? t.seed : 1) {
    nextNoise();
  }

  float next(double freq) {
    double v = 0.0;
    switch (tone_.wave) {
      case Wave::Square: v = phase_ < tone_.duty ? 1.0 : -1.0; break;
      case Wave::Triangle: v = 4.0 * std::abs(phase_ - 0.5) - 1.0; break;
      case Wave::Sine: v = std::sin(kTwoPi * phase_); break;
      case Wave::Saw: v = 2.0 * phase_ - 1.0; break;
      case Wave::Noise: v = noise_; break;
    }
    phase_ += freq / kSampleRate;
    if (phase_ >= 1.0) {
      // A frequency above the sample rate can cross several periods in one step, so all whole
      // periods are dropped, not just one: 2.3 becomes 0.3.
      phase_ -= std::floor(phase_);
      if (tone_.wave == Wave::Noise) nextNoise();
    }
    return static_cast<float>(v);
  }

 private:
  // The low 16 bits, 0..65535, map onto -1..1.
  void nextNoise() { noise_ = (xorshift(noiseState_) & 0xFFFF) / 32767.5 - 1.0; }

  // Held by reference, so the tone must outlive the oscillator.
  const Tone& tone_;
  double phase_ = 0.0;
  uint32_t noiseState_;
  double noise_ = 0.0;
};

}  // namespace

float keyToHz(int key) { return 440.0f * std::pow(2.0f, (key - 69) / 12.0f); }

float Sequence::beats() const {
  float longest = 0.0f;
  for (const Track& t : tracks) {
    float sum = 0.0f;
    for (const Note& n : t.notes) sum += n.beats;
    longest = std::max(longest, sum);
  }
  return longest;
}

// Any channel count but 2 means mono. A loop length of zero or less gives 0 loop frames, which
// selects the growing buffer.
Mix::Mix(int channels, float loopSeconds)
    : channels_(channels == 2 ? 2 : 1),
      loopFrames_(static_cast<std::size_t>(std::lround(std::max(loopSeconds, 0.0f) * kSampleRate))) {
  samples_.assign(loopFrames_ * channels_, 0.0f);
}

float& Mix::sampleAt(std::size_t frame, int channel) {
  if (loopFrames_ > 0) {
    // In a loop of 100 frames, frame 130 lands on frame 30.
    frame %= loopFrames_;
  } else if ((frame + 1) * channels_ > samples_.size()) {
    // Growing may move the samples, so a returned reference holds only until the next call.
    samples_.resize((frame + 1) * channels_, 0.0f);
  }
  return samples_[frame * channels_ + channel];
}

void Mix::add(const Tone& tone, float at, float pan) {
  if (tone.length() <= 0.0f || tone.freq <= 0.0f) return;
  const auto start = static_cast<std::size_t>(std::lround(std::max(at, 0.0f) * kSampleRate));
  const auto frames = static_cast<std::size_t>(std::ceil(tone.length() * kSampleRate));
  pan = std::clamp(pan, -1.0f, 1.0f);
  // Panning only turns the far side down: 0 leaves both at 1, and 0.5 gives 0.5 left and 1 right.
  const float gains[2] = {std::min(1.0f, 1.0f - pan), std::min(1.0f, 1.0f + pan)};
  // A coefficient of 1 makes the filter follow its input exactly.
  const double lowpass = tone.lowpassHz > 0.0f ? 1.0 - std::exp(-kTwoPi * tone.lowpassHz / kSampleRate) : 1.0;
  // Gliding in the logarithm gives even pitch steps: with a glide of 2, halfway is about 1.41
  // times the start.
  const double logGlide = std::log(tone.glide > 0.0f ? tone.glide : 1.0f);
  Oscillator osc(tone);
  double filtered = 0.0;
  for (std::size_t i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    double freq = tone.freq;
    if (logGlide != 0.0) {
      // Capped at 1, so the release keeps the end frequency.
      const double along = tone.held > 0.0f ? std::min(t / tone.held, 1.0f) : 1.0;
      freq *= std::exp(logGlide * along);
    }
    if (tone.vibratoSemitones != 0.0f) {
      freq *= std::pow(2.0, tone.vibratoSemitones * std::sin(kTwoPi * tone.vibratoHz * t) / 12.0);
    }
    filtered += lowpass * (osc.next(freq) - filtered);
    const float v = static_cast<float>(filtered) * tone.volume * tone.env.gain(t, tone.held);
    if (channels_ == 1) {
      sampleAt(start + i, 0) += v;
    } else {
      sampleAt(start + i, 0) += v * gains[0];
      sampleAt(start + i, 1) += v * gains[1];
    }
  }
}

void Mix::add(const Sequence& sequence, float at) {
  const float secondsPerBeat = 60.0f / sequence.bpm;
  for (const Track& track : sequence.tracks) {
    float t = at;
    uint32_t index = 0;
    for (const Note& note : track.notes) {
      const float length = note.beats * secondsPerBeat;
      if (note.key != kRest) {
        Tone tone = track.instrument;
        tone.freq = keyToHz(note.key);
        tone.held = length * track.gate;
        // The index counts rests too, so each note's noise depends on its place in the track
        // alone.
        tone.seed = track.instrument.seed + 7919u * index;
        add(tone, t, track.pan);
      }
      // The next note starts after the full length, whatever the gate, so a release may ring over
      // it.
      t += length;
      ++index;
    }
  }
}

float Mix::seconds() const {
  return static_cast<float>(samples_.size() / channels_) / kSampleRate;
}

Pcm Mix::finish(float peak) const {
  Pcm pcm;
  pcm.channels = channels_;
  pcm.samples.resize(samples_.size());
  float loudest = 0.0f;
  for (float s : samples_) loudest = std::max(loudest, std::abs(s));
  // Silence gets a scale of 0 instead of a division by zero. Quiet mixes are raised as loud ones
  // are lowered: peak 0.5 with a loudest sample of 2.0 gives 8191.75.
  const float scale = loudest > 0.0f ? std::clamp(peak, 0.0f, 1.0f) * 32767.0f / loudest : 0.0f;
  std::transform(samples_.begin(), samples_.end(), pcm.samples.begin(),
                 [scale](float s) { return static_cast<int16_t>(std::lround(s * scale)); });
  return pcm;
}

}  // namespace zb
