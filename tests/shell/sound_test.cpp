// The sound player and the background music: stored "on" / "off" settings, sounds by number, the
// settings rows, the mute delay in game time and the one music component of the run.

#include <gtest/gtest.h>

#include "shell/BgSoundController.h"
#include "shell/shell_messages.h"
#include "shell/sound_controller.h"
#include "shell_fixture.h"

namespace {

using shell_test::Game;

// Scene 0 holds the sound player and one music object with its source and controller. As in the
// menu tests, sp and music point into the scene built last.
class Sound : public ::testing::Test {
 protected:
  // Only registers the scene, so a test may call it again. It has to do so after game.launch(),
  // because the new engine knows no scenes.
  void SetUp() override {
    game.engine().registerScene(0, [this](eng::Engine& en) {
      sp = shell_test::addSoundPlayer(en);
      auto& bg = en.createObject("BgMusic");
      music = &bg.addComponent<eng::AudioSource>();
      music->clip = std::make_shared<eng::AudioClip>();
      music->clip->sampleRate = 1000;
      // 10000 samples at 1000 per second make a silent 10 s clip, long enough that the playback
      // position does not wrap around in the tests that read it.
      music->clip->samples.assign(10000, 0);
      music->loop = true;
      music->playOnEnable = true;
      bg.addComponent<BgSoundController>().audioSource = music;
    });
  }
  void start() {
    game.engine().startScene(0);
    game.player().frames(1);
  }
  // n must name a real source. Entries 0 and 5 of the table are null, and the table ends at 12.
  eng::AudioSource& sound(int n) { return *sp.sounds[static_cast<std::size_t>(n)]; }
  float listenerVolume() { return game.engine().listener().volume; }
  // The refresh starts a new 0.2 s knob tween every frame, so a knob closes in on its place
  // over a few tenths of a second (unscaled time).
  void settleKnobs() { game.player().seconds(1); }
  // The labels run against their names: with the setting on, offLabel is active and onLabel
  // hidden. The knob must have come to rest, so let enough unscaled time pass first, as
  // settleKnobs() does.
  static void expectRow(const shell_test::Row& row, bool on, const char* what) {
    EXPECT_EQ(row.offLabel->activeSelf(), on) << what;
    EXPECT_EQ(row.onLabel->activeSelf(), !on) << what;
    EXPECT_EQ(row.bar->sprite.name, on ? "Green_bar" : "Red_bar") << what;
    EXPECT_NEAR(row.knob->transform().localPosition().x,
                on ? sound_controller::kKnobOn : sound_controller::kKnobOff, 0.01f)
        << what;
  }

