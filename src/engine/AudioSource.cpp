/*
 * Plays a clip as one tracked voice and passes pitch and volume changes on to it. The voice handle
 * is the shared state: Play replaces it, Stop clears it, and the setters reach the back end only
 * while it is nonzero. One-shot sounds never enter it, so later calls here cannot change or stop
 * them.
 */
#include "engine/AudioSource.h"

#include "engine/ComponentRegistry.h"
#include "engine/Scene.h"

namespace zb {

const FieldList& AudioSource::fields() const {
  static const FieldList list = FieldTable<AudioSource>()
                                    .add("clip", &AudioSource::clip)
                                    .add("volume", &AudioSource::volume)
                                    .add("pitch", &AudioSource::pitch)
                                    .add("loop", &AudioSource::loop)
                                    .add("playOnAwake", &AudioSource::playOnAwake)
                                    .add("mute", &AudioSource::mute)
                                    .list();
  return list;
}

const OpList& AudioSource::ops() const {
  static const OpList list = OpTable<AudioSource>()
                                 .add("Play", &AudioSource::Play)
                                 .add("Stop", &AudioSource::Stop)
                                 .add("isPlaying", &AudioSource::isPlaying)
                                 .list();
  return list;
}

void AudioSource::Play() {
  // Without this, the old voice's handle would be overwritten and a looping sound could no longer
  // be stopped.
  Stop();
  if (clip.empty()) return;
  // A muted source still starts its voice, at volume 0, so SetVolume can make it audible once mute
  // is off.
  voice_ = scene().audio().play(clip, pitch, mute ? 0 : volume, loop);
}

void AudioSource::Stop() {
  if (voice_) scene().audio().stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ && scene().audio().isPlaying(voice_); }

void AudioSource::PlayOneShot(const std::string& sound, float volumeScale) {
  if (sound.empty() || mute) return;
  // The scale multiplies the source's own volume: 0.5 with a scale of 0.5 plays at 0.25.
  scene().audio().play(sound, pitch, volume * volumeScale, false);
}

void AudioSource::SetPitch(float p) {
  pitch = p;
  if (voice_) scene().audio().setPitch(voice_, p);
}

void AudioSource::SetVolume(float v) {
  volume = v;
  if (voice_) scene().audio().setVolume(voice_, mute ? 0 : v);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

ZB_REGISTER_COMPONENT(AudioSource);

}  // namespace zb
