/*
 * Mirrors the engine's audio sources onto OpenAL sources, one for each. sync() creates missing AL
 * sources, lets follow() bring each in line with its engine source, and then deletes those whose
 * engine source or clip has gone. Clips become AL buffers in bufferFor() when first played and are
 * shared by the sources that play them. A null context_ means there is no sound, and the methods
 * that use the context then return early. While suspended, sync() does nothing.
 */
#include "platform/backend/openal/openal_audio.h"

#include <algorithm>

#include "platform/backend/openal/openal_messages.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"

namespace eng::openal {

OpenAlAudio::OpenAlAudio() {
  device_ = alcOpenDevice(nullptr);
  if (!device_) {
    Log::warning(msg::NoAudioDevice);
    return;
  }
  context_ = alcCreateContext(device_, nullptr);
  if (!context_ || alcMakeContextCurrent(context_) != ALC_TRUE) {
    Log::warning(msg::NoAudioContext);
    // The context has to go before its device, and both pointers end up null so that the other
    // methods see there is no audio.
    if (context_) alcDestroyContext(context_);
    alcCloseDevice(device_);
    context_ = nullptr;
    device_ = nullptr;
  }
}

// Takes ownership of both handles: they are released here on failure and by the destructor
// otherwise.
OpenAlAudio::OpenAlAudio(ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context) {
  if (!context_ || alcMakeContextCurrent(context_) != ALC_TRUE) {
    Log::warning(msg::NoAudioContext);
    if (context_) alcDestroyContext(context_);
    if (device_) alcCloseDevice(device_);
    context_ = nullptr;
    device_ = nullptr;
  }
}

OpenAlAudio::~OpenAlAudio() {
  if (!context_) return;
  alcMakeContextCurrent(context_);
  // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
  // source.
  for (auto& [key, e] : sources_) {
    alSourceStop(e.source);
    alDeleteSources(1, &e.source);
  }
  for (auto& [key, b] : buffers_) alDeleteBuffers(1, &b.buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

// Frees a clip's buffer for deletion. A source must be stopped before its buffer can be changed,
// and clearing e.clip keeps follow() from starting a source that has nothing to play.
void OpenAlAudio::detachClip(const AudioClip* clip) {
  for (auto& [key, e] : sources_) {
    if (e.clip != clip) continue;
    alSourceStop(e.source);
    alSourcei(e.source, AL_BUFFER, 0);
    e.clip = nullptr;
  }
}

// Returns the clip's buffer, loading it on first use, or 0 if there is no clip or it cannot be
// loaded. A failure is not stored, so the next play tries again.
ALuint OpenAlAudio::bufferFor(const AudioClipPtr& clip) {
  if (!clip) return 0;
  auto it = buffers_.find(clip.get());
  if (it != buffers_.end() && it->second.owner.expired()) {
    // A clip that is gone left its buffer at this address.
    detachClip(clip.get());
    alDeleteBuffers(1, &it->second.buffer);
    buffers_.erase(it);
    it = buffers_.end();
  }
  if (it != buffers_.end()) return it->second.buffer;

  // Samples are interleaved, so their count must divide evenly by the channels: 5 samples in
  // stereo would leave half a frame and are refused.
  const bool usable = (clip->channels == 1 || clip->channels == 2) && clip->sampleRate > 0 &&
                      !clip->samples.empty() &&
                      clip->samples.size() % static_cast<std::size_t>(clip->channels) == 0;
  if (!usable) {
    Log::error(msg::ClipHasNoPcm, clip->name);
    return 0;
  }
  BufferEntry b;
  b.owner = clip;
  // Clears any earlier error, so that the check below reports only on these two calls.
  alGetError();
  alGenBuffers(1, &b.buffer);
  alBufferData(b.buffer, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
               clip->samples.data(),
               static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t)), clip->sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    Log::error(msg::ClipNotLoaded, clip->name);
    alDeleteBuffers(1, &b.buffer);
    return 0;
  }
  clip->backendHandle = b.buffer;
  buffers_.emplace(clip.get(), b);
  return b.buffer;
}

// Sends only differences to OpenAL, comparing the engine source with the values last stored in the
// entry. Clip, gain and looping are settled first, then a new play is started, and last the actual
// AL state is matched to whether the source should be playing, held or stopped.
void OpenAlAudio::follow(AudioSource& src, SourceEntry& e) {
  const ALuint s = e.source;
  const bool wanted = src.isPlaying() && src.isActiveAndEnabled();
  const bool held = src.isHeldByListenerPause();
  if (src.clip.get() != e.clip && e.clip != nullptr) {
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, 0);
    e.clip = nullptr;
  }
  const float gain = src.effectiveGain();
  if (gain != e.gain) {
    alSourcef(s, AL_GAIN, gain);
    e.gain = gain;
  }
  if (src.loop != e.looping) {
    alSourcei(s, AL_LOOPING, src.loop ? AL_TRUE : AL_FALSE);
    e.looping = src.loop;
  }
  if (src.playGeneration() != e.generation) {
    // A new play: from the start, even when it was already playing.
    e.generation = src.playGeneration();
    if (wanted) {
      if (const ALuint buffer = bufferFor(src.clip)) {
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
        e.clip = src.clip.get();
        alSourceRewind(s);
        // A held source stays rewound in AL_INITIAL with its clip set; the last branch below
        // starts it once the hold ends.
        if (!held) alSourcePlay(s);
      }
    }
  }
  ALint state = AL_INITIAL;
  alGetSourcei(s, AL_SOURCE_STATE, &state);
  if (!wanted) {
    if (state == AL_PLAYING || state == AL_PAUSED) alSourceStop(s);
  } else if (held) {
    if (state == AL_PLAYING) alSourcePause(s);
  } else if (state == AL_PAUSED || (state == AL_INITIAL && e.clip != nullptr)) {
    alSourcePlay(s);
  }
}