  Game game;
  shell_test::SoundPlayer sp;
  eng::AudioSource* music = nullptr;
};

TEST_F(Sound, FirstLaunchStoresTheThreeDefaultsAndShowsEverythingOn) {
  start();
  EXPECT_EQ(sound_controller::instance, sp.player);
  settleKnobs();
  expectRow(sp.music, true, "music");
  expectRow(sp.sound, true, "sound");
  // The stored default "vibration_on" is "on", yet the row shows off, because it follows the
  // separate integer "Vibration", which a first launch does not write.
  expectRow(sp.vibration, false, "vibration");  // "Vibration" absent means off
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FLOAT_EQ(music->effectiveGain(), 1.0f);

  // A new engine reads the values back from disk, which shows that they were saved. No scene is
  // started, so nothing could write them again.
  game.launch();  // the defaults are in the file
  EXPECT_EQ(game.settings().getString("sound_on"), "on");
  EXPECT_EQ(game.settings().getString("music_on"), "on");
  EXPECT_EQ(game.settings().getString("vibration_on"), "on");
  EXPECT_FALSE(game.settings().has("Vibration"));
}

TEST_F(Sound, PlaysoundStartsWithSoundOnAndCutsAPlayingSoundOffWithSoundOff) {
  start();
  sp.player->playsound(7);
  game.player().frames(6);
  // After 6 frames the sound stands at 0.1 s; the second call puts it back to 0 and counts as
  // another start.
  sp.player->playsound(7);  // restarts from the beginning
  EXPECT_TRUE(sound(7).isPlaying());
  EXPECT_FLOAT_EQ(sound(7).playbackSeconds(), 0.0f);
  EXPECT_EQ(sound(7).playCount(), 2);

  // playsound() reads the setting at every call. With "off" the first call stops the running
  // sound, and the second starts nothing, so the count stays at 2.
  game.settings().setString("sound_on", "off");
  sp.player->playsound(7);
  EXPECT_FALSE(sound(7).isPlaying());
  sp.player->playsound(7);
  EXPECT_EQ(sound(7).playCount(), 2);

  game.settings().setString("sound_on", "unknown");  // neither on nor off: nothing happens
  // The third start comes from this direct play(). playsound() then neither restarts nor stops the
  // sound, while stopsound() works whatever the setting.
  sound(7).play();
  sp.player->playsound(7);
  EXPECT_TRUE(sound(7).isPlaying());
  EXPECT_EQ(sound(7).playCount(), 3);
  sp.player->stopsound(7);
  EXPECT_FALSE(sound(7).isPlaying());
}

TEST_F(Sound, SoundsOutsideTheTableAreLoggedAndIgnored) {
  start();
  // One index below the table, one null entry inside it and the first index past its end (13
  // entries, 0 to 12). Each call logs once, hence 2 per index.
  for (int n : {-1, 5, 13}) {
    eng::Log::clear();
    sp.player->playsound(n);
    sp.player->stopsound(n);
    EXPECT_EQ(eng::Log::count(msg::NoSoundInTable, {n}), 2);
  }
}

TEST_F(Sound, SoundOffWhilePausedFallsSilentOnly300MsOfGameTimeAfterPlayResumes) {
  start();
  game.engine().setTimeScale(0);
  game.engine().listener().paused = true;
  sp.player->soundclick();
  EXPECT_EQ(game.settings().getString("sound_on"), "off");
  sp.player->playsound(4);
  EXPECT_FALSE(sound(4).isPlaying());  // refused at once

  // 120 frames pass but no game time, so the mute delay does not advance. The listener volume
  // stays at 1 although the setting is already off.
  game.player().seconds(2);  // the clock stands still; the knob moves in unscaled time
  EXPECT_FLOAT_EQ(listenerVolume(), 1.0f);
  expectRow(sp.sound, false, "sound while paused");

  game.engine().setTimeScale(1);
  game.engine().listener().paused = false;
  // 17 frames are 0.283 s and 18 are 0.3 s, so the two checks enclose the end of the delay within
  // one frame.
  game.player().frames(17);  // 0.283 s
  EXPECT_FLOAT_EQ(listenerVolume(), 1.0f);
  game.player().frames(1);  // 0.3 s
  EXPECT_FLOAT_EQ(listenerVolume(), 0.0f);
  EXPECT_FLOAT_EQ(music->effectiveGain(), 1.0f);  // music follows the music setting alone
}

TEST_F(Sound, SoundBackOnWithinTheDelayEndsAudibleAfterThePendingMutes) {
  start();
  sp.player->soundclick();
  // The setting stays off for 6 frames, long enough for delayed mutes to be under way when the
  // second press turns it on again.
  game.player().frames(6);
  sp.player->soundclick();
  EXPECT_EQ(game.settings().getString("sound_on"), "on");
  game.player().frames(1);
  EXPECT_FLOAT_EQ(listenerVolume(), 1.0f);
  bool mutedAgain = false;
  // These are frames 8 to 27 after the first press. A mute started at that press is due at frame
  // 18, and one started in frame 6 by frame 24, so the loop sees the last of them.
  for (int i = 0; i < 20; ++i) {
    game.player().frames(1);
    mutedAgain = mutedAgain || listenerVolume() == 0.0f;
  }
  EXPECT_TRUE(mutedAgain);  // each pending routine still writes 0 once...
  game.player().frames(1);
  EXPECT_FLOAT_EQ(listenerVolume(), 1.0f);  // ...and the next refresh writes 1
  settleKnobs();
  expectRow(sp.sound, true, "sound");
}

TEST_F(Sound, ButtonSoundIsHeardUnderThePausedListener) {
  start();
  game.engine().listener().paused = true;
  game.engine().listener().volume = 0.25f;
  sp.player->playsound(3);
  sp.player->playsound(7);
  // 30 frames are 0.5 s, inside the 1 s clip. Sound 3 moves on at full gain despite the pause and
  // the volume of 0.25, whereas sound 7 is held.
  game.player().frames(30);
  EXPECT_GT(sound(3).playbackSeconds(), 0.4f);
  EXPECT_FLOAT_EQ(sound(3).effectiveGain(), 1.0f);
  EXPECT_TRUE(sound(7).isHeldByListenerPause());
}

TEST_F(Sound, ASecondMusicComponentDestroysItselfWhileTheMusicPlaysOn) {
  BgSoundController* second = nullptr;
  game.engine().registerScene(1, [&](eng::Engine& en) {
    auto& copy = en.createObject("BgMusic");
    auto& source = copy.addComponent<eng::AudioSource>();
    // The copy would start its own music when enabled, so a duplicate that stayed would play over
    // the first.
    source.playOnEnable = true;
    second = &copy.addComponent<BgSoundController>();
    second->audioSource = &source;
  });
  start();
  BgSoundController* first = BgSoundController::Instance();
  game.player().frames(30);
  game.engine().loadScene(1);
  game.player().frames(2);
  EXPECT_EQ(BgSoundController::Instance(), first);
  EXPECT_EQ(game.engine().findComponents<BgSoundController>().size(), 1u);
  // A single source means that the duplicate's AudioSource went too and not just its controller.
  EXPECT_EQ(game.engine().findComponents<eng::AudioSource>().size(), 1u);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->playCount(), 1);
  // 1 frame in start(), 30 before the load and 2 after it make 33. The position therefore never
  // went back to 0 across the scene change.
  EXPECT_NEAR(music->playbackSeconds(), 33 * shell_test::kFrame, 1e-4);  // from the first start
}

