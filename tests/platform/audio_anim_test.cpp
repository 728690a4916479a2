// Audio gain and pause rules, animator tracks and events, particle play / stop.

#include <gtest/gtest.h>

#include <memory>

#include "platform/backend/null/headless_engine.h"
#include "platform/engine.h"

namespace {

// Steps a headless engine by chosen amounts of time and checks how audio sources, an animator and
// a particle system respond. The scene builders hand raw component pointers out to the test, which
// changes fields directly and calls step() in between. Clips are silent buffers at 1000 samples
// per second, so a sample count equals the length in milliseconds.
eng::AudioClipPtr clipOfSeconds(float seconds) {
  auto c = std::make_shared<eng::AudioClip>();
  c->sampleRate = 1000;
  c->samples.assign(static_cast<std::size_t>(seconds * 1000), 0);
  return c;
}

TEST(Audio, GainAndPauseFollowTheListenerUnlessIgnored) {
  eng::HeadlessEngine e;
  eng::AudioSource *sfx = nullptr, *music = nullptr;
  e.registerScene(0, [&](eng::Engine& en) {
    sfx = &en.createObject("sfx").addComponent<eng::AudioSource>();
    music = &en.createObject("music").addComponent<eng::AudioSource>();
  });
  e.startScene(0);
  sfx->clip = clipOfSeconds(1);
  music->clip = clipOfSeconds(1);
  music->ignoreListenerPause = music->ignoreListenerVolume = true;
  sfx->volume = music->volume = 0.5f;
  e.listener().volume = 0.4f;
  // The source's 0.5 times the listener's 0.4 gives 0.2, while music skips the listener factor and
  // stays at 0.5.
  EXPECT_FLOAT_EQ(sfx->effectiveGain(), 0.2f);
  EXPECT_FLOAT_EQ(music->effectiveGain(), 0.5f);
  // Mute stays on for the rest of the test: it zeroes the gain but does not stop playback from
  // advancing.
  sfx->mute = true;
  EXPECT_FLOAT_EQ(sfx->effectiveGain(), 0.0f);

  sfx->play();
  music->play();
  e.listener().paused = true;
  e.step(0.5f);
  EXPECT_FLOAT_EQ(sfx->playbackSeconds(), 0.0f);  // held by the pause
  EXPECT_TRUE(sfx->isHeldByListenerPause());
  EXPECT_FLOAT_EQ(music->playbackSeconds(), 0.5f);
  e.listener().paused = false;
  // Released, sfx goes from 0 to 0.6 of its one second; music goes from 0.5 to 1.1 and passes its
  // end.
  e.step(0.6f);
  EXPECT_TRUE(sfx->isPlaying());
  EXPECT_FALSE(music->isPlaying());  // ran out
  sfx->play();                       // restart from the start
  EXPECT_FLOAT_EQ(sfx->playbackSeconds(), 0.0f);
  EXPECT_EQ(sfx->playCount(), 2);
}

class Listener : public eng::Component {
 public:
  int cues = 0;
  Listener() {
    bindOperation("cue", [this] { ++cues; });
  }
};

TEST(Animator, TracksMoveChildrenAndEventsCallOperationsByName) {
  eng::HeadlessEngine e;
  eng::Animator* anim = nullptr;
  eng::GameObject* arm = nullptr;
  Listener* listener = nullptr;
  e.registerScene(0, [&](eng::Engine& en) {
    auto& root = en.createObject("intro");
    arm = &en.createObject("arm", &root);
    listener = &root.addComponent<Listener>();
    anim = &root.addComponent<eng::Animator>();
    eng::AnimClip clip;
    clip.length = 1;
    // Keys are time and value pairs, so x is 2.5 at 0.25 seconds and 5 at 0.5.
    clip.tracks.push_back({"arm", eng::AnimProperty::PositionX, {{0, 0}, {1, 10}}, true});
    clip.tracks.push_back({"arm", eng::AnimProperty::Active, {{0, 1}, {0.75f, 0}}, true});
    clip.events.push_back({0.5f, "cue"});
    anim->clips.push_back(clip);
  });
  e.startScene(0);
  e.step(0.25f);
  EXPECT_NEAR(arm->transform().localPosition().x, 2.5f, 1e-4f);
  EXPECT_EQ(listener->cues, 0);
  // The clip is now at exactly 0.5, and an event is due as soon as its time is reached.
  e.step(0.25f);
  EXPECT_EQ(listener->cues, 1);
  anim->setEnabled(false);  // stops where it is
  e.step(0.25f);
  EXPECT_NEAR(arm->transform().localPosition().x, 5.0f, 1e-4f);
  EXPECT_TRUE(arm->activeSelf());
  anim->setEnabled(true);  // restarts the clip
  // Counted from zero again, 0.8 is past the 0.75 key that hides the arm but short of the clip's
  // end.
  e.step(0.8f);
  EXPECT_FALSE(arm->activeSelf());
}

TEST(Particles, PlayOnShowAndStopLetsParticlesDie) {
  eng::HeadlessEngine e;
  eng::ParticleSystem* ps = nullptr;
  e.registerScene(0, [&](eng::Engine& en) {
    auto& o = en.createObject("sparkle");
    ps = &o.addComponent<eng::ParticleSystem>();
    o.setActive(false);
  });
  e.startScene(0);
  EXPECT_FALSE(ps->isPlaying());
  ps->gameObject().setActive(true);
  // No step has run since the activation, so emission and the first particles come from
  // setActive() itself.
  EXPECT_TRUE(ps->isEmitting());
  EXPECT_FALSE(ps->particles().empty());
  ps->stop();
  e.step(2.0f);
  EXPECT_FALSE(ps->isPlaying());
}

}  // namespace
