// The catalogue of the game's sounds: the timbres, one effect per sound number and the music,
// each written as notes and noise for the synthesiser.

#include "scenes/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "scenes/scenes_messages.h"

namespace content {

using namespace synth;

namespace {

// ---------------------------------------------------------------------------------------------
// Timbres

const std::vector<Partial> kPureTone = {{1.0f, 1.0f, 1.0f}};
// Bell: slightly inharmonic upper partials that die away faster than the fundamental.
const std::vector<Partial> kBell = {
    {1.0f, 1.0f, 1.0f}, {2.0f, 0.45f, 1.6f}, {3.01f, 0.22f, 2.4f}, {4.17f, 0.12f, 3.5f}};
// Marimba / pluck: a fundamental and a bright, very short fourth partial.
const std::vector<Partial> kPluck = {
    {1.0f, 1.0f, 1.0f}, {4.0f, 0.25f, 6.0f}, {10.0f, 0.06f, 12.0f}};
// Soft brass for the fanfare: the odd and even harmonics of a gently filtered saw.
const std::vector<Partial> kBrass = {{1.0f, 1.0f, 1.0f},
                                     {2.0f, 0.55f, 1.2f},
                                     {3.0f, 0.32f, 1.4f},
                                     {4.0f, 0.18f, 1.6f},
                                     {5.0f, 0.10f, 1.8f}};
// Flute-like lead of the music.
const std::vector<Partial> kFlute = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.16f, 1.0f}, {3.0f, 0.06f, 1.0f}};
// Warm pad and round bass of the music.
const std::vector<Partial> kPad = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.22f, 1.0f}, {3.0f, 0.07f, 1.0f}};
const std::vector<Partial> kBass = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.55f, 1.3f}, {3.0f, 0.22f, 1.6f}};

// ---------------------------------------------------------------------------------------------
// The effects, one per sound number

// 1: a soft bristle swish, two strokes back and forth; brushing restarts it once per movement.
SynthClip brushStroke() {
  Mix mix(1.1, false);
  Noise noise(0x1B2C3D4Eu);
  BandPass band(0.9f);
  OnePole body(900.0f);
  const int n = mix.size();
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    // Two strokes: 0.0-0.5 s and 0.55-1.05 s, each a smooth bump.
    const float stroke =
        t < 0.5f ? t / 0.5f : (t > 0.55f && t < 1.05f ? (t - 0.55f) / 0.5f : -1.0f);
    float env = 0.0f;
    if (stroke >= 0.0f) {
      const float bump = static_cast<float>(std::sin(kPi * stroke));
      env = bump * bump * (t < 0.5f ? 1.0f : 0.8f);
    }
    const float centre = 2200.0f + 1800.0f * (t < 0.5f ? stroke : 1.0f - std::max(stroke, 0.0f));
    const float x = noise.next();
    // Bristles: a band of hiss, with a little grain from sparse crackles.
    const float grain = (noise.next() > 0.985f) ? 0.6f : 0.0f;
    mix.add(i, env * (band.process(x, centre) * 0.9f + body.lowPass(x) * 0.35f + grain * 0.08f));
  }
  return finish(mix, 0.32f);
}

// 2: the finger scene's intro cue, a bright rising arpeggio over a soft swell.
SynthClip introCue() {
  Mix mix(1.4, false);
  const int arpeggio[] = {72, 76, 79, 84, 88};
  for (int k = 0; k < 5; ++k) {
    mix.addNote({.start = 0.02 + 0.085 * k,
                 .hold = 0.9 - 0.07 * k,
                 .hz = midiToHz(arpeggio[k]),
                 .level = 0.5f,
                 .attack = 0.003f,
                 .decay = 0.35f,
                 .release = 0.25f},
                kBell);
  }
  for (int midi : {60, 64, 67}) {
    mix.addNote({.start = 0.0,
                 .hold = 0.8,
                 .hz = midiToHz(midi),
                 .level = 0.13f,
                 .attack = 0.35f,
                 .release = 0.5f},
                kPad);
  }
  mix.addNoise(0.3, 1.0, 0.05f, 0.3f, 0.3f, 6000.0f, 0.0f, 0x2468ACE1u);
  return finish(mix, 0.6f);
}

