// OpenAL audio following the engine's sources, rendered on demand through OpenAL Soft's loopback
// device, so what the mixer outputs can be measured sample by sample.

#include <gtest/gtest.h>

#include <AL/alext.h>

#include <cmath>
#include <cstdlib>

#include "platform/backend/null/headless_engine.h"
#include "platform/backend/null/null_backend.h"
#include "platform/backend/openal/openal_audio.h"
#include "platform/backend/openal/openal_messages.h"
#include "platform/engine.h"

namespace salon_test {
namespace {

// The tone and the loopback device share this rate, so at normal pitch one rendered frame moves a
// source on by one sample.
constexpr int kRate = 44100;
constexpr int kSilence = 2;  // OpenAL Soft dithers its 16-bit output by a step

// A null backend whose audio is real: the engine's own step reaches OpenAlAudio through syncAudio,
// while the rest stays headless.
class LoopbackBackend final : public eng::NullBackend {
 public:
  explicit LoopbackBackend(std::unique_ptr<eng::openal::OpenAlAudio> audio)
      : audio_(std::move(audio)) {}
  void syncAudio(eng::Engine& e) override { audio_->sync(e); }
  eng::openal::OpenAlAudio& audio() { return *audio_; }

 private:
  std::unique_ptr<eng::openal::OpenAlAudio> audio_;
};

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The loopback calls are an OpenAL Soft extension, so they are looked up by name at run time
    // and are null where the extension is missing.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    renderSamples_ = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    ASSERT_TRUE(open && renderSamples_) << "OpenAL Soft loopback is missing";
    device_ = open(nullptr);
    ASSERT_TRUE(device_);
    // Pairs of attribute and value, ended by 0. Stereo 16-bit output is what render() relies on
    // when it sizes its buffer.
    const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                            ALC_STEREO_SOFT,
                            ALC_FORMAT_TYPE_SOFT,
                            ALC_SHORT_SOFT,
                            ALC_FREQUENCY,
                            kRate,
                            0};
    ALCcontext* context = alcCreateContext(device_, attrs);
    auto backend = std::make_unique<LoopbackBackend>(
        std::make_unique<eng::openal::OpenAlAudio>(device_, context));
    // Taken before the move below: the engine owns the backend from then on, and this pointer is
    // good only as long as engine_ lives.
    backend_ = backend.get();
    engine_ = std::make_unique<eng::Engine>(std::move(backend));
    engine_->registerScene(0, [](eng::Engine&) {});
    engine_->startScene(0);
    tone_ = std::make_shared<eng::AudioClip>();
    tone_->name = "tone";
    tone_->sampleRate = kRate;
    // Two seconds of a sine near 440 Hz (44100 * 0.0627 / 2π), at a peak of 10000 so that it stays
    // well below the 16-bit limit. The 88200 samples outlast the few 4096-frame renders of a test,
    // so a sound does not run out by itself.
    for (int i = 0; i < kRate * 2; ++i) {
      tone_->samples.push_back(static_cast<std::int16_t>(10000 * std::sin(i * 0.0627)));
    }
  }

  eng::AudioSource& addSource(const char* name) {
    auto& s = engine_->createObject(name).addComponent<eng::AudioSource>();
    s.clip = tone_;
    return s;
  }
  // Changes to a source or to the listener reach OpenAL in the sync of a step, so tests step
  // before they look at the result.
  void step() { engine_->step(1.0f / 60.0f); }
  // Mixes `frames` frames and returns the loudest sample of the last half (gain changes ramp in
  // over the first few hundred samples).
  int render(int frames = 4096) {
    // Two interleaved samples per frame: 4096 frames give 8192 samples, and the peak is taken from
    // index 4096, which is frame 2048, onwards.
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2);
    renderSamples_(device_, out.data(), frames);
    int peak = 0;
    for (std::size_t i = out.size() / 2; i < out.size(); ++i)
      peak = std::max(peak, std::abs(int{out[i]}));
    return peak;
  }
  // Reads the position from OpenAL itself. The source needs its backendHandle first, so a step
  // must have come before.
  ALint offset(const eng::AudioSource& s) {
    ALint v = 0;
    alGetSourcei(s.backendHandle, AL_SAMPLE_OFFSET, &v);
    return v;
  }
  ALint state(const eng::AudioSource& s) { return backend_->audio().inspect(s).state; }

  std::unique_ptr<eng::Engine> engine_;
  LoopbackBackend* backend_ = nullptr;
  ALCdevice* device_ = nullptr;
  LPALCRENDERSAMPLESSOFT renderSamples_ = nullptr;
  eng::AudioClipPtr tone_;
};

TEST_F(AudioTest, PlayStartsAndPlayingAgainRestartsFromTheStart) {
  auto& s = addSource("sfx");
  s.play();
  step();
  EXPECT_EQ(state(s), AL_PLAYING);
  EXPECT_GT(render(), 1000);
  // A render of 4096 frames has just gone by; the bound leaves a little slack.
  EXPECT_GE(offset(s), 4000);
  s.play();
  step();
  EXPECT_EQ(state(s), AL_PLAYING);
  // Nothing was rendered since the second play(), so a restarted source is still at its beginning.
  EXPECT_LT(offset(s), 100);
}

TEST_F(AudioTest, StopSilencesTheSource) {
  auto& s = addSource("sfx");
  s.play();
  step();
  s.stop();
  step();
  EXPECT_EQ(state(s), AL_STOPPED);
  EXPECT_LE(render(), kSilence);
}

