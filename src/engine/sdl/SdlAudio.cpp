/*
 * Turns voice ids into sounds on mixer channels. play makes the id, and start finds or builds the
 * converted buffer, takes a free channel, sets its volume and records the voice as the channel's
 * owner. live compares that record with the channel's state, so an id goes dead once its sound
 * ends or its channel passes to another voice. Buffers are shared between voices through chunks_,
 * so one is freed only when no channel plays it.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/MixLimiter.h"
#include "engine/audio/Pcm.h"
#include "engine/audio/PitchStep.h"

namespace zb::sdl {

namespace {
constexpr int kChannels = 32;
// The first few channels are kept for music and loops, so a burst of effects never silences them.
constexpr int kKeptForLoops = 4;
}

// Either early return leaves open_ false, which the destructor and play check before touching the
// mixer. The message is taken before the subsystem is shut down.
SdlAudio::SdlAudio(SoundBank& bank, std::string* error) : bank_(bank) {
  auto fail = [&](const char* what) {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    fail("no audio");
    return;
  }
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    fail("no audio device");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // The device may have settled on a different rate, format or channel count than asked for.
  // chunkFor converts to the values read here.
  Mix_QuerySpec(&frequency_, &format_, &channels_);
  if (format_ == AUDIO_S16SYS)
    Mix_SetPostMix([](void*, Uint8* stream, int bytes) {
      // Runs on the mixer's audio thread. The byte count is halved because a sample is two bytes,
      // with left and right counted separately.
      MixLimiter::apply(reinterpret_cast<int16_t*>(stream), static_cast<std::size_t>(bytes) / 2);
    }, nullptr);
  Mix_AllocateChannels(kChannels);
  channelOwner_.assign(kChannels, 0);
  open_ = true;
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // Halted before anything is freed, so that no channel is still reading a buffer when its chunk
  // goes.
  Mix_HaltChannel(-1);
  Mix_SetPostMix(nullptr, nullptr);
  for (auto& [key, c] : chunks_) Mix_FreeChunk(c.chunk);  // the buffer is ours, not the chunk's
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// -20 dB gives 0.1 and 0 dB gives 1. Anything above 0 dB is held at 1, and a value that is not
// finite counts as silence.
float SdlAudio::gainOfDb(float db) {
  if (!std::isfinite(db) || db <= -80.0f) return 0.0f;
  return std::min(1.0f, std::pow(10.0f, db / 20.0f));
}

Mix_Chunk* SdlAudio::chunkFor(const std::string& sound, float pitch) {
  // Pitches that fall in the same step share one buffer, the one rendered for whichever pitch came
  // first.
  const ChunkKey key{sound, pitchStep(pitch)};
  if (auto it = chunks_.find(key); it != chunks_.end()) {
    it->second.lastStart = ++starts_;
    return it->second.chunk;
  }
  const Pcm* pcm = bank_.renderSound(sound, pitch);
  if (!pcm || pcm->samples.empty()) return nullptr;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(pcm->channels), kSampleRate, format_,
                        static_cast<Uint8>(channels_), frequency_) < 0)
    return nullptr;
  Chunk c;
  const std::size_t bytes = pcm->samples.size() * sizeof(int16_t);
  // SDL converts in place, so the buffer must have room for the largest intermediate size, which
  // is len_mult times the source. It is cut to the real length afterwards.
  c.data.resize(bytes * std::max(cvt.len_mult, 1));
  std::memcpy(c.data.data(), pcm->samples.data(), bytes);
  cvt.buf = c.data.data();
  cvt.len = static_cast<int>(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
  c.data.resize(cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : bytes);
  c.data.shrink_to_fit();
  // The chunk points into c.data without copying it. Moving c into the map keeps the vector's heap
  // block, so the pointer stays good; resizing data after this line would break it.
  c.chunk = Mix_QuickLoad_RAW(c.data.data(), static_cast<Uint32>(c.data.size()));
  if (!c.chunk) return nullptr;
  c.lastStart = ++starts_;
  Mix_Chunk* made = chunks_.emplace(key, std::move(c)).first->second.chunk;
  if (key.second != pitchStep(1.0f)) letGoOfPitchedBeyondTheLimit(key);
  return made;
}

// A channel still reports its last chunk after the sound has ended, so Mix_Playing has to be asked
// as well. Paused channels count as playing.
bool SdlAudio::playing(const Mix_Chunk* chunk) {
  for (int ch = 0; ch < kChannels; ++ch)
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) return true;
  return false;
}

void SdlAudio::letGoOfPitchedBeyondTheLimit(const ChunkKey& wanted) {
  // Each pass counts the pitched buffers and frees at most one. With 13 held, one goes and the
  // next pass returns. If all the candidates are playing or wanted, the count stays over the limit
  // until a later call.
  for (;;) {
    std::size_t pitched = 0;
    auto oldest = chunks_.end();
    for (auto it = chunks_.begin(); it != chunks_.end(); ++it) {
      if (it->first.second == pitchStep(1.0f)) continue;
      ++pitched;
      if (it->first == wanted || playing(it->second.chunk)) continue;
      if (oldest == chunks_.end() || it->second.lastStart < oldest->second.lastStart)
        oldest = it;
    }
    if (pitched <= kPitchedKept || oldest == chunks_.end()) return;
    Mix_FreeChunk(oldest->second.chunk);  // the buffer is ours, not the chunk's
    chunks_.erase(oldest);
  }
}

std::size_t SdlAudio::playingBytes(Voice voice) const {
  const VoiceState* v = live(voice);
  const Mix_Chunk* chunk = v && v->channel >= 0 ? Mix_GetChunk(v->channel) : nullptr;
  return chunk ? chunk->alen : 0;
}

// Without headroom or muting, a music voice at volume 0.5 under a music gain of 0.5 gets 0.25 *
// 128 = 32. v.volume itself is never changed here, so unmuting brings the old level back.
void SdlAudio::applyVolume(const VoiceState& v) const {
  if (v.channel < 0) return;  // set as it starts
  // At the limiter's headroom only when the limiter restores it afterwards.
  const float headroom = format_ == AUDIO_S16SYS ? MixLimiter::kHeadroom : 1.0f;
  const float gain =
      muted_ ? 0.0f : std::clamp(v.volume, 0.0f, 1.0f) * (v.music ? musicGain_ : 1.0f) * headroom;
  Mix_Volume(v.channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

// False means the voice did not start, and the callers then drop it. v.channel may already be set
// by then, so a voice that failed must not be kept.
bool SdlAudio::start(Voice id, VoiceState& v) {
  Mix_Chunk* chunk = chunkFor(v.sound, v.pitch);
  if (!chunk) return false;
  // A free channel is chosen here so its volume is set before the first sample plays.
  int channel = -1;
  // Music and loops search from channel 0, other sounds from channel 4, which leaves 28 channels
  // for effects.
  for (int ch = v.music || v.loop ? 0 : kKeptForLoops; ch < kChannels && channel < 0; ++ch)
    if (!Mix_Playing(ch)) channel = ch;
  if (channel < 0) return false;
  v.channel = channel;
  applyVolume(v);
  if (Mix_PlayChannel(channel, chunk, v.loop ? -1 : 0) < 0) return false;
  if (paused_) Mix_Pause(channel);  // a sound asked for while minimised waits with the rest
  channelOwner_[channel] = id;
  return true;
}

// Null for an unknown id, an ended sound or a channel since taken by another voice. If voice 5
// ended on channel 7 and voice 9 now plays there, the owner is 9 and voice 5 is dead although the
// channel is busy.
const SdlAudio::VoiceState* SdlAudio::live(Voice voice) const {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return nullptr;
  const int ch = it->second.channel;
  if (ch < 0) return &it->second;  // waits for its sound
  if (channelOwner_[ch] != voice || !Mix_Playing(ch)) return nullptr;
  return &it->second;
}

AudioBackend::Voice SdlAudio::play(const std::string& sound, float pitch, float volume, bool loop) {
  if (!open_) return 0;
  // Ended voices are not removed when they end, so they are swept out here; otherwise voices_
  // would grow with each sound played.
  std::erase_if(voices_, [this](const auto& entry) { return !live(entry.first); });
  VoiceState v{.sound = sound, .pitch = pitch, .volume = volume, .loop = loop, .music = bank_.isMusic(sound)};
  // Ids count up from 1, which leaves 0 free to mean that nothing was started.
  const Voice id = nextVoice_++;
  // A sound still being made starts once it is there, rather than holding up the frame.
  if (bank_.isReady(sound)) {
    if (!start(id, v)) return 0;
  } else {
    waiting_.push_back(id);
  }
  voices_.emplace(id, std::move(v));
  return id;
}

// Goes through the queue in the order asked. An id leaves it when its voice is gone or its sound
// is ready, whether or not start then finds a channel.
void SdlAudio::startReady() {
  std::erase_if(waiting_, [this](Voice id) {
    const auto it = voices_.find(id);
    if (it == voices_.end()) return true;  // stopped while it waited
    if (!bank_.isReady(it->second.sound)) return false;
    if (!start(id, it->second)) voices_.erase(it);
    return true;
  });
}

void SdlAudio::stop(Voice voice) {
  if (!live(voice)) return;
  const VoiceState& v = voices_.at(voice);
  if (v.channel >= 0) Mix_HaltChannel(v.channel);
  // The key and the music flag are copied out first, because v refers to the entry erased below.
  const ChunkKey key{v.sound, pitchStep(v.pitch)};
  const bool music = v.music;
  voices_.erase(voice);
  if (!music) return;
  // Halted under the mixer's lock: once no channel plays it, nothing reads the buffer.
  if (const auto it = chunks_.find(key); it != chunks_.end() && !playing(it->second.chunk)) {
    Mix_FreeChunk(it->second.chunk);  // the buffer is ours, not the chunk's
    chunks_.erase(it);
  }
}

bool SdlAudio::isPlaying(Voice voice) const { return live(voice) != nullptr; }

void SdlAudio::setPitch(Voice voice, float pitch) {
  if (!live(voice)) return;
  VoiceState& v = voices_.at(voice);
  // Within the same step the buffer would be the same one, so the sound plays on without a
  // restart.
  if (pitchStep(pitch) == pitchStep(v.pitch)) return;
  v.pitch = pitch;
  if (v.channel < 0) return;  // starts in its new pitch
  // The mixer cannot retune a playing buffer: the voice starts over in its new pitch.
  Mix_HaltChannel(v.channel);
  // The id stays the same, but the channel may differ and the sound begins again from its start.
  // If it cannot start, the voice is gone.
  if (!start(voice, v)) voices_.erase(voice);
}

void SdlAudio::setVolume(Voice voice, float volume) {
  if (!live(voice)) return;
  VoiceState& v = voices_.at(voice);
  v.volume = volume;
  applyVolume(v);
}

void SdlAudio::setMusicVolumeDb(float db) {
  // Stored even with no device open. Voices started later pick it up in applyVolume.
  musicGain_ = gainOfDb(db);
  if (!open_) return;
  for (const auto& [id, v] : voices_)
    if (v.music && live(id)) applyVolume(v);
}

void SdlAudio::setMuted(bool muted) {
  if (muted == muted_) return;
  muted_ = muted;
  if (!open_) return;
  for (const auto& [id, v] : voices_)
    if (live(id)) applyVolume(v);
}

void SdlAudio::pauseAll(bool paused) {
  // Remembered because Mix_Pause(-1) holds only the channels playing now; start reads this flag
  // for later ones.
  paused_ = paused;
  if (!open_) return;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

}  // namespace zb::sdl