// 3: button press, a short wooden "tock".
SynthClip click() {
  Mix mix(0.09, false);
  mix.addNote({.start = 0.0,
               .hold = 0.07,
               .hz = 1650.0f,
               .glideToHz = 1400.0f,
               .level = 1.0f,
               .attack = 0.0008f,
               .decay = 0.012f,
               .release = 0.015f},
              {{1.0f, 1.0f, 1.0f}, {2.02f, 0.3f, 2.0f}});
  mix.addNote({.start = 0.0,
               .hold = 0.05,
               .hz = 420.0f,
               .level = 0.5f,
               .attack = 0.0008f,
               .decay = 0.015f,
               .release = 0.01f},
              kPureTone);
  mix.addNoise(0.0, 0.01, 0.5f, 0.0003f, 0.002f, 2000.0f, 9000.0f, 0x13579BDFu);
  return finish(mix, 0.55f);
}

// 4: the main menu's Play, a short brass fanfare ending on a held major chord.
SynthClip playFanfare() {
  Mix mix(1.5, false);
  const int pickup[] = {67, 72, 76};
  for (int k = 0; k < 3; ++k) {
    mix.addNote({.start = 0.12 * k,
                 .hold = 0.1,
                 .hz = midiToHz(pickup[k]),
                 .level = 0.55f,
                 .attack = 0.012f,
                 .decay = 0.4f,
                 .release = 0.04f},
                kBrass);
  }
  for (int midi : {72, 76, 79, 84}) {
    mix.addNote({.start = 0.36,
                 .hold = 0.75,
                 .hz = midiToHz(midi),
                 .level = 0.4f,
                 .attack = 0.02f,
                 .decay = 0.9f,
                 .release = 0.3f,
                 .vibratoDepth = 0.004f,
                 .vibratoHz = 5.5f},
                kBrass);
  }
  // A sparkle on top of the chord.
  mix.addNote({.start = 0.36,
               .hold = 0.6,
               .hz = midiToHz(96),
               .level = 0.12f,
               .attack = 0.002f,
               .decay = 0.25f,
               .release = 0.3f},
              kBell);
  return finish(mix, 0.7f);
}

// 6: tool switch and carousel arrow, an airy upward whoosh with a soft blip.
SynthClip switchWhoosh() {
  Mix mix(0.32, false);
  Noise noise(0x0BADF00Du);
  BandPass band(0.6f);
  const int n = mix.size();
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    const float env = static_cast<float>(std::sin(kPi * t));
    mix.add(i, 0.5f * env * env * band.process(noise.next(), 700.0f + 3800.0f * t));
  }
  mix.addNote({.start = 0.05,
               .hold = 0.14,
               .hz = 620.0f,
               .glideToHz = 1240.0f,
               .level = 0.45f,
               .attack = 0.01f,
               .decay = 0.12f,
               .release = 0.06f},
              {{1.0f, 1.0f, 1.0f}, {2.0f, 0.2f, 1.5f}});
  return finish(mix, 0.5f);
}

// 7: completion, a sparkling bell arpeggio and chord with a few glints on top.
SynthClip completionChime() {
  Mix mix(1.9, false);
  const int arpeggio[] = {76, 79, 84};
  for (int k = 0; k < 3; ++k) {
    mix.addNote({.start = 0.1 * k,
                 .hold = 0.5,
                 .hz = midiToHz(arpeggio[k]),
                 .level = 0.45f,
                 .attack = 0.002f,
                 .decay = 0.45f,
                 .release = 0.3f},
                kBell);
  }
  for (int midi : {72, 76, 79, 88}) {
    mix.addNote({.start = 0.32,
                 .hold = 1.1,
                 .hz = midiToHz(midi),
                 .level = 0.3f,
                 .attack = 0.003f,
                 .decay = 0.7f,
                 .release = 0.4f},
                kBell);
  }
  // Glints: short, high pings at fixed, irregular times.
  const double glintTimes[] = {0.36, 0.47, 0.55, 0.68, 0.79, 0.93, 1.08};
  const int glintNotes[] = {100, 96, 103, 98, 105, 100, 103};
  for (int k = 0; k < 7; ++k) {
    mix.addNote({.start = glintTimes[k],
                 .hold = 0.1,
                 .hz = midiToHz(glintNotes[k]),
                 .level = 0.1f - 0.008f * k,
                 .attack = 0.001f,
                 .decay = 0.06f,
                 .release = 0.08f},
                kPureTone);
  }
  return finish(mix, 0.65f);
}

