#include "scenes/sound_synth.h"
#include "scenes/scenes_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace {

struct Levels {
  double peak = 0.0;  // fraction of full scale
  double rms = 0.0;
  double mean = 0.0;
};

Levels measure(const int16_t* samples, size_t count) {
  Levels l;
  double sum = 0.0;
  double squares = 0.0;
  for (size_t i = 0; i < count; ++i) {
    const double v = samples[i] / 32768.0;
    l.peak = std::max(l.peak, std::fabs(v));
    sum += v;
    squares += v * v;
  }
  l.mean = sum / static_cast<double>(count);
  l.rms = std::sqrt(squares / static_cast<double>(count));
  return l;
}

Levels measure(const std::vector<int16_t>& samples) {
  return measure(samples.data(), samples.size());
}

class SoundSynthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setEcho(false);
    eng::Log::clear();
  }
};

// Every used number has a clip of plausible length and loudness: audible, never clipped at
// full scale, short effects stay short, and no clip is a constant hum (RMS well below peak).
TEST_F(SoundSynthTest, EveryUsedNumberGivesAnAudibleUnclippedClip) {
  for (int number : content::kSynthSoundNumbers) {
    SCOPED_TRACE("sound " + std::to_string(number));
    const content::SynthClip clip = content::synthesizeSound(number);
    EXPECT_EQ(clip.sampleRate, 44100);
    ASSERT_FALSE(clip.samples.empty());
    const double seconds = static_cast<double>(clip.samples.size()) / clip.sampleRate;
    EXPECT_GE(seconds, 0.05);
    EXPECT_LE(seconds, 2.5);

    const Levels l = measure(clip.samples);
    EXPECT_GE(l.peak, 0.2);
    EXPECT_LT(l.peak, 0.9);  // headroom: nothing reaches the int16 limits
    EXPECT_GT(l.rms, 0.01);
    EXPECT_LT(l.rms, 0.7 * l.peak);
    EXPECT_LT(std::fabs(l.mean), 0.002);

    // One-shot clips start and end in silence, so playing or cutting them never clicks.
    EXPECT_LT(std::abs(clip.samples.front()), 300);
    EXPECT_LT(std::abs(clip.samples.back()), 300);
  }
  EXPECT_EQ(eng::Log::count(eng::LogLevel::Warning), 0);
}

TEST_F(SoundSynthTest, ClipsAreDeterministic) {
  for (int number : {1, 7, 11}) {
    EXPECT_EQ(content::synthesizeSound(number).samples, content::synthesizeSound(number).samples)
        << "sound " << number;
  }
}

TEST_F(SoundSynthTest, EachRoleSoundsDifferent) {
  std::vector<std::vector<int16_t>> seen;
  for (int number : content::kSynthSoundNumbers) {
    const std::vector<int16_t> samples = content::synthesizeSound(number).samples;
    for (const std::vector<int16_t>& other : seen) EXPECT_NE(samples, other) << "sound " << number;
    seen.push_back(samples);
  }
}

TEST_F(SoundSynthTest, UnusedNumbersGiveEmptyClipsWithAWarning) {
  for (int number : {0, 5, 13, -1, 1000}) {
    eng::Log::clear();
    EXPECT_TRUE(content::synthesizeSound(number).samples.empty()) << number;
    EXPECT_TRUE(eng::Log::contains(eng::LogLevel::Warning, msg::NoSynthesisedSound, {number}));
  }
}

// The music is a loop: long enough not to repeat too often, centred on zero, and its end joins
// its start as smoothly as any two neighbouring samples inside it.
TEST_F(SoundSynthTest, MusicIsALongSeamlessLoop) {
  const content::SynthClip music = content::synthesizeMusic();
  ASSERT_EQ(music.sampleRate, 44100);
  const double seconds = static_cast<double>(music.samples.size()) / music.sampleRate;
  EXPECT_GE(seconds, 20.0);
  EXPECT_LE(seconds, 60.0);

  const Levels l = measure(music.samples);
  EXPECT_GE(l.peak, 0.3);
  EXPECT_LT(l.peak, 0.9);
  EXPECT_GT(l.rms, 0.04);
  EXPECT_LT(std::fabs(l.mean), 0.001);

  std::vector<int> steps;
  steps.reserve(music.samples.size());
  for (size_t i = 1; i < music.samples.size(); ++i) {
    steps.push_back(std::abs(music.samples[i] - music.samples[i - 1]));
  }
  const auto percentile99 = steps.begin() + static_cast<long>(steps.size() * 99 / 100);
  std::nth_element(steps.begin(), percentile99, steps.end());
  const int typicalLargeStep = *percentile99;
  const int joinStep = std::abs(music.samples.front() - music.samples.back());
  EXPECT_LE(joinStep, typicalLargeStep);

  // Quiet stretches would sound like the music stopped: every half second carries sound.
  const size_t half = static_cast<size_t>(music.sampleRate / 2);
  for (size_t start = 0; start + half <= music.samples.size(); start += half) {
    EXPECT_GT(measure(music.samples.data() + start, half).rms, 0.01)
        << "at " << start / static_cast<double>(music.sampleRate) << " s";
  }
}

}  // namespace
