// The intro timings, the clips' sound hooks and the selectable items.

#include <gtest/gtest.h>

#include "level/Anim_sound.h"
#include "level/Animation_script.h"
#include "level/NailAnimation_script1.h"
#include "level/Nails_OnOff.h"
#include "platform/backend/null/headless_engine.h"
#include "shell/UiControl.h"
#include "support/finger_stage_fixture.h"
#include "support/test_player.h"

namespace {

using FingerIntro = FingerSceneTest;

TEST_F(FingerIntro, ClipperBecomesTouchableExactly302SecondsAfterTheSceneStarts) {
  player().frames(1);  // the intro starts on the first frame
  // Time is measured from the end of the first frame, because the intro's delays begin there and
  // not at scene creation.
  const double started = engine().timeExact();
  player().seconds(0.2f);
  EXPECT_EQ(SoundBank::plays(2), 1);
  while (engine().timeExact() + kFrame < started + 3.02 - 1e-6) player().frames(1);
  // The loop stops on the last frame before the deadline. 3.02 s is 181.2 frames, so it leaves the
  // clock at 181 frames, about 3.017 s, and the collider must still be off.
  EXPECT_FALSE(colliderOn(&clipper->gameObject()));
  EXPECT_FALSE(stages->Particle1->gameObject().activeSelf());
  player().frames(1);
  // The deadline falls between two frames, so it takes effect on frame 182, about 3.033 s. That is
  // 0.013 s late, within the one-frame tolerance.
  EXPECT_NEAR(engine().timeExact() - started, 3.02, kFrame);
  EXPECT_TRUE(colliderOn(&clipper->gameObject()));
  EXPECT_TRUE(stages->Particle1->gameObject().activeSelf());
}

TEST_F(FingerIntro, StoppedGameTimeHoldsTheIntro) {
  player().frames(1);
  engine().setTimeScale(0);
  // These 400 frames would be about 6.7 s of running time, more than twice the intro's length, so
  // an intro that ignored the time scale would have finished.
  player().frames(400);
  EXPECT_FALSE(colliderOn(&clipper->gameObject()));
  engine().setTimeScale(1);
  player().seconds(3.02f);
  EXPECT_TRUE(colliderOn(&clipper->gameObject()));
}

// A nail-selection scene: three nails with their intro, markers and effects.
class NailsScene : public ::testing::Test {
 protected:
  eng::HeadlessEngine engine;
  eng::ScriptedPlayer player{engine};
  NailAnimation_script1* nailIntro = nullptr;
  Animation_script* intro = nullptr;
  eng::Animator* nailAnimator = nullptr;
  eng::Animator* introAnimator = nullptr;
  std::vector<Nails_OnOff*> items;
  std::vector<eng::GameObject*> markers;

