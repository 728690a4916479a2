#include "shell/CameraPropertiesCheck.h"

#include <sstream>
#include <string>

float CameraPropertiesCheck::cameraSize = 0;

namespace {
const eng::StaticReset resetStatics([] { CameraPropertiesCheck::cameraSize = 0; });
}

void CameraPropertiesCheck::onStart() {
  if (mainCam == nullptr) {
    eng::Log::error("Camera fitting has no camera", gameObject().name());
    return;
  }
  eng::SettingsStore& settings = *engine().services().settings;
  const float stored = settings.getFloat(kSizeKey);
  if (stored != 0) {
    // Computed once per installation: a new screen or a rotation does not search again.
    cameraSize = stored;
    mainCam->orthographicSize = stored;
    eng::Log::info("Getting Player Pref", gameObject().name());
    return;
  }
  if (engine().screenWidth() <= 0 || engine().screenHeight() <= 0) {
    eng::Log::error("Camera fitting needs a screen with a size", gameObject().name());
    return;
  }

  if (!search(measureWidth())) return;

  cameraSize = mainCam->orthographicSize;
  settings.setFloat(kSizeKey, cameraSize);
  eng::Log::info("Setting Player Pref", gameObject().name());
  mainCam->orthographicSize = cameraSize;
}

float CameraPropertiesCheck::measureWidth() {
  const eng::Vec3 left = mainCam->screenToWorldPoint({0, 0, kMarkerDepth});
  const eng::Vec3 right =
      mainCam->screenToWorldPoint({static_cast<float>(engine().screenWidth()), 0, kMarkerDepth});
  if (leftSide != nullptr) leftSide->transform().setPosition(left);
  if (rightSide != nullptr) rightSide->transform().setPosition(right);
  return (right - left).length();
}

// Steps the size by 0.01 until the width crosses 10.24, then takes the last size on the near side.
// The direction is chosen against 10.14, so a view between 10.14 and 10.24 wide grows by one step.
bool CameraPropertiesCheck::search(float width) {
  if (width == kChoiceWidth) return true;
  const bool grow = width < kChoiceWidth;
  const float startSize = mainCam->orthographicSize;
  float size = startSize;
  for (int steps = 0;; ++steps) {
    size = mainCam->orthographicSize;
    if (grow ? !(width < kStopWidth) : !(width > kStopWidth)) break;
    if (steps == kMaxSteps) {
      eng::Log::error("Camera fitting found no size; the camera keeps its size",
                      gameObject().name());
      mainCam->orthographicSize = startSize;
      measureWidth();
      return false;
    }
    mainCam->orthographicSize = grow ? size + kSizeStep : size - kSizeStep;
    width = measureWidth();
    if (!grow) {
      std::ostringstream line;
      line << width;
      eng::Log::info(line.str(), gameObject().name());
    }
  }
  mainCam->orthographicSize = grow ? size - kSizeStep : size + kSizeStep;
  return true;
}