// 8: leaving the hand overview, a friendly falling two-note "bye".
SynthClip leave() {
  Mix mix(0.65, false);
  mix.addNote({.start = 0.0,
               .hold = 0.16,
               .hz = midiToHz(79),
               .glideToHz = midiToHz(78),
               .level = 0.6f,
               .attack = 0.004f,
               .decay = 0.25f,
               .release = 0.05f},
              kPluck);
  mix.addNote({.start = 0.17,
               .hold = 0.3,
               .hz = midiToHz(72),
               .glideToHz = midiToHz(71),
               .level = 0.6f,
               .attack = 0.004f,
               .decay = 0.3f,
               .release = 0.15f},
              kPluck);
  return finish(mix, 0.55f);
}

// 9: tap, a small bubble pop.
SynthClip tap() {
  Mix mix(0.12, false);
  mix.addNote({.start = 0.0,
               .hold = 0.09,
               .hz = 520.0f,
               .glideToHz = 1150.0f,
               .level = 1.0f,
               .attack = 0.002f,
               .decay = 0.03f,
               .release = 0.02f},
              {{1.0f, 1.0f, 1.0f}, {2.0f, 0.12f, 2.0f}});
  return finish(mix, 0.5f);
}

// 10: a tool picked up, a quick two-step rise.
SynthClip pickUp() {
  Mix mix(0.24, false);
  mix.addNote({.start = 0.0,
               .hold = 0.06,
               .hz = midiToHz(81),
               .level = 0.5f,
               .attack = 0.004f,
               .decay = 0.08f,
               .release = 0.02f},
              kPluck);
  mix.addNote({.start = 0.06,
               .hold = 0.12,
               .hz = midiToHz(88),
               .level = 0.5f,
               .attack = 0.004f,
               .decay = 0.08f,
               .release = 0.05f},
              kPluck);
  mix.addNoise(0.0, 0.02, 0.15f, 0.001f, 0.006f, 1500.0f, 6000.0f, 0x51ED270Bu);
  return finish(mix, 0.5f);
}

// 11: a nail piece clipped: the blades touch, then close with a crisp metallic snip.
SynthClip snip() {
  Mix mix(0.22, false);
  const double clicks[] = {0.0, 0.065};
  const float levels[] = {0.45f, 1.0f};
  for (int k = 0; k < 2; ++k) {
    mix.addNoise(clicks[k], 0.04, levels[k], 0.0004f, 0.006f, 4500.0f, 0.0f, 0x7F4A7C15u + k);
    mix.addNote({.start = clicks[k],
                 .hold = 0.08,
                 .hz = 3150.0f,
                 .level = 0.35f * levels[k],
                 .attack = 0.0005f,
                 .decay = 0.022f,
                 .release = 0.02f},
                {{1.0f, 1.0f, 1.0f}, {1.49f, 0.7f, 1.3f}, {2.03f, 0.45f, 1.8f}});
  }
  return finish(mix, 0.6f);
}

