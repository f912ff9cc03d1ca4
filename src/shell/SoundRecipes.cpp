/*
 * Builds the game's effects and music from synthesized tones. An effect recipe adds Tones to a Mix
 * at chosen start times; a tune hands note patterns to song, which turns them into tracks of one
 * Sequence. The constructor only files these recipes in sounds_ by name, and rendering waits until
 * a sound is wanted. prepare can start it early on a background thread, and renderSound collects
 * that result or renders on the spot, keeps it, and resamples it when another pitch is asked for.
 */
#include "shell/SoundRecipes.h"

#include <chrono>
#include <string_view>

#include "engine/audio/NotePattern.h"
#include "engine/audio/PitchStep.h"
#include "engine/audio/Resample.h"
#include "engine/audio/Synth.h"

namespace zb {

namespace {

// Envelopes shared by many recipes: attack, decay, sustain, release.
constexpr Envelope kClick{0.001f, 0.01f, 0.6f, 0.02f};
constexpr Envelope kPluck{0.002f, 0.08f, 0.35f, 0.06f};
// With a sustain of 0 a voice fades by itself during the decay, like something struck; kHit does
// the same in about a quarter of the time.
constexpr Envelope kBell{0.002f, 0.45f, 0.0f, 0.05f};
constexpr Envelope kHit{0.001f, 0.12f, 0.0f, 0.03f};
// Stays near full level until the note is let go, so here `held` decides how long the voice
// sounds.
constexpr Envelope kHeld{0.01f, 0.05f, 0.85f, 0.08f};
constexpr Envelope kSwell{0.12f, 0.2f, 0.8f, 0.4f};

// Note names end in their octave, with # or b before it, as in F#4 or Eb4.
float hz(std::string_view note) { return keyToHz(noteKey(note)); }

// ---- effects: each a few voices placed in time

void alam(Mix& m) {  // "uh-oh": a buzzy falling third, twice as a warning
  // Each cry is an E and, 0.1 s later, a C, so the notes start at 0, 0.1, 0.24 and 0.34. Every
  // note is doubled an octave lower by a quieter voice with a narrower pulse.
  for (float at : {0.0f, 0.24f}) {
    m.add(Tone{.wave = Wave::Square, .freq = hz("E5"), .volume = 0.45f, .held = 0.08f, .env = kHeld}, at);
    m.add(Tone{.wave = Wave::Square, .freq = hz("E4"), .duty = 0.25f, .volume = 0.25f, .held = 0.08f, .env = kHeld}, at);
    m.add(Tone{.wave = Wave::Square, .freq = hz("C5"), .volume = 0.45f, .held = 0.1f, .env = kHeld}, at + 0.1f);
    m.add(Tone{.wave = Wave::Square, .freq = hz("C4"), .duty = 0.25f, .volume = 0.25f, .held = 0.1f, .env = kHeld}, at + 0.1f);
  }
}

void autoRun(Mix& m) {  // switching on: a quick climb ending in a wobbling top note
  const char* notes[] = {"C5", "E5", "G5", "C6"};
  for (int i = 0; i < 4; ++i) {
    const bool last = i == 3;
    m.add(Tone{.wave = Wave::Triangle, .freq = hz(notes[i]), .vibratoHz = last ? 7.0f : 0.0f,
               .vibratoSemitones = last ? 0.3f : 0.0f, .volume = 0.6f, .held = last ? 0.22f : 0.05f, .env = kHeld},
          0.06f * i);
    // Twice the frequency is one octave up: a thin layer that must share the start and length of
    // the note it brightens.
    m.add(Tone{.wave = Wave::Square, .freq = hz(notes[i]) * 2, .duty = 0.125f, .volume = 0.12f,
               .held = last ? 0.22f : 0.05f, .env = kHeld},
          0.06f * i);
  }
}

void bal(Mix& m) {  // a pedal stroke: a soft low thump with a chain tick on top
  // A glide below 1 bends the pitch down, which makes the thump; recipes that rise use a glide
  // above 1.
  m.add(Tone{.wave = Wave::Triangle, .freq = 170, .glide = 0.5f, .volume = 0.9f, .held = 0.035f, .env = kClick});
  m.add(Tone{.wave = Wave::Noise, .freq = 6000, .lowpassHz = 3500, .volume = 0.25f, .held = 0.01f, .env = kClick});
}

void button(Mix& m) {  // a short round pop
  m.add(Tone{.wave = Wave::Sine, .freq = 1500, .glide = 0.55f, .volume = 0.8f, .held = 0.02f, .env = kClick});
  m.add(Tone{.wave = Wave::Square, .freq = 3000, .volume = 0.08f, .held = 0.006f, .env = kClick});
}

void checkpoint(Mix& m) {  // good news: a rising bell chord, each note left to ring
  const char* notes[] = {"C6", "E6", "G6", "C7"};
  for (int i = 0; i < 4; ++i) {
    // The last note starts at 0.21 s while the first is held to 0.45 s, so all four sound together
    // as a chord.
    m.add(Tone{.wave = Wave::Sine, .freq = hz(notes[i]), .volume = 0.5f, .held = 0.45f, .env = kBell}, 0.07f * i);
    m.add(Tone{.wave = Wave::Triangle, .freq = hz(notes[i]) / 2, .volume = 0.25f, .held = 0.3f, .env = kBell},
          0.07f * i);
  }
}

void adJingle(Mix& m) {  // the house ads' sting: a bouncy major run ending on a held chord
  const char* run[] = {"G5", "C6", "E6", "G6", "E6", "C7"};
  for (int i = 0; i < 6; ++i)
    m.add(Tone{.wave = Wave::Square, .freq = hz(run[i]), .duty = 0.25f, .volume = 0.3f, .held = 0.08f, .env = kBell},
          0.09f * i);
  // The run takes six steps of 0.09 s, so 0.54 s is the next step and the chord lands in time.
  // Changing the length or pace of the run means moving this start as well.
  for (const char* n : {"C5", "E5", "G5"})
    m.add(Tone{.wave = Wave::Triangle, .freq = hz(n), .volume = 0.35f, .held = 0.5f, .env = kBell}, 0.54f);
}

void cheer(Mix& m) {  // a fanfare over a swelling crowd
  const char* notes[] = {"G4", "C5", "E5", "G5"};
  for (int i = 0; i < 4; ++i) {
    m.add(Tone{.wave = Wave::Square, .freq = hz(notes[i]), .duty = 0.3f, .vibratoHz = i == 3 ? 6.0f : 0.0f,
               .vibratoSemitones = i == 3 ? 0.25f : 0.0f, .lowpassHz = 3000, .volume = 0.35f,
               .held = i == 3 ? 0.7f : 0.09f, .env = kHeld},
          0.11f * i);
  }
  // Each band has its own seed, centre and wobble rate (3 to 6 Hz), so the four do not move as
  // one. They start 0.05 s apart and are held 1.1 s, past the end of the fanfare's last note at
  // 0.33 + 0.7 = 1.03 s.
  for (uint32_t v = 0; v < 4; ++v) {  // crowd: wobbling noise bands
    m.add(Tone{.wave = Wave::Noise, .freq = 2500.0f + 900.0f * v, .vibratoHz = 3.0f + v, .vibratoSemitones = 5,
               .lowpassHz = 2200, .volume = 0.22f, .held = 1.1f, .env = kSwell, .seed = 11 + v},
          0.05f * v);
  }
  for (float at : {0.35f, 0.6f}) {  // whistles from the stands
    m.add(Tone{.wave = Wave::Sine, .freq = 1900, .glide = 1.35f, .vibratoHz = 9, .vibratoSemitones = 0.4f,
               .volume = 0.18f, .held = 0.25f, .env = kHeld},
          at);
  }
}

void choSpeed(Mix& m) {  // super speed: a rising whoosh
  // Both layers are held equally long and rise together: noise for the air, and a saw with the
  // steeper glide for the engine-like tone beneath.
  m.add(Tone{.wave = Wave::Noise, .freq = 1500, .glide = 5, .lowpassHz = 6000, .volume = 0.6f, .held = 0.4f,
             .env = {0.12f, 0.1f, 0.9f, 0.3f}});
  m.add(Tone{.wave = Wave::Saw, .freq = 180, .glide = 8, .lowpassHz = 3000, .volume = 0.3f, .held = 0.4f,
             .env = {0.05f, 0.1f, 0.8f, 0.25f}});
}

void coin(Mix& m) {  // the classic two-step coin chime
  m.add(Tone{.wave = Wave::Square, .freq = hz("B5"), .volume = 0.4f, .held = 0.06f, .env = kHeld});
  // Starts 0.005 s after the first note is let go, while that one is still in its 0.08 s release,
  // so no gap is heard between the two steps.
  m.add(Tone{.wave = Wave::Square, .freq = hz("E6"), .volume = 0.4f, .held = 0.25f, .env = {0.002f, 0.2f, 0.3f, 0.12f}},
        0.065f);
}

void dog(Mix& m) {  // two barks: a falling growl with a breathy edge
  // A bark is held 0.09 s and released in 0.05 s, which leaves about 0.1 s of silence before the
  // second one at 0.24 s.
  for (float at : {0.0f, 0.24f}) {
    m.add(Tone{.wave = Wave::Saw, .freq = 430, .glide = 0.55f, .lowpassHz = 1500, .volume = 0.65f, .held = 0.09f,
               .env = {0.004f, 0.03f, 0.7f, 0.05f}},
          at);
    // Half of 430 Hz: an octave below the main voice, to give the bark some body.
    m.add(Tone{.wave = Wave::Square, .freq = 215, .glide = 0.6f, .duty = 0.3f, .lowpassHz = 900, .volume = 0.3f,
               .held = 0.08f, .env = {0.004f, 0.03f, 0.7f, 0.05f}},
          at);
    m.add(Tone{.wave = Wave::Noise, .freq = 3000, .lowpassHz = 1300, .volume = 0.3f, .held = 0.05f, .env = kHit}, at);
  }
}

void fail(Mix& m) {  // the sad trombone: three steps down and a long wobbling last one
  const char* notes[] = {"G4", "F#4", "F4", "E4"};
  // The notes fall by semitones, 0.3 s apart. The first three last 0.24 s plus a 0.12 s release,
  // so each runs slightly into the next, as on a slide.
  for (int i = 0; i < 4; ++i) {
    const bool last = i == 3;
    m.add(Tone{.wave = Wave::Saw, .freq = hz(notes[i]), .glide = last ? 0.97f : 0.99f, .vibratoHz = last ? 5.0f : 0.0f,
               .vibratoSemitones = last ? 0.45f : 0.0f, .lowpassHz = 1100, .volume = 0.6f,
               .held = last ? 0.85f : 0.24f, .env = {0.03f, 0.1f, 0.8f, 0.12f}},
          0.3f * i);
  }
}

void fever(Mix& m) {  // gold fever: a sparkling two-octave run and a trill at the top
  const char* run[] = {"C5", "E5", "G5", "C6", "E6", "G6", "C7"};
  for (int i = 0; i < 7; ++i)
    m.add(Tone{.wave = Wave::Square, .freq = hz(run[i]), .duty = 0.25f, .volume = 0.35f, .held = 0.04f, .env = kHeld},
          0.045f * i);
  // The run's last note starts at 0.27 s, so the trill at 0.32 s follows almost in step. Even
  // turns give C7, which takes up the note the run ended on.
  for (int i = 0; i < 6; ++i)
    m.add(Tone{.wave = Wave::Square, .freq = hz(i % 2 ? "G6" : "C7"), .duty = 0.25f, .volume = 0.3f, .held = 0.035f,
               .env = kHeld},
          0.32f + 0.05f * i);
  m.add(Tone{.wave = Wave::Noise, .freq = 9000, .volume = 0.08f, .held = 0.6f, .env = kSwell});
}

void find(Mix& m) {  // found someone: two sonar pings, the second higher
  m.add(Tone{.wave = Wave::Sine, .freq = 1320, .volume = 0.7f, .held = 0.5f, .env = {0.003f, 0.5f, 0.0f, 0.05f}});
  // 1760 is 4/3 of 1320, a fourth higher. The first ping is held for 0.5 s and is still fading
  // when this one starts.
  m.add(Tone{.wave = Wave::Sine, .freq = 1760, .volume = 0.7f, .held = 0.6f, .env = {0.003f, 0.6f, 0.0f, 0.05f}},
        0.3f);
  m.add(Tone{.wave = Wave::Triangle, .freq = 660, .volume = 0.2f, .held = 0.3f, .env = kBell}, 0.3f);
}

void gacha(Mix& m) {  // a capsule opens: a bloop upward, a crack and a sparkle
  // The three stages follow one another closely: the bloop is held to 0.08 s, the crack comes at
  // 0.09 s and the sparkle at 0.13 and 0.19 s.
  m.add(Tone{.wave = Wave::Sine, .freq = 300, .glide = 4, .volume = 0.7f, .held = 0.08f, .env = kClick});
  m.add(Tone{.wave = Wave::Noise, .freq = 7000, .lowpassHz = 5000, .volume = 0.35f, .held = 0.015f, .env = kHit},
        0.09f);
  m.add(Tone{.wave = Wave::Triangle, .freq = hz("B6"), .volume = 0.4f, .held = 0.25f, .env = kBell}, 0.13f);
  m.add(Tone{.wave = Wave::Triangle, .freq = hz("E7"), .volume = 0.35f, .held = 0.3f, .env = kBell}, 0.19f);
}

void gangUp(Mix& m) {  // a success: a sweep up into a bright major chord
  m.add(Tone{.wave = Wave::Square, .freq = 330, .glide = 4, .duty = 0.25f, .volume = 0.3f, .held = 0.2f, .env = kHeld});
  // Starts at 0.2 s, just when the sweep's held time ends, so the sweep seems to arrive at the
  // chord.
  for (const char* n : {"C6", "E6", "G6"})
    m.add(Tone{.wave = Wave::Triangle, .freq = hz(n), .volume = 0.4f, .held = 0.35f, .env = {0.003f, 0.3f, 0.4f, 0.3f}},
          0.2f);
  m.add(Tone{.wave = Wave::Square, .freq = hz("C7"), .duty = 0.125f, .volume = 0.1f, .held = 0.3f, .env = kBell}, 0.2f);
}

void gun(Mix& m) {  // the starting pistol: a sharp crack, a boom and a short echo
  // The three noise layers of this shot use different seeds, so crack, boom and echo are not the
  // same noise filtered three ways.
  m.add(Tone{.wave = Wave::Noise, .freq = 12000, .lowpassHz = 6000, .volume = 1.0f, .held = 0.3f,
             .env = {0.0005f, 0.18f, 0.0f, 0.05f}});
  m.add(Tone{.wave = Wave::Noise, .freq = 1500, .lowpassHz = 900, .volume = 0.7f, .held = 0.45f,
             .env = {0.001f, 0.4f, 0.0f, 0.05f}, .seed = 5});
  m.add(Tone{.wave = Wave::Sine, .freq = 120, .glide = 0.4f, .volume = 0.8f, .held = 0.15f, .env = kHit});
  m.add(Tone{.wave = Wave::Noise, .freq = 4000, .lowpassHz = 2000, .volume = 0.2f, .held = 0.2f,
             .env = {0.001f, 0.2f, 0.0f, 0.05f}, .seed = 9},
        0.18f);
}

void logoStart(Mix& m) {  // the start chime: a bright rising arpeggio with an octave echo
  const char* notes[] = {"G5", "C6", "E6", "G6"};
  for (int i = 0; i < 4; ++i) {
    const float held = i == 3 ? 0.5f : 0.12f;
    m.add(Tone{.wave = Wave::Triangle, .freq = hz(notes[i]), .volume = 0.55f, .held = held, .env = kPluck}, 0.08f * i);
    // The echo comes 0.05 s after its note, and the notes are 0.08 s apart, so it falls in the gap
    // before the next one instead of covering it.
    m.add(Tone{.wave = Wave::Sine, .freq = hz(notes[i]) * 2, .volume = 0.15f, .held = held, .env = kBell},
          0.08f * i + 0.05f);
  }
}

void part(Mix& m) {  // a part lands: a clunk and a metal ring
  m.add(Tone{.wave = Wave::Square, .freq = 120, .glide = 0.5f, .lowpassHz = 800, .volume = 0.8f, .held = 0.05f, .env = kHit});
  m.add(Tone{.wave = Wave::Noise, .freq = 3000, .lowpassHz = 2500, .volume = 0.4f, .held = 0.02f, .env = kHit});
  // 3870 is about 1.49 times 2600. A ratio that is not a whole number keeps the two from blending
  // into one musical note and makes the ring sound metallic.
  m.add(Tone{.wave = Wave::Sine, .freq = 2600, .volume = 0.25f, .held = 0.35f, .env = kBell}, 0.03f);
  m.add(Tone{.wave = Wave::Sine, .freq = 3870, .volume = 0.12f, .held = 0.3f, .env = kBell}, 0.03f);
}

void present(Mix& m) {  // "ta-da!": a short pickup and a held chord
  m.add(Tone{.wave = Wave::Square, .freq = hz("C6"), .duty = 0.125f, .volume = 0.35f, .held = 0.07f, .env = kHeld});
  for (const char* n : {"E6", "G6", "C7"})
    m.add(Tone{.wave = Wave::Square, .freq = hz(n), .duty = 0.125f, .vibratoHz = 6, .vibratoSemitones = 0.2f,
               .volume = 0.3f, .held = 0.45f, .env = {0.005f, 0.15f, 0.6f, 0.2f}},
          0.1f);
}

void pvpEnter(Mix& m) {  // entering a duel: a dark brass stab over two tom hits
  // The Eb over C and G makes the chord minor.
  for (const char* n : {"C3", "G3", "C4", "Eb4"})
    m.add(Tone{.wave = Wave::Saw, .freq = hz(n), .lowpassHz = 2000, .volume = 0.3f, .held = 0.5f,
               .env = {0.01f, 0.3f, 0.5f, 0.3f}},
          0.0f);
  m.add(Tone{.wave = Wave::Noise, .freq = 800, .lowpassHz = 400, .volume = 0.6f, .held = 0.4f, .env = {0.001f, 0.4f, 0.0f, 0.05f}});
  for (float at : {0.0f, 0.16f})
    m.add(Tone{.wave = Wave::Triangle, .freq = 150, .glide = 0.6f, .volume = 0.7f, .held = 0.12f, .env = kHit}, at);
}

void screech(Mix& m) {  // tyres: a shrill, fast-wobbling squeal sliding down
  // The two squeals wobble at different rates, 23 and 17 Hz, so they keep drifting against each
  // other instead of merging into one tone.
  m.add(Tone{.wave = Wave::Square, .freq = 2400, .glide = 0.8f, .vibratoHz = 23, .vibratoSemitones = 0.8f,
             .lowpassHz = 4500, .volume = 0.35f, .held = 0.55f, .env = {0.01f, 0.05f, 0.9f, 0.15f}});
  m.add(Tone{.wave = Wave::Saw, .freq = 3100, .glide = 0.75f, .vibratoHz = 17, .vibratoSemitones = 0.6f,
             .lowpassHz = 5000, .volume = 0.2f, .held = 0.55f, .env = {0.01f, 0.05f, 0.9f, 0.15f}});
  m.add(Tone{.wave = Wave::Noise, .freq = 7000, .lowpassHz = 3000, .volume = 0.25f, .held = 0.5f, .env = kHeld});
}

void shake(Mix& m) {  // a rattled box: a run of short noise bursts
  // Strong and weak bursts alternate (0.8, 0.5), and each has its own seed, so the eight do not
  // sound like one sample repeated.
  for (int i = 0; i < 8; ++i)
    m.add(Tone{.wave = Wave::Noise, .freq = 7000, .lowpassHz = 5000, .volume = i % 2 ? 0.5f : 0.8f, .held = 0.02f,
               .env = kHit, .seed = 3u + static_cast<uint32_t>(i)},
          0.07f * i);
}

void taza(Mix& m) {  // typing: irregular key clicks and the carriage bell
  // The gaps are 0.09, 0.06, 0.11, 0.07 and 0.12 s; equal ones would sound like a machine. The
  // bell at 0.56 s follows the last key after 0.11 s.
  for (float at : {0.0f, 0.09f, 0.15f, 0.26f, 0.33f, 0.45f}) {
    m.add(Tone{.wave = Wave::Noise, .freq = 5000, .volume = 0.6f, .held = 0.006f, .env = kClick}, at);
    m.add(Tone{.wave = Wave::Square, .freq = 1800, .volume = 0.15f, .held = 0.004f, .env = kClick}, at);
  }
  m.add(Tone{.wave = Wave::Sine, .freq = hz("C7"), .volume = 0.6f, .held = 0.5f, .env = kBell}, 0.56f);
}

void tractor(Mix& m) {  // a small diesel: low putt-putt pulses over a rumble
  for (int i = 0; i < 16; ++i) {
    const float at = 0.09f * i;
    m.add(Tone{.wave = Wave::Square, .freq = 70, .duty = 0.3f, .lowpassHz = 600, .volume = 0.7f, .held = 0.045f, .env = kHit}, at);
    m.add(Tone{.wave = Wave::Noise, .freq = 900, .lowpassHz = 500, .volume = 0.4f, .held = 0.03f, .env = kHit,
               .seed = 21u + static_cast<uint32_t>(i)},
          at);
  }
  // Held for 1.4 s to lie under all sixteen pulses, the last of which starts at 0.09 × 15 = 1.35
  // s. More pulses need a longer rumble.
  m.add(Tone{.wave = Wave::Saw, .freq = 55, .lowpassHz = 300, .volume = 0.3f, .held = 1.4f, .env = kHeld});
}

void train(Mix& m) {  // the steam whistle chord, then the chugging wheels
  for (const char* n : {"A5", "C#6", "E6"})
    m.add(Tone{.wave = Wave::Triangle, .freq = hz(n), .vibratoHz = 5, .vibratoSemitones = 0.15f, .volume = 0.35f,
               .held = 0.9f, .env = {0.08f, 0.1f, 0.9f, 0.3f}});
  // The wheels start together with the whistle and outlast it: the last chug comes at 1.25 s,
  // while the chord is let go at 0.9 s.
  for (int i = 0; i < 6; ++i)
    m.add(Tone{.wave = Wave::Noise, .freq = 2500, .lowpassHz = 1500, .volume = i % 2 ? 0.35f : 0.55f, .held = 0.06f,
               .env = {0.005f, 0.05f, 0.5f, 0.08f}, .seed = 31u + static_cast<uint32_t>(i)},
          0.25f * i);
}

void wear(Mix& m) {  // putting something on: a swish and a clink
  m.add(Tone{.wave = Wave::Noise, .freq = 2000, .glide = 3, .lowpassHz = 6000, .volume = 0.4f, .held = 0.12f,
             .env = {0.04f, 0.05f, 0.8f, 0.05f}});
  // The clink begins when the swish has been held for its 0.12 s; the higher second note follows
  // 0.03 s later.
  m.add(Tone{.wave = Wave::Triangle, .freq = hz("G6"), .volume = 0.5f, .held = 0.25f, .env = kBell}, 0.12f);
  m.add(Tone{.wave = Wave::Sine, .freq = hz("D7"), .volume = 0.3f, .held = 0.25f, .env = kBell}, 0.15f);
}

void bycycle(Mix& m) {  // a sprint's freewheel: ticking pawls over the chain's whirr, looped
  // Twelve ticks of 0.05 s fill the 0.6 s exactly. The last falls at 0.55 s and the first of the
  // next turn at 0.6 s, so the rhythm runs on across the seam.
  for (int i = 0; i < 12; ++i)
    m.add(Tone{.wave = Wave::Noise, .freq = 6000, .volume = 0.45f, .held = 0.003f, .env = kClick,
               .seed = 41u + static_cast<uint32_t>(i)},
          0.05f * i);
  // 90 Hz fits 54 whole periods in the 0.6 s loop, so the seam is clean.
  m.add(Tone{.wave = Wave::Triangle, .freq = 90, .lowpassHz = 600, .volume = 0.35f, .held = 0.6f,
             .env = {0, 0, 1, 0}});
  // Like the hum, this has no attack or release and full sustain: a fade at either end would be
  // heard as a dip at each turn of the loop.
  m.add(Tone{.wave = Wave::Noise, .freq = 400, .lowpassHz = 300, .volume = 0.2f, .held = 0.6f, .env = {0, 0, 1, 0}});
}
// Seconds in one turn, used as the length of the mix. A new value must still hold a whole number
// of ticks and of hum periods, and the `held` times in bycycle must follow it.
constexpr float kBycycleLoop = 0.6f;

// A recipe adds its voices to a mix that the caller makes and finishes, so it needs no say in
// length or loudness.
struct Effect {
  const char* name;
  void (*recipe)(Mix&);
};

// Names are the keys of sounds_, so two rows with one name would leave only the later recipe.
// "bycycle" has no row, because it needs a mix of fixed length and the loop flag; the constructor
// and effectNames add it by hand.
constexpr Effect kEffects[] = {
    {"ad_jingle", adJingle},
    {"alam", alam},         {"auto", autoRun},       {"bal", bal},
    {"button", button},     {"checkpoint", checkpoint}, {"cheer", cheer},
    {"cho_speed", choSpeed}, {"coin", coin},         {"dog", dog},
    {"fail", fail},         {"fever", fever},        {"find", find},
    {"gacha", gacha},       {"gang_up", gangUp},     {"gun", gun},
    {"logo_start", logoStart}, {"part", part},       {"present", present},
    {"pvp_enter", pvpEnter}, {"screech", screech},   {"shake", shake},
    {"taza", taza},         {"tractor_sound", tractor}, {"train", train},
    {"wear", wear},
};

// ---- music: eighth-note patterns over eight bars, looped

std::string times(std::string_view pattern, int n) {
  // The space after each copy keeps notes apart when results are joined or nested: times("A2 A3",
  // 2) gives "A2 A3 A2 A3 ".
  std::string out;
  for (int i = 0; i < n; ++i) (out += pattern) += ' ';
  return out;
}

// One track of a tune. The instrument leaves its frequency unset, since the notes come from the
// pattern. stepBeats is the length of one pattern step in beats: 0.5 for eighths, 1 for quarters,
// 4 for a whole bar.
struct Line {
  Tone instrument;
  std::string pattern;
  float stepBeats;
  float gate;
  float pan;
};

// The lines of a tune must be equally long for the loop to close. All tunes here have 32 beats: 64
// steps of 0.5, 32 steps of 1 or 8 steps of 4. At 112 beats a minute that is 32 × 60 / 112, about
// 17.1 s.
Pcm song(float bpm, const std::vector<Line>& lines) {
  Sequence s;
  s.bpm = bpm;
  for (const Line& l : lines) s.tracks.push_back({l.instrument, notePattern(l.pattern, l.stepBeats), l.gate, l.pan});
  Mix mix(2, s.seconds());
  mix.add(s, 0);
  return mix.finish(0.7f);
}

// Drum voices; the note only sets the brightness of the noise.
constexpr Tone kKick{.wave = Wave::Triangle, .glide = 0.35f, .volume = 0.8f, .env = kHit};
// Snare and hat have different seeds, so they are not the same noise when they strike together.
// The hat's decay is the shorter, 0.03 s against 0.1 s.
constexpr Tone kSnare{.wave = Wave::Noise, .lowpassHz = 5000, .volume = 0.3f, .env = {0.001f, 0.1f, 0.0f, 0.03f}, .seed = 7};
constexpr Tone kHat{.wave = Wave::Noise, .volume = 0.12f, .env = {0.001f, 0.03f, 0.0f, 0.01f}, .seed = 13};

// Bass and broken chords change together at each bar, C, A minor, F, G, and go round twice in the
// eight bars; a change to one needs the same change in the other. Kick on beats 1 and 3, snare on
// 2 and 4, hat on the eighths between beats.
Pcm madang() {  // the yard: an easy sunny tune in C
  return song(112, {
      {Tone{.wave = Wave::Triangle, .volume = 0.5f, .env = {0.01f, 0.1f, 0.6f, 0.08f}},
       "E5 . G5 E5 C5 - D5 E5  C5 - A4 - . C5 E5 -  F5 - E5 D5 C5 - A4 -  B4 - D5 - G5 - - - "
       "E5 . G5 E5 C6 - B5 A5  G5 - E5 - A5 - G5 -  F5 E5 D5 C5 A4 - C5 -  D5 - B4 - G4 - B4 -",
       0.5f, 0.85f, -0.15f},
      {Tone{.wave = Wave::Square, .duty = 0.25f, .lowpassHz = 900, .volume = 0.4f, .env = kPluck},
       times("C3 G2 C3 G2  A2 E2 A2 E2  F2 C3 F2 C3  G2 D3 G2 B2", 2), 1.0f, 0.7f, 0.0f},
      {Tone{.wave = Wave::Triangle, .volume = 0.18f, .env = kPluck},
       times(times("C4 E4 G4 E4", 2) + times("A3 C4 E4 C4", 2) + times("F3 A3 C4 A3", 2) + times("G3 B3 D4 B3", 2), 2),
       0.5f, 0.6f, 0.35f},
      {kKick, times("A2 . A2 .", 8), 1.0f, 0.12f, 0.0f},
      {kSnare, times(". C7 . C7", 8), 1.0f, 0.05f, 0.1f},
      {kHat, times(". C8", 32), 0.5f, 0.05f, -0.2f},
  });
}

// The bass jumps octaves in eighths: four copies of "A2 A3" are eight steps, one bar. The inner
// times calls therefore set the chord of each bar, and the outer one repeats the four bars.
Pcm speed() {  // the speed challenge: a driving riff in A minor
  return song(150, {
      {Tone{.wave = Wave::Square, .duty = 0.25f, .vibratoHz = 6, .vibratoSemitones = 0.1f, .volume = 0.3f, .env = kHeld},
       "E5 - E5 D5 E5 - A5 -  G5 F5 E5 - C5 - . .  E5 - E5 D5 E5 - G5 -  A5 G5 D5 - B4 - . . "
       "A5 - G5 - E5 - A5 -  F5 - E5 - C5 - A4 -  G4 - C5 - E5 - G5 -  B5 - A5 - G5 - D5 -",
       0.5f, 0.8f, -0.15f},
      {Tone{.wave = Wave::Square, .lowpassHz = 700, .volume = 0.4f, .env = kPluck},
       times(times("A2 A3", 4) + times("F2 F3", 4) + times("C3 C4", 4) + times("G2 G3", 4), 2), 0.5f, 0.6f, 0.0f},
      {kKick, times("A2", 32), 1.0f, 0.15f, 0.0f},
      {kSnare, times(". C7", 16), 1.0f, 0.05f, 0.1f},
      {kHat, times("C8", 64), 0.5f, 0.05f, -0.2f},
  });
}

// Kick and snare are written in eighths here, eight steps to a bar, which puts the kick on beats
// 1, 3 and 4. The last bar stands on A with a C#, which pulls back to the D minor of the first bar
// when the loop restarts.
Pcm power() {  // the power challenge: a heavy, striding march in D minor
  return song(120, {
      {Tone{.wave = Wave::Saw, .lowpassHz = 1800, .volume = 0.32f, .env = {0.03f, 0.15f, 0.7f, 0.1f}},
       "D4 - - - F4 - A4 -  Bb4 - - - A4 - F4 -  G4 - - - E4 - C4 -  D4 - - - - - . . "
       "A4 - - - D5 - A4 -  Bb4 - D5 - F5 - D5 -  G4 - Bb4 - D5 - Bb4 -  C#5 - - - E5 - A4 -",
       0.5f, 0.85f, -0.1f},
      {Tone{.wave = Wave::Square, .duty = 0.3f, .lowpassHz = 700, .volume = 0.45f, .env = kPluck},
       "D2 - - D2 D3 - D2 -  Bb1 - - Bb1 Bb2 - Bb1 -  C2 - - C2 C3 - C2 -  D2 - - D2 D3 - D2 - "
       "D2 - - D2 D3 - D2 -  Bb1 - - Bb1 Bb2 - Bb1 -  G1 - - G1 G2 - G1 -  A1 - - A1 A2 - A1 -",
       0.5f, 0.7f, 0.0f},
      {kKick, times("A2 . . . A2 . A2 .", 8), 0.5f, 0.3f, 0.0f},
      {kSnare, times(". . C7 . . . C7 .", 8), 0.5f, 0.1f, 0.1f},
      {kHat, times("C8", 32), 1.0f, 0.03f, -0.2f},
  });
}

// The gallop is in the bass: note, rest, note, fifth, twice in each bar. The roots go G, D, E, C
// and are repeated for the second half.
Pcm race() {  // the races: a fast, galloping tune in G
  return song(160, {
      {Tone{.wave = Wave::Square, .volume = 0.26f, .env = kHeld},
       "D5 G5 B5 G5 D5 G5 B5 G5  A5 F#5 D5 F#5 A5 - - .  G5 E5 B4 E5 G5 - B5 -  C6 B5 A5 G5 E5 - - . "
       "B5 - A5 - G5 - D5 -  F#5 - E5 - D5 - A4 -  B4 - E5 - G5 - B5 -  A5 - G5 - F#5 - D5 -",
       0.5f, 0.75f, -0.15f},
      {Tone{.wave = Wave::Square, .duty = 0.25f, .lowpassHz = 800, .volume = 0.4f, .env = kPluck},
       times(times("G2 . G2 D3", 2) + times("D2 . D2 A2", 2) + times("E2 . E2 B2", 2) + times("C3 . C3 G2", 2), 2), 0.5f,
       0.6f, 0.0f},
      {kKick, times("A2", 32), 1.0f, 0.15f, 0.0f},
      {kSnare, times(". C7", 16), 1.0f, 0.05f, 0.1f},
      {kHat, times("C8", 64), 0.5f, 0.05f, -0.2f},
  });
}

// The kick falls on eighths 1, 4 and 7, a 3 + 3 + 2 grouping that pushes against the even snare.
// The long saw notes fit the bass roots E, C, D, B: G belongs to the first two chords and F# to
// the other two.
Pcm pvp() {  // the duel: a tense chase in E minor
  return song(140, {
      {Tone{.wave = Wave::Square, .duty = 0.25f, .vibratoHz = 5, .vibratoSemitones = 0.15f, .volume = 0.3f, .env = kHeld},
       "E5 - B4 - E5 - F#5 G5  E5 - - - C5 - D5 E5  F#5 - D5 - A4 - D5 F#5  D#5 - - - B4 - - . "
       "G5 - F#5 - E5 - B4 -  C5 - E5 - G5 - E5 -  F#5 - A5 - D5 - F#5 -  B5 - A5 - G5 - F#5 D#5",
       0.5f, 0.8f, -0.15f},
      {Tone{.wave = Wave::Square, .lowpassHz = 600, .volume = 0.4f, .env = kPluck},
       times(times("E2 E2 E3 E2", 2) + times("C2 C2 C3 C2", 2) + times("D2 D2 D3 D2", 2) + times("B1 B1 B2 B1", 2), 2),
       0.5f, 0.5f, 0.0f},
      {Tone{.wave = Wave::Saw, .lowpassHz = 1200, .volume = 0.12f, .env = kSwell},
       times("G4 - - - - - - -  G4 - - - - - - -  F#4 - - - - - - -  F#4 - - - - - - -", 2), 0.5f, 0.95f, 0.4f},
      {kKick, times("A2 . . A2 . . A2 .", 8), 0.5f, 0.3f, 0.0f},
      {kSnare, times(". C7", 16), 1.0f, 0.05f, 0.1f},
      {kHat, times("C8", 64), 0.5f, 0.05f, -0.2f},
  });
}

// The three triangle lines make up one chord per bar, read downwards through the patterns: G B D,
// E G B, C E G, D F# A. They must keep changing together; separate lines let each chord note have
// its own pan.
Pcm logo() {  // the start screen: a gentle bell tune over soft chords
  constexpr Envelope kPad{0.3f, 0.3f, 0.8f, 0.5f};
  return song(92, {
      {Tone{.wave = Wave::Sine, .volume = 0.45f, .env = {0.003f, 0.6f, 0.15f, 0.3f}},
       "B5 - D6 - G5 - - -  B5 - A5 - G5 - E5 -  E5 - G5 - C6 - B5 -  A5 - - - D5 - - - "
       "B5 - D6 - G6 - - -  E6 - D6 - B5 - G5 -  A5 - C6 - B5 - A5 -  G5 - - - F#5 - - -",
       0.5f, 0.9f, -0.1f},
      {Tone{.wave = Wave::Triangle, .volume = 0.15f, .env = kPad}, times("G3 E3 C3 D3", 2), 4.0f, 0.9f, -0.3f},
      {Tone{.wave = Wave::Triangle, .volume = 0.15f, .env = kPad}, times("B3 G3 E3 F#3", 2), 4.0f, 0.9f, 0.3f},
      {Tone{.wave = Wave::Triangle, .volume = 0.15f, .env = kPad}, times("D4 B3 G3 A3", 2), 4.0f, 0.9f, 0.0f},
  });
}

// A music recipe returns finished samples, unlike an effect's, because song itself sets the length
// of the mix and finishes it.
struct Music {
  const char* name;
  Pcm (*recipe)();
};

constexpr Music kMusic[] = {
    {"bgm_logo", logo}, {"bgm_madang", madang}, {"bgm_speed", speed},
    {"bgm_power", power}, {"bgm_race", race},   {"bgm_pvp", pvp},
};

}  // namespace

SoundRecipes::SoundRecipes() {
  for (const Effect& e : kEffects) {
    // Copies the function pointer into the closure, which keeps no reference to the loop variable
    // and can run much later, or on another thread.
    sounds_[e.name].make = [recipe = e.recipe] {
      Mix mix;
      recipe(mix);
      return mix.finish(0.8f);
    };
  }
  Sound& loop = sounds_["bycycle"];
  loop.loop = true;
  loop.make = [] {
    // One channel and a fixed length, so the sound ends exactly where the loop has to start again.
    Mix whirr(1, kBycycleLoop);
    bycycle(whirr);
    return whirr.finish(0.8f);
  };
  for (const Music& m : kMusic) {
    Sound& s = sounds_[m.name];
    s.music = s.loop = true;
    s.make = m.recipe;
  }
}

// Returns nullptr for an unknown name. At normal pitch the pointer leads to the kept sound; at any
// other pitch it leads to pitched_, which the next pitched call overwrites, so the caller must be
// done with the samples by then. Nothing here is locked: call these methods from one thread.
const Pcm* SoundRecipes::renderSound(const std::string& name, float pitch) {
  const auto it = sounds_.find(name);
  if (it == sounds_.end()) return nullptr;
  Sound& s = it->second;
  // get() waits if the background thread is still at work. It also leaves the future invalid, so
  // the result is taken just once and lives in `own` from then on.
  if (!s.own) s.own = s.preparing.valid() ? s.preparing.get() : s.make();
  // Pitches are compared by step, not as floats, so a value that lands in the step of 1.0 uses the
  // kept sound without resampling.
  const int step = pitchStep(pitch);
  if (step == pitchStep(1.0f)) return &*s.own;
  pitched_ = resample(*s.own, pitchOfStep(step), s.loop);
  return &pitched_;
}

void SoundRecipes::prepare(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const auto it = sounds_.find(name);
    // Skips sounds that are made or under way. Replacing a running future from std::async would
    // block here until its thread had finished.
    if (it == sounds_.end() || it->second.own || it->second.preparing.valid()) continue;
    // The async policy is needed: a deferred task would start only at get(), and isReady, which
    // polls, would never see it ready. std::async copies `make`, so the thread does not touch
    // sounds_.
    it->second.preparing = std::async(std::launch::async, it->second.make);
  }
}

bool SoundRecipes::isMusic(const std::string& name) const {
  const auto it = sounds_.find(name);
  return it != sounds_.end() && it->second.music;
}

// True means that no background work is pending, not that samples exist: a name that is unknown or
// was not prepared also gives true, and renderSound then makes a known sound on the spot.
bool SoundRecipes::isReady(const std::string& name) const {
  const auto it = sounds_.find(name);
  if (it == sounds_.end() || !it->second.preparing.valid()) return true;
  // A wait of zero seconds only asks for the state and returns at once.
  return it->second.preparing.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// True for all music and for "bycycle"; an unknown name gives false.
bool SoundRecipes::isLoop(const std::string& name) const {
  const auto it = sounds_.find(name);
  return it != sounds_.end() && it->second.loop;
}

// Built at the first call and kept for the rest of the program, so the reference stays valid. The
// order is that of the table, with "bycycle" last.
const std::vector<std::string>& SoundRecipes::effectNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Effect& e : kEffects) out.emplace_back(e.name);
    out.emplace_back("bycycle");
    return out;
  }();
  return names;
}

const std::vector<std::string>& SoundRecipes::musicNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Music& m : kMusic) out.emplace_back(m.name);
    return out;
  }();
  return names;
}

}  // namespace zb
