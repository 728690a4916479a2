#pragma once
// Audio on OpenAL (AL 1.1 core and ALC only, so the browser build shares it). Clips become AL
// buffers on first play; each engine source gets an AL source that follows it every frame:
//   - a new play (the source's play generation moved) restarts the AL source from the start;
//   - stopped, or no longer playing, stops it;
//   - held by the listener's pause, it is paused (and resumes where it was);
//   - its gain is the engine's effective gain (volume, mute, listener volume unless ignored).
// Sources play unattenuated (relative to the listener, at its position).
// Without an audio device the game runs silent: one warning, and every call does nothing.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/audio.h"

namespace eng {
class Engine;
}

namespace eng::openal {

class OpenAlAudio {
 public:
  // Opens the default output device.
  OpenAlAudio();
  // Adopts an open device and its context (a loopback device in tests); both are closed here.
  OpenAlAudio(ALCdevice* device, ALCcontext* context);
  ~OpenAlAudio();
  OpenAlAudio(const OpenAlAudio&) = delete;
  OpenAlAudio& operator=(const OpenAlAudio&) = delete;

  bool available() const { return context_ != nullptr; }
  // Brings every AL source in line with the engine's sources and listener.
  void sync(Engine& engine);
  // Holds every sound while the game is away (window minimised) and lets them go on after.
  void setSuspended(bool suspended);

  // What an engine source sounds like now (tests).
  struct SourceState {
    bool exists = false;
    ALint state = AL_INITIAL;
    float gain = 0;
    bool looping = false;
  };
  SourceState inspect(const AudioSource& source) const;
  std::size_t liveSources() const { return sources_.size(); }
  std::size_t liveBuffers() const { return buffers_.size(); }

 private:
  struct SourceEntry {
    ALuint source = 0;
    std::uint64_t generation = 0;
    const AudioClip* clip = nullptr;
    float gain = -1;
    bool looping = false;
    bool seen = false;
  };
  struct BufferEntry {
    std::weak_ptr<AudioClip> owner;
    ALuint buffer = 0;
  };
  ALuint bufferFor(const AudioClipPtr& clip);
  void detachClip(const AudioClip* clip);
  void follow(AudioSource& src, SourceEntry& e);
  void dropUnseen();
  void dropDeadClips();

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  bool suspended_ = false;
  std::unordered_map<const AudioSource*, SourceEntry> sources_;
  std::unordered_map<const AudioClip*, BufferEntry> buffers_;
  std::vector<ALuint> suspendedSources_;
};

}  // namespace eng::openal
