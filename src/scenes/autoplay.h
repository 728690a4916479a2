#pragma once
// The autoplay: plays the road of one hand from launch, as a player would, only by touches,
// drags and key presses injected at the screen positions of named objects; it never calls the
// game's handlers or writes its statics. It prints one line per checkpoint, saves a screenshot
// at each, and succeeds only when every checkpoint is reached with no warning or error logged on
// the way, and each photo saved is a new picture in the album that reads back as the capture.
// It can play the road several times in one run (a soak), from the launch each time.
//
// The road: launch, the main menu (consent accepted and privacy closed on a first launch), Play,
// the loading screen, the hand selection, the hand overview, a tap on the middle finger, the
// intro, every piece of the drawn variant clipped in order, the polish painted to completion,
// the variant's stickers placed, a polish colour picked and painted, a pattern and a jewel, a
// photo taken and saved, leave, back through the hand selection to the hand overview where the
// finger's design shows, and a photo of the whole hand taken and saved.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>

namespace eng {
class Engine;
}

namespace content {

struct AutoplayOptions {
  // Where the checkpoint screenshots go ("<NN>_<checkpoint>.png", "h<hand>_<NN>_..." when
  // several hands are played); none when empty.
  std::filesystem::path screenshotDir;
  // The reference variant to play (0, 1 or 2): while another one is drawn, the autoplay leaves
  // the finger scene with the space key and taps the finger again. -1 plays whichever is drawn
  // when one hand is played, and the three in turn when several are.
  int variant = -1;
  // Set when `variant` is only the next in turn: after eight draws of others, the drawn one is
  // played.
  bool variantInTurn = false;
  // How many times the road is played, each from the launch.
  int hands = 1;
  // Called after each hand played to its end, with its number (from 1).
  std::function<void(int)> afterHand;
  // The design it makes on the middle finger: palette positions of the polish colour, the
  // pattern and the jewel.
  int colour = 5;   // blue
  int pattern = 2;  // polka
  int jewel = 0;    // diamond
  // Seeds the engine's random generator before the launch, for a repeatable road.
  std::uint32_t seed = 1;
  // One line per checkpoint goes here.
  std::ostream* report = nullptr;
};

// Plays the road on `engine`, which has the game's scenes registered (registerGameScenes) and
// has not started a scene yet; steps it at 1/60 s a frame. Returns 0 when every checkpoint of
// every hand was reached, 1 at the first that failed (its line names it and why). What was logged
// before the call (the backend's own notices) does not count.
int runAutoplay(eng::Engine& engine, const AutoplayOptions& options);

}  // namespace content
