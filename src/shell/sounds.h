#pragma once
// The game's sound numbers, indexes into the sound table of the current scene's sound player
// (`sound_controller`), and the one way every component plays them. 0 and 5 are never requested.

enum class Sound : int {
  Brushing = 1,    // a polish or design brush moving over a nail
  Intro = 2,       // the intro animation's cue
  Button = 3,      // a button press; stays audible while a popup pauses the listener
  Play = 4,        // the main menu's Play
  Switch = 6,      // tool switch icons, carousel arrows
  Completion = 7,  // clipping, a canvas or the stickers finished; a finished finger shown
  Leave = 8,       // leaving the hand overview or the replay
  Tap = 9,         // a finger tap, palette switches, animation events
  Grab = 10,       // a tool picked up
  Clip = 11,       // a nail piece clipped
  Shutter = 12,    // a photo taken
};

// The index of `sound` in a sound table.
constexpr int soundNumber(Sound sound) {
  return static_cast<int>(sound);
}

// Plays `sound` on the current scene's sound player (`playsound`); nothing when the scene has
// none.
void playSound(Sound sound);
// Stops `sound` on the current scene's sound player (`stopsound`); nothing when it has none.
void stopSound(Sound sound);
