#pragma once
// Fits the orthographic main camera to the device: searches once per installation for the size at
// which the play area's full width (Engine::playArea) shows 10.24 world units, stores it as
// "CameraSize" and applies the stored size on every later start. A stored value that is no camera
// size at all (not finite, not positive, absurdly large) counts as absent: fitted and stored
// again. A stored size that would show a plainly wrong view in this play area (its touch targets
// beyond the sides, or the world shrunk towards a strip) is replaced for the run by a fresh fit,
// without changing the store.

#include "platform/engine.h"
#include "shell/play_shape.h"

class CameraPropertiesCheck : public eng::Component {
 public:
  // The direction of the search is chosen against this width, the search runs against kStopWidth.
  static constexpr float kChoiceWidth = 10.14f;
  static constexpr float kStopWidth = 10.24f;
  static constexpr float kSizeStep = 0.01f;
  static constexpr float kMarkerDepth = 10;
  // Far beyond any real screen; only a broken camera or screen gets there.
  static constexpr int kMaxSteps = 100000;
  static constexpr const char* kSizeKey = "CameraSize";
  // Stored sizes outside this range are no camera size (a fit gives about 9 to 12).
  static constexpr float kSmallestSize = 0.01f;
  static constexpr float kLargestSize = 1000;
  // A stored size is kept while the view it gives lies between these widths. Narrower, the
  // world's touch targets (laid out across 10.24 units, kept 2.5 % clear of each side) leave the
  // screen; wider than a fit on the narrowest play area shown on the widest one, the world
  // shrinks towards a strip.
  static constexpr float kNarrowestKeptView = kStopWidth * 0.95f;
  static constexpr float kWidestKeptView =
      kStopWidth * play_shape::kWidest / play_shape::kNarrowest * 1.01f;  // 1 % for rounding

  // The fitted size.
  static float cameraSize;

  eng::Camera* mainCam = nullptr;
  // Moved to the bottom-left and bottom-right corners of the screen by the search.
  eng::GameObject* leftSide = nullptr;
  eng::GameObject* rightSide = nullptr;

 protected:
  void onStart() override;

 private:
  static bool usableSize(float size);
  static bool showsPlainlyWrongView(float viewWidth);
  // Places the markers at the bottom corners of the play area and gives the view width between
  // them.
  float measureWidth();
  // False when no size was found (the camera then keeps its starting size).
  bool search(float width);
};
