#include "shell/UPixelPerfectCamera.h"

void UPixelPerfectCamera::onCreate() {
  auto* camera = gameObject().getComponent<eng::Camera>();
  if (camera == nullptr) {
    eng::Log::error("Pixel-per-unit camera has no camera on its object", gameObject().name());
    return;
  }
  if (!(pixelsToUnits > 0)) {
    eng::Log::error("Pixel-per-unit camera needs pixelsToUnits above 0", gameObject().name());
    return;
  }
  // The camera's size is measured in its play area (the whole screen on a phone).
  camera->orthographicSize = camera->playArea().h / pixelsToUnits * 0.5f;
}
