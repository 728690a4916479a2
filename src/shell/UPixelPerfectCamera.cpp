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
  camera->orthographicSize = static_cast<float>(engine().screenHeight()) / pixelsToUnits * 0.5f;
}
