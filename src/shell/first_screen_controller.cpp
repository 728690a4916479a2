#include "shell/first_screen_controller.h"

#include "shell/shell_messages.h"

#include <algorithm>

void first_screen_controller::onStart() {
  engine().input().setMultiTouchEnabled(false);
  if (bar != nullptr) {
    progress_ = bar->value();
  } else {
    eng::Log::error(msg::FirstScreenWithoutProgressBar, gameObject().name());
  }
}

void first_screen_controller::onFrame() {
  if (progress_ < 1) progress_ = std::min(progress_ + kStepPerFrame, 1.0f);
  if (bar != nullptr) bar->setValue(progress_);
  // The handler keeps running until the change takes effect; the flag asks only once.
  if (progress_ >= 1 && !check_load_is_done) {
    engine().loadScene(kMainMenuScene);
    check_load_is_done = true;
  }
}
