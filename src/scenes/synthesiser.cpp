/*
 * Builds sound clips as float samples and turns them into 16-bit PCM. The first request for a
 * given note or noise burst renders it at level 1 and keeps it in a map of the Mix; mixIn then
 * adds the kept samples at the start and level asked for. Notes are sums of table-read sines under
 * an envelope, bursts are seeded noise through OnePole filters. finish comes last, since it
 * changes the mix's own buffer.
 */
#include "scenes/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace content::synth {

OnePole::OnePole(float cutoffHz)
    : a_(1.0f - static_cast<float>(std::exp(-2.0 * kPi * cutoffHz / kRate))) {}

float BandPass::process(float x, float centreHz) {
  // The cap at 12000 Hz holds f to about 1.51, because this filter form becomes unstable as f
  // nears 2.
  const float f = 2.0f * static_cast<float>(std::sin(kPi * std::min(centreHz, 12000.0f) / kRate));
  low_ += f * band_;
  const float high = x - low_ - damping_ * band_;
  band_ += f * high;
  return band_;
}

float midiToHz(int midi) {
  return 440.0f * std::pow(2.0f, (static_cast<float>(midi) - 69.0f) / 12.0f);
}

int toSamples(double seconds) {
  return static_cast<int>(seconds * kRate + 0.5);
}

namespace {

// A sine table read with a 32-bit fixed-point phase (a full cycle is 2^32) and linear
// interpolation: the oscillators run millions of times per clip, and std::sin would make the
// music alone cost more than the whole bank is allowed.
class SineTable {
 public:
  SineTable() {
    // The extra last entry closes the cycle, so at() can read table_[i + 1] even for i = 4095.
    for (int i = 0; i <= kSize; ++i)
      table_[i] = static_cast<float>(std::sin(2.0 * kPi * i / kSize));
  }
  float at(uint32_t phase) const {
    // The top 12 bits pick the entry and the other 20 give the fraction: phase 2^30, a quarter
    // cycle, reads entry 1024 with fraction 0.
    const uint32_t i = phase >> (32 - kBits);
    const float frac =
        static_cast<float>(phase & kFracMask) * (1.0f / static_cast<float>(kFracMask + 1));
    return table_[i] + (table_[i + 1] - table_[i]) * frac;
  }
  // Phase increment per sample for one hertz; frequencies stay below the Nyquist limit.
  static constexpr float kStepPerHz = 4294967296.0f / static_cast<float>(kRate);

 private:
  static constexpr int kBits = 12;
  static constexpr int kSize = 1 << kBits;
  static constexpr uint32_t kFracMask = (1u << (32 - kBits)) - 1;
  std::array<float, kSize + 1> table_{};
};

const SineTable& sine() {
  static const SineTable table;
  return table;
}

// A note rendered at level 1 from its first sample to the end of its release.
std::vector<float> renderNote(const Note& note, const std::vector<Partial>& timbre) {
  constexpr int kMaxPartials = 8;
  // At least one sample each, because these counts are divisors below.
  const int holdN = std::max(1, toSamples(note.hold));
  const int releaseN = std::max(1, toSamples(note.release));
  const int attackN = std::max(1, toSamples(note.attack));
  const int count = std::min(static_cast<int>(timbre.size()), kMaxPartials);

  std::array<uint32_t, kMaxPartials> phase{};
  std::array<float, kMaxPartials> ratio{};
  std::array<float, kMaxPartials> decayEnv{};
  std::array<float, kMaxPartials> decayStep{};
  const float topHz = std::max(note.hz, note.glideToHz) * (1.0f + note.vibratoDepth);
  for (int p = 0; p < count; ++p) {
    // A partial above 18 kHz would alias; it is left silent.
    ratio[p] = topHz * timbre[p].ratio < 18000.0f ? timbre[p].ratio : 0.0f;
    decayEnv[p] = timbre[p].level;
    // A decayScale of 2 halves the time constant; the 0.01 floor prevents a division by zero.
    const float tau = note.decay / std::max(timbre[p].decayScale, 0.01f);
    decayStep[p] = note.decay > 0.0f ? static_cast<float>(std::exp(-1.0 / (tau * kRate))) : 1.0f;
  }
  // Multiplying by this factor holdN times turns hz into glideToHz: for 440 to 880 over 4410
  // samples it is 2^(1/4410). The release then stays at the final pitch.
  const float glideStep = note.glideToHz > 0.0f
                              ? std::pow(note.glideToHz / note.hz, 1.0f / static_cast<float>(holdN))
                              : 1.0f;
  const uint32_t vibratoStep = static_cast<uint32_t>(note.vibratoHz * SineTable::kStepPerHz);
  const SineTable& table = sine();
  float hz = note.hz;
  uint32_t vibratoPhase = 0;
  std::vector<float> out(static_cast<size_t>(holdN + releaseN));
  for (int i = 0; i < holdN + releaseN; ++i) {
    float env = 1.0f;
    // With a hold shorter than the attack both ramps apply at once, so the note fades without
    // reaching full level.
    if (i < attackN) env *= static_cast<float>(i) / static_cast<float>(attackN);
    if (i >= holdN) env *= 1.0f - static_cast<float>(i - holdN) / static_cast<float>(releaseN);
    float step = hz * SineTable::kStepPerHz;
    if (note.vibratoDepth > 0.0f) {
      step *= 1.0f + note.vibratoDepth * table.at(vibratoPhase);
      vibratoPhase += vibratoStep;
    }
    float value = 0.0f;
    for (int p = 0; p < count; ++p) {
      value += decayEnv[p] * table.at(phase[p]);
      // Overflow of the unsigned phase is the wrap to the next cycle. A silenced partial has ratio
      // 0, so its phase stays at 0, where the sine is 0.
      phase[p] += static_cast<uint32_t>(step * ratio[p]);
      decayEnv[p] *= decayStep[p];
    }
    out[static_cast<size_t>(i)] = env * value;
    if (i < holdN) hz *= glideStep;
  }
  return out;
}

// A burst of filtered noise at level 1: attack ramp, then exponential decay; `lowCut` and
// `highCut` bound the band (0 leaves that side open).
std::vector<float> renderNoise(double length, float attack, float decay, float lowCut,
                               float highCut, uint32_t seed) {
  Noise noise(seed);
  OnePole low(highCut > 0.0f ? highCut : 20000.0f);
  OnePole high(lowCut > 0.0f ? lowCut : 1.0f);
  const int n = toSamples(length);
  const int attackN = std::max(1, toSamples(attack));
  const float step = static_cast<float>(std::exp(-1.0 / (std::max(decay, 0.0005f) * kRate)));
  float env = 1.0f;
  std::vector<float> out(static_cast<size_t>(std::max(n, 0)));
  for (int i = 0; i < n; ++i) {
    float x = noise.next();
    if (highCut > 0.0f) x = low.lowPass(x);
    if (lowCut > 0.0f) x = high.highPass(x);
    const float ramp = i < attackN ? static_cast<float>(i) / static_cast<float>(attackN) : 1.0f;
    out[static_cast<size_t>(i)] = x * env * ramp;
    if (i >= attackN) env *= step;
  }
  return out;
}

}  // namespace

