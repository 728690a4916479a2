#pragma once
// What every tappable thing of a scene must be, in a window of any shape: big enough for a finger
// (48 dp across, one window pixel being one dp) and inside the safe area of the area it is laid out
// in (clear of the notch and status bar at the top, the home indicator at the bottom and the
// rounded corners at the sides, where a phone has them): the game's portrait play area
// (play_shape.h), or the whole window for a canvas at its minimum scale.

#include <string>
#include <vector>

#include "platform/engine.h"

class ToolDrag;

namespace touch_test {

struct Screen {
  const char* name;
  int width, height;
};

// Something the player taps, by its outline in screen pixels, and the area it is laid out in
// (screen pixels; empty: the play area).
struct Target {
  std::string name;
  std::vector<eng::Vec2> outline;
  eng::Rect area{};
};

// Every button of the scene, by its screen rectangle.
std::vector<Target> buttonTargets(eng::Engine& engine);
// A world collider's outline on screen, moved by `shift` (world units).
std::vector<eng::Vec2> onScreen(const eng::Camera& camera, const eng::Collider2D& collider,
                                eng::Vec2 shift = {});
// A tool's touch outline on screen where the player picks it up: moved to its rest position.
std::vector<eng::Vec2> atRest(const eng::Camera& camera, const ToolDrag& tool);
// The game's play area of a width x height screen, and its safe area (screen pixels).
eng::Rect playArea(int width, int height);
eng::Rect safeArea(int width, int height);
// The safe area of a laid-out area (screen pixels).
eng::Rect safeAreaOf(const eng::Rect& area);
// The area a canvas lays out in (the play area, or the window for a canvas at its minimum
// scale), and the one the scene's world is laid out in: the largest of its canvases' areas.
eng::Rect canvasArea(const eng::UICanvas& canvas);
eng::Rect worldArea(eng::Engine& engine);
// Expects each target to be finger-sized and inside the safe area of its area (the play area of
// a width x height screen unless it names one); failures name `where` and the target.
void expectFingerSizedAndSafe(const std::vector<Target>& targets, int width, int height,
                              const std::string& where);

}  // namespace touch_test