TEST_F(Sound, MusicKeepsItsSettingWhenALaunchStartsWithSoundEffectsOff) {
  // Stored before start(), so the sound player finds the effects already off when it comes up.
  game.settings().setString("sound_on", "off");
  start();
  game.player().seconds(1);
  EXPECT_FLOAT_EQ(listenerVolume(), 0.0f);
  EXPECT_FLOAT_EQ(music->effectiveGain(), 1.0f);
  game.settings().setString("music_on", "off");
  // One frame is enough, because the music setting is read again while the scene runs and is not
  // just taken at start-up.
  game.player().frames(1);
  EXPECT_FLOAT_EQ(music->effectiveGain(), 0.0f);
  EXPECT_TRUE(music->isPlaying());  // silenced, not stopped
}

// The toggles start from what the previous run stored, so the first press always changes it.
TEST_F(Sound, TogglesStartFromTheStoredSettings) {
  struct Case {
    const char* key;
    std::string stored;
    void (*toggle)(sound_controller&);
    std::string afterOnePress, afterTwoPresses;
  };
  const std::vector<Case> cases = {
      {"music_on", "off", [](sound_controller& p) { p.musicclick(); }, "on", "off"},
      {"music_on", "on", [](sound_controller& p) { p.musicclick(); }, "off", "on"},
      {"sound_on", "off", [](sound_controller& p) { p.soundclick(); }, "on", "off"},
      {"sound_on", "on", [](sound_controller& p) { p.soundclick(); }, "off", "on"},
  };
  // The value is written through the old engine and read by the new one after launch(). Both
  // presses come without a frame between them, so each toggle must work from the current setting
  // at once.
  for (const Case& c : cases) {
    game.settings().setString(c.key, c.stored);
    game.launch();
    SetUp();
    start();
    c.toggle(*sp.player);
    EXPECT_EQ(game.settings().getString(c.key), c.afterOnePress) << c.key << " " << c.stored;
    c.toggle(*sp.player);
    EXPECT_EQ(game.settings().getString(c.key), c.afterTwoPresses) << c.key << " " << c.stored;
  }
}

// Sound must be on again before musicclick(), because playsound() refuses the click while it is
// off. The click also has to play with the clock at 0, as in a paused scene.
TEST_F(Sound, MusicToggleClicksSoundToggleDoesNot) {
  start();
  sp.player->soundclick();  // off
  game.player().frames(1);
  sp.player->soundclick();  // on
  EXPECT_EQ(sound(3).playCount(), 0);
  game.engine().setTimeScale(0);
  sp.player->musicclick();
  EXPECT_EQ(sound(3).playCount(), 1);
  EXPECT_TRUE(sound(3).ignoreListenerPause);
  EXPECT_TRUE(sound(3).ignoreListenerVolume);
  EXPECT_EQ(game.settings().getString("music_on"), "off");
  settleKnobs();
  expectRow(sp.music, false, "music");
  EXPECT_FLOAT_EQ(music->volume, 0.0f);
}

TEST_F(Sound, VibrationRowWritesTheIntegerThePhotoCaptureReads) {
  start();
  // The key is missing at first, which counts as off, so the first press stores 1. The second
  // stores 0 and keeps the key.
  sp.player->vibrationclick();
  EXPECT_EQ(game.settings().getInt("Vibration"), 1);
  EXPECT_EQ(sound(3).playCount(), 1);
  settleKnobs();
  expectRow(sp.vibration, true, "vibration on");
  sp.player->vibrationclick();
  EXPECT_EQ(game.settings().getInt("Vibration"), 0);
  EXPECT_TRUE(game.settings().has("Vibration"));
  settleKnobs();
  expectRow(sp.vibration, false, "vibration off");

  game.settings().setInt("Vibration", 1);  // stored by an earlier run
  game.launch();
  SetUp();
  start();
  // The first press after a launch goes from the stored 1 to 0. Starting from an assumed off would
  // write 1 again and seem to do nothing.
  sp.player->vibrationclick();
  EXPECT_EQ(game.settings().getInt("Vibration"), 0);
}

}  // namespace
