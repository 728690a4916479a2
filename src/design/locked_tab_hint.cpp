#include "design/locked_tab_hint.h"

#include "shell/sounds.h"

void LockedTabHint::explain() {
  if (notice == nullptr) return;
  playSound(Sound::Button);
  notice->setActive(true);
  noticeLeft_ = kNoticeSeconds;
}

void LockedTabHint::onFrame() {
  if (tab != nullptr && cover != nullptr) {
    const bool usable = tab->isActiveAndEnabled() && tab->interactable;
    if (cover->activeSelf() == usable) cover->setActive(!usable);
  }
  if (noticeLeft_ > 0) {
    // Unscaled: a notice shown just before a popup opens still goes away.
    noticeLeft_ -= engine().unscaledDeltaTime();
    if (noticeLeft_ <= 0 && notice != nullptr) notice->setActive(false);
  }
}
