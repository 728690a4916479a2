#include "shell/CameraPropertiesCheck.h"

#include "shell/shell_messages.h"

#include <cmath>
#include <sstream>
#include <string>

float CameraPropertiesCheck::cameraSize = 0;

namespace {
const eng::StaticReset resetStatics([] { CameraPropertiesCheck::cameraSize = 0; });
}

void CameraPropertiesCheck::onStart() {
  if (mainCam == nullptr) {
    eng::Log::error(msg::FittingHasNoCamera, gameObject().name());
    return;
  }
  eng::SettingsStore& settings = *engine().services().settings;
  const float stored = settings.getFloat(kSizeKey);
  const eng::Rect area = mainCam->playArea();
  if (stored != 0 && !usableSize(stored)) {
    // A damaged or hand-edited store: fitted and stored again as if it were absent.
    eng::Log::warning(msg::UnusableStoredSize, gameObject().name());
  } else if (stored != 0) {
    // Computed once per installation: a new screen or a rotation does not search again.
    cameraSize = stored;
    mainCam->orthographicSize = stored;
    eng::Log::info(msg::GettingPlayerPref, gameObject().name());
    if (area.h > 0 && showsPlainlyWrongView(2 * stored * area.w / area.h)) {
      // A size fitted for another shape (a store from a landscape screen, or from a short phone
      // now used on a tall one) would cut the world off at the sides or shrink it to a strip:
      // this run fits the camera to its own play area; the store keeps the installation's size.
      eng::Log::info(msg::StoredSizeMisfits, gameObject().name());
      if (search(measureWidth())) cameraSize = mainCam->orthographicSize;
    }
    return;
  }
  if (area.w <= 0 || area.h <= 0) {
    eng::Log::error(msg::FittingNeedsScreenSize, gameObject().name());
    return;
  }

  if (!search(measureWidth())) return;

  cameraSize = mainCam->orthographicSize;
  settings.setFloat(kSizeKey, cameraSize);
  eng::Log::info(msg::SettingPlayerPref, gameObject().name());
  mainCam->orthographicSize = cameraSize;
}

bool CameraPropertiesCheck::usableSize(float size) {
  return std::isfinite(size) && size >= kSmallestSize && size <= kLargestSize;
}

bool CameraPropertiesCheck::showsPlainlyWrongView(float viewWidth) {
  return viewWidth < kNarrowestKeptView || viewWidth > kWidestKeptView;
}

// The markers go to the bottom corners of the play area: the fitted width is the play area's.
float CameraPropertiesCheck::measureWidth() {
  const eng::Rect area = mainCam->playArea();
  const eng::Vec3 left = mainCam->screenToWorldPoint({area.x, area.y, kMarkerDepth});
  const eng::Vec3 right = mainCam->screenToWorldPoint({area.x + area.w, area.y, kMarkerDepth});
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
      eng::Log::error(msg::FittingFoundNoSize, gameObject().name());
      mainCam->orthographicSize = startSize;
      measureWidth();
      return false;
    }
    mainCam->orthographicSize = grow ? size + kSizeStep : size - kSizeStep;
    width = measureWidth();
    if (!grow) {
      std::ostringstream line;
      line << width;
      eng::Log::info(msg::FittingWidth, {line.str()}, gameObject().name());
    }
  }
  mainCam->orthographicSize = grow ? size - kSizeStep : size + kSizeStep;
  return true;
}
