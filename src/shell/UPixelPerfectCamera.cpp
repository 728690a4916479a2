#include "shell/UPixelPerfectCamera.h"

#include "shell/shell_messages.h"

void UPixelPerfectCamera::onCreate() {
  auto* camera = gameObject().getComponent<eng::Camera>();
  if (camera == nullptr) {
    eng::Log::error(msg::PixelCameraWithoutCamera, gameObject().name());
    return;
  }
  if (!(pixelsToUnits > 0)) {
    eng::Log::error(msg::PixelCameraNeedsPixelsToUnits, gameObject().name());
    return;
  }
  // The camera's size is measured in its play area (the whole screen on a phone).
  camera->orthographicSize = camera->playArea().h / pixelsToUnits * 0.5f;
}
