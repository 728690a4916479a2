/*
 * Tracks whether each source is sounding and how far it has got. Starting it on enable or by hand
 * resets the position, per-frame advancing moves it until the clip ends or wraps, and disabling
 * rewinds it.
 */
#include "platform/audio/audio.h"

namespace eng {

void AudioSource::play() {
  playing_ = clip != nullptr;
  position_ = 0;
  ++playCount_;
  ++generation_;
}

void AudioSource::stop() {
  playing_ = false;
  position_ = 0;
}

bool AudioSource::isHeldByListenerPause() const {
  return playing_ && !ignoreListenerPause && listener_ && listener_->paused;
}

float AudioSource::effectiveGain() const {
  const float own = mute ? 0.0f : volume;
  return ignoreListenerVolume || !listener_ ? own : own * listener_->volume;
}

void AudioSource::advance(float unscaledDt) {
  if (!playing_ || !isActiveAndEnabled() || isHeldByListenerPause()) return;
  position_ += unscaledDt;
  const float len = clip ? clip->lengthSeconds() : 0.0f;
  if (position_ >= len) {
    // Subtracting lengths keeps the overshoot: a 2 s clip reaching 2.2 s continues at 0.2 s.
    if (loop && len > 0) {
      while (position_ >= len) position_ -= len;
    } else {
      playing_ = false;
      position_ = 0;
    }
  }
}

void AudioSource::onEnable() {
  if (playOnEnable) play();
}

void AudioSource::onDisable() {
  stop();
}

}  // namespace eng
