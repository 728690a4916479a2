/*
 * Publishes the scene's share panel through a static pointer and switches its popup on and off,
 * holding on to the photo it was opened with.
 */
#include "capture/SharingController.h"

#include "capture/capture_messages.h"

#include <utility>

SharingController* SharingController::instance = nullptr;

namespace {
const eng::StaticReset resetInstance([] { SharingController::instance = nullptr; });
}  // namespace

void SharingController::onCreate() {
  instance = this;
  if (SharingPanel == nullptr) eng::Log::warning(msg::SharePanelNotAssigned, name());
  if (SharingReference == nullptr) {
    eng::Log::warning(msg::SharePreviewNotAssigned, name());
  }
}

void SharingController::onDestroy() {
  // When a newer panel has already registered itself, the pointer is no longer ours to clear.
  if (instance == this) instance = nullptr;
}

void SharingController::ActiveSharingPopup(eng::TexturePtr photo) {
  texture = std::move(photo);
  if (SharingPanel != nullptr) SharingPanel->setActive(true);
}

void SharingController::wa() {
  if (SharingPanel != nullptr) SharingPanel->setActive(false);
}
