#pragma once
// The background music: the first music component created plays on through every scene; copies
// placed in later scenes (or in a scene entered again) remove themselves.

#include "platform/engine.h"

class BgSoundController : public eng::Component {
 public:
  static BgSoundController* instance;
  static BgSoundController* Instance() { return instance; }

  // The music source; clip, looping and start of playback are set in the scene.
  eng::AudioSource* audioSource = nullptr;

 protected:
  void onCreate() override;
  void onDestroy() override;
};