  void SetUp() override {
    test_support::failTestsOnMisses(player);
    engine.registerScene(0, [this](eng::Engine& e) { build(e); });
    engine.startScene(0);
  }
  void build(eng::Engine& e) {
    eng::GameObject& cam = e.createObject("Main Camera");
    cam.addComponent<eng::Camera>().orthographicSize = 10;
    cam.transform().setPosition({0, 0, -10});
    SoundBank::build(e);
    eng::GameObject& nails = e.createObject("Nails");
    nailAnimator = &nails.addComponent<eng::Animator>();
    nailIntro = &nails.addComponent<NailAnimation_script1>();
    nailIntro->Main_Ani = nailAnimator;
    eng::GameObject& title = e.createObject("Title");
    introAnimator = &title.addComponent<eng::Animator>();
    eng::AnimClip clip;
    // The event calls the sound_ani hook by name half a second in. The timing test expects exactly
    // one sound by 2.7 s, which also shows that the clip does not loop: a second round would fire
    // again at 2.5 s.
    clip.length = 2;
    clip.events.push_back({0.5f, "sound_ani"});
    introAnimator->clips.push_back(clip);
    intro = &title.addComponent<Animation_script>();
    intro->Main_Ani = introAnimator;
    // build() runs again when a test restarts the scene, and without clearing, the lists would
    // still begin with the objects of the earlier visit.
    items.clear();
    markers.clear();
    for (int i = 0; i < 3; ++i) {
      eng::GameObject& nail = e.createObject("nail" + std::to_string(i), &nails);
      nail.transform().setPosition({-3.0f + 3.0f * static_cast<float>(i), 0, 0});
      // Starts disabled, so an enabled collider later on can be put down to the nail intro.
      nail.addComponent<eng::BoxCollider2D>().setEnabled(false);
      nailIntro->Nails.push_back(nail.getComponent<eng::Collider2D>());
      eng::GameObject& marker = e.createObject("marker" + std::to_string(i));
      marker.setActive(false);
      markers.push_back(&marker);
      auto& item = nail.addComponent<Nails_OnOff>();
      item.Icon = &marker;
      auto& fx = nail.addComponent<eng::ParticleSystem>();
      // Without this the effect could start with the scene, and effectPlayed() could not tell a
      // selection from the start-up.
      fx.playOnEnable = false;
      item.Particles = &fx;
      items.push_back(&item);
    }
    // An item receives the markers of the other two nails but not its own: item 0 gets markers 1
    // and 2. Selecting it hides those and shows its own Icon.
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        if (i != j)
          items[static_cast<std::size_t>(i)]->others_icons.push_back(
              markers[static_cast<std::size_t>(j)]);
  }
  bool enabled(int item) const {
    return items[static_cast<std::size_t>(item)]
        ->gameObject()
        .getComponent<eng::Collider2D>()
        ->enabled();
  }
  // Looks at the particles alive now, so it turns false again once the effect has died out. Ask
  // soon after the tap.
  bool effectPlayed(int item) const {
    return !items[static_cast<std::size_t>(item)]->Particles->particles().empty();
  }
};

// Both deadlines are whole numbers of frames, 162 for 2.7 s and 261 for 4.35 s, so each is checked
// one frame before and again on the frame itself.
TEST_F(NailsScene, IntrosEndOnTimeAndEnableTheNailsInOrder) {
  player.frames(1);
  player.seconds(2.7f - 1.0f / 60);
  EXPECT_TRUE(nailAnimator->enabled());
  EXPECT_FALSE(enabled(0));
  player.frames(1);
  EXPECT_FALSE(nailAnimator->enabled());
  EXPECT_TRUE(enabled(0) && enabled(1) && enabled(2));
  EXPECT_EQ(SoundBank::plays(9), 1) << "the title clip's sound hook";
  player.seconds(4.35f - 2.7f - 1.0f / 60);
  EXPECT_TRUE(introAnimator->enabled());
  player.frames(1);
  EXPECT_FALSE(introAnimator->enabled());
}

// The pause covers just the first frame, yet the nails stay disabled for 5 s afterwards: the intro
// looks at the pause when it starts and does not try again.
TEST_F(NailsScene, NailIntroStartedWhilePausedNeverEnablesItsNails) {
  UiControl::Gameplay_Pause = true;
  player.frames(1);
  UiControl::Gameplay_Pause = false;
  player.seconds(5);
  EXPECT_FALSE(enabled(0) || enabled(1) || enabled(2));
  EXPECT_TRUE(nailAnimator->enabled());
}

TEST_F(NailsScene, SelectingShowsTheMarkerAndOnlyAChangePlaysTheEffect) {
  player.frames(1);
  player.seconds(2.7f);
  // Switched on by hand, since no earlier selection has lit it; the tap on nail 0 has to turn it
  // off.
  markers[2]->setActive(true);
  player.tap(items[0]->gameObject());
  EXPECT_TRUE(markers[0]->activeSelf());
  EXPECT_FALSE(markers[2]->activeSelf());
  EXPECT_TRUE(effectPlayed(0));
  EXPECT_EQ(Nails_OnOff::Name, "nail0");
  player.seconds(2);  // the effect dies out
  ASSERT_FALSE(effectPlayed(0));
  markers[1]->setActive(true);
  player.tap(items[0]->gameObject());  // already selected: marker again, no effect
  EXPECT_TRUE(markers[0]->activeSelf());
  EXPECT_FALSE(markers[1]->activeSelf());
  EXPECT_FALSE(effectPlayed(0));
  player.tap(items[1]->gameObject());
  EXPECT_TRUE(effectPlayed(1));
  EXPECT_EQ(Nails_OnOff::Name, "nail1");
}

TEST_F(NailsScene, SelectionOutlivesTheSceneAndIsIgnoredWhilePaused) {
  player.frames(1);
  player.seconds(2.7f);
  player.tap(items[2]->gameObject());
  // The scene is built anew, but the static Name still holds nail2. Tapping that nail therefore
  // shows its marker without counting as a change, so the effect stays off.
  engine.startScene(0);  // a later visit
  player.frames(1);
  player.seconds(2.7f);
  player.tap(items[2]->gameObject());
  EXPECT_TRUE(markers[2]->activeSelf());
  EXPECT_FALSE(effectPlayed(2)) << "selected last time already";
  UiControl::Gameplay_Pause = true;
  player.tap(items[0]->gameObject());
  EXPECT_FALSE(markers[0]->activeSelf());
  EXPECT_EQ(Nails_OnOff::Name, "nail2");
}

TEST(AnimationSoundHooks, EveryHookPlaysSoundNine) {
  eng::HeadlessEngine engine;
  engine.registerScene(0, [](eng::Engine& e) {
    SoundBank::build(e);
    eng::GameObject& o = e.createObject("clip owner");
    o.addComponent<Anim_sound>();
    o.addComponent<Animation_script>();
    o.addComponent<Big_Animation_Control>();
  });
  engine.startScene(0);
  // One step lets the components start before the hooks are called.
  engine.step(0.01f);
  eng::GameObject* owner = engine.find("clip owner");
  owner->sendOperation("Ani_sound");
  owner->sendOperation("sound_ani");
  owner->sendOperation("sound_ani2");
  EXPECT_EQ(SoundBank::plays(9), 3);
}

}  // namespace