TEST_F(AudioTest, OutputFollowsVolumeMuteAndTheListenerVolumeUnlessIgnored) {
  auto& s = addSource("sfx");
  s.loop = true;
  s.play();
  step();
  // The cases are measured against this full-volume peak, so the test does not depend on the
  // mixer's absolute output level.
  const double reference = render();
  ASSERT_GT(reference, 1000);
  struct Case {
    float volume;
    bool mute;
    float listener;
    bool ignoreListener;
    float gain;
  };
  // The gain is the volume times the listener's volume, unless the source ignores the listener:
  // 0.5 * 0.5 gives 0.25, but 0.5 when ignored. Mute makes it 0 whatever the volumes are.
  for (const Case& c : {Case{0.5f, false, 1, false, 0.5f}, Case{0.5f, false, 0.5f, false, 0.25f},
                        Case{0.5f, false, 0.5f, true, 0.5f}, Case{1, true, 1, false, 0},
                        Case{1, false, 0, false, 0}, Case{1, false, 0, true, 1}}) {
    s.volume = c.volume;
    s.mute = c.mute;
    s.ignoreListenerVolume = c.ignoreListener;
    engine_->listener().volume = c.listener;
    step();
    EXPECT_FLOAT_EQ(backend_->audio().inspect(s).gain, c.gain);
    render();  // let the gain ramp settle
    EXPECT_NEAR(render() / reference, c.gain, 0.02)
        << "volume " << c.volume << " mute " << c.mute << " listener " << c.listener;
  }
}

TEST_F(AudioTest, ListenerPauseHoldsSourcesNotMarkedToIgnoreItAndResumesThemWhereTheyWere) {
  auto& held = addSource("music");
  auto& free = addSource("ui click");
  free.ignoreListenerPause = true;
  held.play();
  free.play();
  step();
  render();
  engine_->listener().paused = true;
  step();
  EXPECT_EQ(state(held), AL_PAUSED);
  EXPECT_EQ(state(free), AL_PLAYING);
  // The loopback device moves on only when render() is called, so an unchanged offset after a
  // render shows that the source is really held.
  const ALint heldAt = offset(held);
  render();
  EXPECT_EQ(offset(held), heldAt);
  engine_->listener().paused = false;
  step();
  EXPECT_EQ(state(held), AL_PLAYING);
  EXPECT_EQ(offset(held), heldAt);
  render();
  EXPECT_GT(offset(held), heldAt);
}

TEST_F(AudioTest, SourcePlayedDuringAListenerPauseWaitsForTheResume) {
  engine_->listener().paused = true;
  auto& s = addSource("music");
  s.play();
  step();
  // Any state but playing will do here: a source that has not started yet need not count as
  // paused.
  EXPECT_NE(state(s), AL_PLAYING);
  EXPECT_LE(render(), kSilence);
  engine_->listener().paused = false;
  step();
  EXPECT_EQ(state(s), AL_PLAYING);
  EXPECT_LT(offset(s), 100);
}

TEST_F(AudioTest, SuspendedAudioHoldsEverySoundUntilItComesBack) {
  auto& s = addSource("music");
  // Set to show that suspension is stronger than this flag, which exempts a source only from the
  // listener's pause.
  s.ignoreListenerPause = true;
  s.play();
  step();
  // Takes effect at once, in both directions: no step comes between the call and the checks.
  backend_->audio().setSuspended(true);
  EXPECT_EQ(state(s), AL_PAUSED);
  EXPECT_LE(render(), kSilence);
  backend_->audio().setSuspended(false);
  EXPECT_EQ(state(s), AL_PLAYING);
}

TEST_F(AudioTest, SourcesAndClipsThatAreGoneReleaseTheirAlObjects) {
  auto& s = addSource("sfx");
  s.play();
  step();
  EXPECT_EQ(backend_->audio().liveSources(), 1u);
  EXPECT_EQ(backend_->audio().liveBuffers(), 1u);
  // Same samples but a separate clip object, so it needs a buffer of its own. One live buffer at
  // the end therefore means that the first clip's was released.
  auto other = std::make_shared<eng::AudioClip>(*tone_);
  s.clip = other;
  tone_.reset();  // the first clip is gone: its buffer goes once the source lets it go
  s.play();
  step();
  EXPECT_EQ(backend_->audio().liveBuffers(), 1u);
  EXPECT_EQ(state(s), AL_PLAYING);
  engine_->destroy(s.gameObject());
  // The destroyed object's AL source is given two steps to go.
  step();
  step();
  EXPECT_EQ(backend_->audio().liveSources(), 0u);
}

TEST_F(AudioTest, ClipWithoutPlayablePcmIsLoggedAndStaysSilent) {
  auto& s = addSource("broken");
  auto bad = std::make_shared<eng::AudioClip>();
  bad->name = "six channels";
  bad->channels = 6;
  // One full second of samples, so the channel count is what makes the clip unplayable, not a lack
  // of data.
  bad->samples.assign(6 * kRate, 100);
  s.clip = bad;
  s.play();
  step();
  EXPECT_NE(state(s), AL_PLAYING);
  EXPECT_TRUE(eng::Log::contains(eng::msg::ClipHasNoPcm));
}

TEST(AudioWithoutDevice, RunsSilentWithAWarning) {
  // With neither device nor context, the calls below must do nothing harmful, and sync() must not
  // create a source for the playing component.
  eng::openal::OpenAlAudio audio(nullptr, nullptr);
  EXPECT_FALSE(audio.available());
  EXPECT_TRUE(eng::Log::contains(eng::msg::NoAudioContext));
  eng::HeadlessEngine engine;
  auto& s = engine.createObject("sfx").addComponent<eng::AudioSource>();
  s.play();
  audio.sync(engine);
  audio.setSuspended(true);
  EXPECT_FALSE(audio.inspect(s).exists);
}

}  // namespace
}  // namespace salon_test
