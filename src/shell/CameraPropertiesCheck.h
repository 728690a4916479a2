#pragma once
// Fits the orthographic main camera to the device: searches once per installation for the size at
// which the screen's full width shows 10.24 world units, stores it as "CameraSize" and applies
// the stored size on every later start.

#include "platform/engine.h"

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

  // The fitted size.
  static float cameraSize;

  eng::Camera* mainCam = nullptr;
  // Moved to the bottom-left and bottom-right corners of the screen by the search.
  eng::GameObject* leftSide = nullptr;
  eng::GameObject* rightSide = nullptr;

 protected:
  void onStart() override;

 private:
  // Places the markers at the bottom corners and gives the view width between them.
  float measureWidth();
  // False when no size was found (the camera then keeps its starting size).
  bool search(float width);
};
