// Sound through SDL2_mixer: every voice is a mixer channel playing a buffer from the sound bank.
// A voice whose sound the bank is still making waits for it without a channel and starts a
// frame or so later. Music voices follow the mixer's music volume as well as their own. When no audio device opens
// the back end stays silent and every call is harmless.
//
// Each sound's buffer at its own pitch, in the device's format, is kept once made. Pitch variants
// (the pitch walk of quick taps, a sprint's whirr) are kept only while few: past kPitchedKept the
// least recently started one that no channel plays is let go, so memory stays flat however long
// the walk goes on. A song's buffer, the biggest of all, is let go when its music is stopped:
// a place's song plays only there, and the logo's never again; the bank still holds it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AudioBackend.h"
#include "engine/audio/SoundBank.h"

struct Mix_Chunk;

namespace zb::sdl {

class SdlAudio final : public AudioBackend {
 public:
  // Opens the default audio device; `error` (optional) says why it stayed silent.
  explicit SdlAudio(SoundBank& bank, std::string* error = nullptr);
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() override;

  bool isOpen() const { return open_; }

  Voice play(const std::string& sound, float pitch, float volume, bool loop) override;
  void stop(Voice voice) override;
  bool isPlaying(Voice voice) const override;
  void setPitch(Voice voice, float pitch) override;
  void setVolume(Voice voice, float volume) override;
  void setMusicVolumeDb(float db) override;
  // Voices whose sound was still being made when they were asked for (isPlaying already says
  // true of them) start once it is there; called once a frame.
  void startReady();
  // While the application is minimised every voice holds where it is.
  void pauseAll(bool paused);
  // Every voice, music included, silent while muted; they play on unheard.
  void setMuted(bool muted);
  bool muted() const { return muted_; }

  // The gain a music voice is scaled by: 10^(dB/20), 0 at -80 dB or below.
  static float gainOfDb(float db);

  static constexpr std::size_t kPitchedKept = 12;
  // Buffers held now, every pitch counted; the bytes a live voice plays (0 when it is not).
  std::size_t keptBuffers() const { return chunks_.size(); }
  std::size_t playingBytes(Voice voice) const;

 private:
  struct Chunk {
    std::vector<uint8_t> data;  // in the device's format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
    std::uint64_t lastStart = 0;
  };
  using ChunkKey = std::pair<std::string, int>;  // the sound and its pitch step
  struct VoiceState {
    int channel = -1;  // -1 while it waits for its sound
    std::string sound;
    float pitch = 1;
    float volume = 1;
    bool loop = false;
    bool music = false;
  };

  Mix_Chunk* chunkFor(const std::string& sound, float pitch);
  bool start(Voice id, VoiceState& v);
  void applyVolume(const VoiceState& v) const;
  const VoiceState* live(Voice voice) const;
  // Past kPitchedKept pitch variants, lets go of the least recently started that nothing plays
  // (never `wanted`, about to start).
  void letGoOfPitchedBeyondTheLimit(const ChunkKey& wanted);
  static bool playing(const Mix_Chunk* chunk);

  SoundBank& bank_;
  bool open_ = false;
  int frequency_ = 0;
  uint16_t format_ = 0;
  int channels_ = 0;
  float musicGain_ = 1;
  bool paused_ = false;
  bool muted_ = false;
  Voice nextVoice_ = 1;
  std::map<ChunkKey, Chunk> chunks_;
  std::uint64_t starts_ = 0;
  std::unordered_map<Voice, VoiceState> voices_;
  std::vector<Voice> waiting_;  // for their sounds, in the order asked
  std::vector<Voice> channelOwner_;  // which voice last started on each mixer channel
};

}  // namespace zb::sdl