void OpenAlAudio::sync(Engine& engine) {
  if (!context_ || suspended_) return;
  alcMakeContextCurrent(context_);
  // Marks all entries as unseen; those the loop does not reach belong to sources the engine no
  // longer lists, and dropUnseen() deletes them.
  for (auto& [key, e] : sources_) e.seen = false;
  for (AudioSource* src : engine.audioSources()) {
    auto it = sources_.find(src);
    if (it != sources_.end() && it->second.source != src->backendHandle) {
      // A source that is gone left its AL source at this address.
      alDeleteSources(1, &it->second.source);
      sources_.erase(it);
      it = sources_.end();
    }
    if (it == sources_.end()) {
      SourceEntry e;
      alGenSources(1, &e.source);
      // Placed on the listener and without distance falloff, so loudness comes from the gain
      // alone.
      alSourcei(e.source, AL_SOURCE_RELATIVE, AL_TRUE);
      alSource3f(e.source, AL_POSITION, 0, 0, 0);
      alSourcef(e.source, AL_ROLLOFF_FACTOR, 0);
      src->backendHandle = e.source;
      it = sources_.emplace(src, e).first;
    }
    it->second.seen = true;
    follow(*src, it->second);
  }
  dropUnseen();
  dropDeadClips();
}

void OpenAlAudio::dropUnseen() {
  for (auto it = sources_.begin(); it != sources_.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    alSourceStop(it->second.source);
    alDeleteSources(1, &it->second.source);
    it = sources_.erase(it);
  }
}

void OpenAlAudio::dropDeadClips() {
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    if (!it->second.owner.expired()) {
      ++it;
      continue;
    }
    // Sources may still hold the buffer of a clip that is gone, so they let go of it before it is
    // deleted.
    detachClip(it->first);
    alDeleteBuffers(1, &it->second.buffer);
    it = buffers_.erase(it);
  }
}

void OpenAlAudio::setSuspended(bool suspended) {
  if (!context_ || suspended == suspended_) return;
  suspended_ = suspended;
  alcMakeContextCurrent(context_);
  if (suspended) {
    suspendedSources_.clear();
    for (auto& [key, e] : sources_) {
      ALint state = AL_INITIAL;
      alGetSourcei(e.source, AL_SOURCE_STATE, &state);
      // Only sources that are playing now are remembered, so those already paused by the listener
      // pause stay paused on resume. The stored names remain valid because sync(), which deletes
      // sources, does not run meanwhile.
      if (state == AL_PLAYING) {
        alSourcePause(e.source);
        suspendedSources_.push_back(e.source);
      }
    }
  } else {
    for (ALuint s : suspendedSources_) alSourcePlay(s);
    suspendedSources_.clear();
  }
}

// Reads the state from OpenAL itself rather than from the stored entry; without a context or an
// entry, the default SourceState is returned.
OpenAlAudio::SourceState OpenAlAudio::inspect(const AudioSource& source) const {
  SourceState out;
  auto it = sources_.find(&source);
  if (!context_ || it == sources_.end()) return out;
  out.exists = true;
  alcMakeContextCurrent(context_);
  alGetSourcei(it->second.source, AL_SOURCE_STATE, &out.state);
  alGetSourcef(it->second.source, AL_GAIN, &out.gain);
  ALint looping = AL_FALSE;
  alGetSourcei(it->second.source, AL_LOOPING, &looping);
  out.looping = looping == AL_TRUE;
  return out;
}

}  // namespace eng::openal
