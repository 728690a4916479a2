#pragma once
// A scene's sound player as the real scenes carry it: one audio source per sound number, so a
// test can count how often each number was played and see whether it is still sounding.

#include "platform/engine.h"

class SoundBank {
 public:
  static constexpr int kSounds = 13;
  // Adds the sound player object to the scene being built, with sound effects on.
  static void build(eng::Engine& engine);
  // Gives every source of the running scene's sound player a silent clip of a minute, so nothing
  // ends on its own during a test.
  static void lengthenClips();
  static int plays(int number);
  static bool playing(int number);
};