// 12: the camera shutter, "ka-chick" with a low thump.
SynthClip shutter() {
  Mix mix(0.34, false);
  mix.addNoise(0.0, 0.06, 0.9f, 0.0005f, 0.012f, 600.0f, 7000.0f, 0x6A09E667u);
  mix.addNote({.start = 0.0,
               .hold = 0.05,
               .hz = 160.0f,
               .glideToHz = 90.0f,
               .level = 0.6f,
               .attack = 0.001f,
               .decay = 0.03f,
               .release = 0.02f},
              kPureTone);
  mix.addNoise(0.11, 0.08, 1.0f, 0.0005f, 0.009f, 2500.0f, 0.0f, 0xBB67AE85u);
  mix.addNote({.start = 0.11,
               .hold = 0.05,
               .hz = 2300.0f,
               .level = 0.25f,
               .attack = 0.0005f,
               .decay = 0.015f,
               .release = 0.02f},
              {{1.0f, 1.0f, 1.0f}, {1.73f, 0.6f, 1.5f}});
  return finish(mix, 0.65f);
}

// ---------------------------------------------------------------------------------------------
// The music: 16 bars in C major at 120 beats per minute, two 8-bar sections over a pop
// progression, with pad, bass, marimba arpeggio, a flute melody with echoes and light drums.

constexpr double kBeat = 0.5;  // seconds
constexpr double kEighth = kBeat / 2.0;
constexpr double kBar = 4.0 * kBeat;
constexpr int kBars = 16;

struct Chord {
  int bass;        // MIDI note of the bass root
  int voicing[3];  // MIDI notes of the pad, around middle C
};

constexpr Chord kC{48, {60, 64, 67}};
constexpr Chord kG{43, {59, 62, 67}};
constexpr Chord kAm{45, {60, 64, 69}};
constexpr Chord kF{41, {60, 65, 69}};
constexpr Chord kEm{40, {59, 64, 67}};

constexpr Chord kProgression[kBars] = {kC, kG, kAm, kF,  kC, kG, kF, kG,
                                       kF, kG, kEm, kAm, kF, kG, kC, kG};

// The melody: (MIDI note, length in eighths) per bar, 0 = rest; each bar adds up to 8 eighths.
struct MelodyNote {
  int midi;
  int eighths;
};

const std::vector<std::vector<MelodyNote>> kMelody = {
    {{64, 2}, {67, 2}, {72, 3}, {71, 1}},           // C
    {{74, 2}, {71, 2}, {67, 4}},                    // G
    {{69, 2}, {72, 2}, {76, 2}, {74, 1}, {72, 1}},  // Am
    {{72, 3}, {69, 1}, {65, 4}},                    // F
    {{64, 2}, {67, 2}, {72, 2}, {76, 2}},           // C
    {{74, 3}, {72, 1}, {71, 2}, {67, 2}},           // G
    {{69, 2}, {72, 2}, {71, 1}, {69, 1}, {67, 2}},  // F
    {{67, 6}, {0, 2}},                              // G
    {{69, 4}, {67, 2}, {65, 2}},                    // F
    {{71, 4}, {69, 2}, {67, 2}},                    // G
    {{67, 4}, {64, 4}},                             // Em
    {{69, 2}, {71, 2}, {72, 4}},                    // Am
    {{69, 2}, {72, 2}, {77, 2}, {76, 2}},           // F
    {{74, 4}, {71, 2}, {67, 2}},                    // G
    {{72, 2}, {76, 2}, {79, 2}, {76, 2}},           // C
    {{71, 2}, {67, 2}, {0, 2}, {62, 2}},            // G, leading back to the first E
};

void addMelody(Mix& mix, double delay, float level) {
  for (int bar = 0; bar < kBars; ++bar) {
    double t = bar * kBar + delay;
    for (const MelodyNote& note : kMelody[static_cast<size_t>(bar)]) {
      const double length = note.eighths * kEighth;
      if (note.midi > 0) {
        mix.addNote({.start = t,
                     .hold = length - 0.04,
                     .hz = midiToHz(note.midi),
                     .level = level,
                     .attack = 0.03f,
                     .decay = 1.6f,
                     .release = 0.12f,
                     .vibratoDepth = 0.003f,
                     .vibratoHz = 5.2f},
                    kFlute);
      }
      t += length;
    }
  }
}

