#pragma once
// Audio: PCM clips, sources on objects and the one listener.
//
// Effective gain of a source = (muted ? 0 : volume) × (ignoreListenerVolume ? 1 : listener volume).
// Pausing the listener pauses every source not marked ignoreListenerPause; resuming continues
// them where they were. Playback position advances in real (unscaled) time.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace eng {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  int channels = 1;
  std::vector<std::int16_t> samples;  // interleaved
  float lengthSeconds() const {
    return sampleRate > 0 && channels > 0
               ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate * channels)
               : 0.0f;
  }
  std::uint32_t backendHandle = 0;  // backend-private buffer id
};
using AudioClipPtr = std::shared_ptr<AudioClip>;

// The global listener state, owned by the engine.
struct AudioListener {
  float volume = 1;
  bool paused = false;
};

class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  float volume = 1;
  bool mute = false;
  bool loop = false;
  bool playOnEnable = false;
  bool ignoreListenerPause = false;
  bool ignoreListenerVolume = false;

  // Plays from the start (restarts when already playing).
  void play();
  void stop();
  bool isPlaying() const { return playing_; }
  // Playing but held by the listener's pause.
  bool isHeldByListenerPause() const;
  float playbackSeconds() const { return position_; }
  float effectiveGain() const;
  // How many times play() started this source (tests and the browser check count sounds).
  int playCount() const { return playCount_; }
  std::uint32_t backendHandle = 0;
  std::uint64_t playGeneration() const { return generation_; }

  // Advances the playback position (the engine calls it once per frame, unscaled time).
  void advance(float unscaledDt);
  // The engine hands each source its listener when the source is attached; a source without one
  // plays as under a listener at full volume that is not paused.
  void setListener(const AudioListener* listener) { listener_ = listener; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  const AudioListener* listener_ = nullptr;
  bool playing_ = false;
  float position_ = 0;
  int playCount_ = 0;
  std::uint64_t generation_ = 0;
};

}  // namespace eng
