#pragma once
// The synthesiser the game's sounds are made with: oscillators, noise and filters, notes and
// noise bursts mixed into a clip, and the finishing step that turns the mix into 16-bit PCM.
// Everything is deterministic: the same calls always give the same samples.

#include <array>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace content {

// One mono clip of signed 16-bit samples.
struct SynthClip {
  int sampleRate = 44100;
  std::vector<int16_t> samples;  // mono
};

namespace synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// Deterministic white noise in [-1, 1) (xorshift32 with a fixed seed per sound).
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) * (1.0f / 8388608.0f) - 1.0f;
  }

 private:
  uint32_t state_;
};

// One-pole low-pass; high-pass is the input minus the low-pass.
class OnePole {
 public:
  explicit OnePole(float cutoffHz);
  float lowPass(float x) { return z_ += a_ * (x - z_); }
  float highPass(float x) { return x - lowPass(x); }

 private:
  float a_;
  float z_ = 0.0f;
};

// State-variable band-pass whose centre may move every sample (for swishes and whooshes).
class BandPass {
 public:
  explicit BandPass(float damping) : damping_(damping) {}
  float process(float x, float centreHz);

 private:
  float damping_;
  float low_ = 0.0f;
  float band_ = 0.0f;
};

float midiToHz(int midi);
int toSamples(double seconds);

// One partial of a timbre: frequency ratio, level, and how much faster than the note it decays.
struct Partial {
  float ratio = 1.0f;
  float level = 1.0f;
  float decayScale = 1.0f;
};

// A pitched note: attack ramp, optional exponential decay, optional glide and vibrato, then a
// linear release after `hold` seconds.
struct Note {
  double start = 0.0;  // seconds
  double hold = 0.1;   // seconds from the start to the beginning of the release
  float hz = 440.0f;
  float glideToHz = 0.0f;  // 0: no glide; otherwise an exponential glide over `hold`
  float level = 1.0f;
  float attack = 0.004f;      // seconds
  float decay = 0.0f;         // time constant in seconds; 0: sustained
  float release = 0.03f;      // seconds
  float vibratoDepth = 0.0f;  // fraction of the frequency
  float vibratoHz = 5.0f;
};

// The buffer a clip is mixed into. Music wraps notes that run past the end round to the start,
// which is what makes the loop seamless; effects simply stop at the end. The music plays the
// same notes and drum hits many times, so each distinct one is rendered once and mixed in at
// every start (this keeps the whole music to a few hundred milliseconds even unoptimised).
class Mix {
 public:
  Mix(double seconds, bool wrap);

  // Adds one sample's value at `index` (wrapped round on a looping mix, dropped past the end
  // of a one-shot one).
  void add(int index, float value);
  int size() const { return static_cast<int>(samples_.size()); }
  bool wraps() const { return wrap_; }
  std::vector<float>& samples() { return samples_; }

  void addNote(const Note& note, const std::vector<Partial>& timbre);
  // A burst of filtered noise: attack ramp, then exponential decay; `lowCut` and `highCut`
  // bound the band (0 leaves that side open).
  void addNoise(double start, double length, float level, float attack, float decay, float lowCut,
                float highCut, uint32_t seed);

 private:
  // A note's settings and its timbre's partials (by value: timbres are often temporaries, and
  // two of them may share an address one after the other).
  using NoteKey = std::tuple<double, float, float, float, float, float, float, float,
                             std::vector<std::array<float, 3>>>;
  using NoiseKey = std::tuple<double, float, float, float, float, uint32_t>;

  void mixIn(const std::vector<float>& sound, int begin, float level);

  std::vector<float> samples_;
  bool wrap_;
  std::map<NoteKey, std::vector<float>> notes_;
  std::map<NoiseKey, std::vector<float>> noises_;
};

// Removes any DC offset, fades the ends of a one-shot clip, scales the loudest sample to
// `peak` (a fraction of full scale) and converts to 16 bits.
SynthClip finish(Mix& mix, float peak);

}  // namespace synth
}  // namespace content