void addHarmony(Mix& mix) {
  const int arpPattern[8] = {0, 2, 1, 2, 3, 2, 1, 2};  // index 3 is the lowest note an octave up
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kProgression[bar];
    const double t0 = bar * kBar;
    // A slow vibrato gives the pad the movement of a chorus at the cost of one oscillator.
    for (int midi : chord.voicing) {
      mix.addNote({.start = t0,
                   .hold = kBar - 0.05,
                   .hz = midiToHz(midi),
                   .level = 0.09f,
                   .attack = 0.25f,
                   .release = 0.45f,
                   .vibratoDepth = 0.0025f,
                   .vibratoHz = 0.9f},
                  kPad);
    }
    // Bass: root on beats 1 and 3, a fifth as a pickup on the last eighth.
    for (int beat : {0, 2}) {
      mix.addNote({.start = t0 + beat * kBeat,
                   .hold = kBeat * 0.9,
                   .hz = midiToHz(chord.bass),
                   .level = 0.2f,
                   .attack = 0.008f,
                   .decay = 0.5f,
                   .release = 0.08f},
                  kBass);
    }
    mix.addNote({.start = t0 + 7 * kEighth,
                 .hold = kEighth * 0.8,
                 .hz = midiToHz(chord.bass + 7),
                 .level = 0.12f,
                 .attack = 0.008f,
                 .decay = 0.3f,
                 .release = 0.05f},
                kBass);
    // Marimba arpeggio: quarters in the first section, eighths in the second.
    const int step = bar < 8 ? 2 : 1;
    for (int e = 0; e < 8; e += step) {
      const int idx = arpPattern[e];
      const int midi = (idx == 3 ? chord.voicing[0] + 12 : chord.voicing[idx]) + 12;
      mix.addNote({.start = t0 + e * kEighth,
                   .hold = 0.2,
                   .hz = midiToHz(midi),
                   .level = 0.06f,
                   .attack = 0.003f,
                   .decay = 0.16f,
                   .release = 0.1f},
                  kPluck);
    }
  }
}

void addDrums(Mix& mix) {
  for (int bar = 0; bar < kBars; ++bar) {
    const double t0 = bar * kBar;
    for (int beat : {0, 2}) {
      mix.addNote({.start = t0 + beat * kBeat,
                   .hold = 0.12,
                   .hz = 115.0f,
                   .glideToHz = 48.0f,
                   .level = 0.35f,
                   .attack = 0.002f,
                   .decay = 0.09f,
                   .release = 0.05f},
                  kPureTone);
    }
    for (int beat : {1, 3}) {
      mix.addNoise(t0 + beat * kBeat, 0.12, 0.09f, 0.001f, 0.035f, 1400.0f, 6000.0f,
                   0xC0FFEE00u + static_cast<uint32_t>((bar * 2 + beat) % 4));
    }
    for (int e = 0; e < 8; ++e) {
      mix.addNoise(t0 + e * kEighth, 0.06, e % 2 == 1 ? 0.05f : 0.03f, 0.002f, 0.014f, 6500.0f,
                   0.0f, 0x5EED0000u + static_cast<uint32_t>((bar * 8 + e) % 6));
    }
  }
}

}  // namespace

SynthClip synthesizeSound(int number) {
  switch (number) {
    case 1:
      return brushStroke();
    case 2:
      return introCue();
    case 3:
      return click();
    case 4:
      return playFanfare();
    case 6:
      return switchWhoosh();
    case 7:
      return completionChime();
    case 8:
      return leave();
    case 9:
      return tap();
    case 10:
      return pickUp();
    case 11:
      return snip();
    case 12:
      return shutter();
    default:
      eng::Log::warning(msg::NoSynthesisedSound, {number});
      return SynthClip{};
  }
}

SynthClip synthesizeMusic() {
  Mix mix(kBars * kBar, true);
  addHarmony(mix);
  addMelody(mix, 0.0, 0.2f);
  // Echoes of the melody, three and six eighths later, give it space without a reverb.
  addMelody(mix, 3 * kEighth, 0.05f);
  addMelody(mix, 6 * kEighth, 0.018f);
  addDrums(mix);
  return finish(mix, 0.6f);
}

}  // namespace content
