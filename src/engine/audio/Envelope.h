// Attack-decay-sustain-release loudness curve of one note.
#pragma once

namespace zb {

struct Envelope {
  float attack = 0.005f;  // seconds from silence to full
  float decay = 0.05f;    // seconds from full down to the sustain level
  float sustain = 0.7f;   // level held while the note is held, 0..1
  float release = 0.05f;  // seconds from the level at let-go down to silence

  // Loudness at `t` seconds into a note that is let go after `held` seconds.
  float gain(float t, float held) const;
};

}  // namespace zb