Mix::Mix(double seconds, bool wrap)
    : samples_(static_cast<size_t>(toSamples(seconds)), 0.0f), wrap_(wrap) {}

void Mix::add(int index, float value) {
  const int n = size();
  if (index >= n) {
    if (!wrap_) return;
    index %= n;
  }
  // A negative index is dropped, even on a looping mix.
  if (index >= 0) samples_[static_cast<size_t>(index)] += value;
}

void Mix::addNote(const Note& note, const std::vector<Partial>& timbre) {
  std::vector<std::array<float, 3>> partials;
  partials.reserve(timbre.size());
  for (const Partial& p : timbre) partials.push_back({p.ratio, p.level, p.decayScale});
  // Start and level are left out because mixIn applies them, so repeats at other times or
  // loudnesses share one rendering. Any new Note field that renderNote reads must join the key, or
  // differing notes would get the same samples.
  NoteKey key{note.hold,    note.hz,           note.glideToHz, note.attack,        note.decay,
              note.release, note.vibratoDepth, note.vibratoHz, std::move(partials)};
  auto it = notes_.find(key);
  if (it == notes_.end()) it = notes_.emplace(std::move(key), renderNote(note, timbre)).first;
  mixIn(it->second, toSamples(note.start), note.level);
}

void Mix::addNoise(double start, double length, float level, float attack, float decay,
                   float lowCut, float highCut, uint32_t seed) {
  const NoiseKey key{length, attack, decay, lowCut, highCut, seed};
  auto it = noises_.find(key);
  if (it == noises_.end()) {
    it = noises_.emplace(key, renderNoise(length, attack, decay, lowCut, highCut, seed)).first;
  }
  mixIn(it->second, toSamples(start), level);
}

void Mix::mixIn(const std::vector<float>& sound, int begin, float level) {
  const int n = size();
  if (n == 0 || begin < 0 || (!wrap_ && begin >= n)) return;
  // With 100 samples in the mix, a 30-sample sound begun at 90 fills 90 to 99 and then 0 to 19 on
  // a looping mix, but stops after 10 samples on a one-shot one.
  const int count =
      wrap_ ? static_cast<int>(sound.size()) : std::min(static_cast<int>(sound.size()), n - begin);
  int index = begin % n;
  for (int i = 0; i < count; ++i) {
    samples_[static_cast<size_t>(index)] += level * sound[static_cast<size_t>(i)];
    if (++index == n) index = 0;
  }
}

SynthClip finish(Mix& mix, float peak) {
  std::vector<float>& buf = mix.samples();
  SynthClip clip;
  if (buf.empty()) return clip;
  double mean = 0.0;
  for (float s : buf) mean += s;
  mean /= static_cast<double>(buf.size());
  // The mean goes before the fades; subtracted afterwards, it would lift the faded ends off zero
  // again.
  for (float& s : buf) s -= static_cast<float>(mean);
  if (!mix.wraps()) {
    // The fades last 44 and 353 samples, or a quarter of the clip where that is shorter, so they
    // cannot overlap.
    const size_t fadeIn = std::min<size_t>(buf.size() / 4, toSamples(0.001));
    const size_t fadeOut = std::min<size_t>(buf.size() / 4, toSamples(0.008));
    for (size_t i = 0; i < fadeIn; ++i)
      buf[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    for (size_t i = 0; i < fadeOut; ++i) {
      buf[buf.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    }
  }
  float loudest = 0.0f;
  for (float s : buf) loudest = std::max(loudest, std::fabs(s));
  // A silent clip gets gain 0 instead of a division by zero. For peak 0.5 and a loudest sample of
  // 2, the gain is 8191.75 and that sample becomes 16384.
  const float gain = loudest > 0.0f ? peak * 32767.0f / loudest : 0.0f;
  clip.sampleRate = kRate;
  clip.samples.resize(buf.size());
  for (size_t i = 0; i < buf.size(); ++i) {
    const float v = std::clamp(std::round(buf[i] * gain), -32767.0f, 32767.0f);
    clip.samples[i] = static_cast<int16_t>(v);
  }
  return clip;
}

}  // namespace content::synth
