#pragma once
// Animators play keyframed clips on an object and its descendants: position, scale, rotation,
// alpha and active tracks, linear between keys, and events that send an operation by name to
// the animator's object at a chosen time. Disabling the animator stops it where it is (objects
// keep their current pose); enabling it again restarts the current clip from its start.

#include <string>
#include <vector>

#include "platform/core/object.h"

namespace eng {

enum class AnimProperty { PositionX, PositionY, ScaleX, ScaleY, RotationZ, Alpha, Active };

struct AnimKey {
  float time = 0;
  float value = 0;
};

struct AnimTrack {
  std::string path;  // child path from the animator's object ("" = the object; "a/b" nested)
  AnimProperty property = AnimProperty::PositionX;
  std::vector<AnimKey> keys;  // sorted by time; Active uses value != 0, stepped
  bool local = true;          // positions are local unless false
};

struct AnimEvent {
  float time = 0;
  std::string operation;
};

struct AnimClip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<AnimTrack> tracks;
  std::vector<AnimEvent> events;
};

class Animator : public Component {
 public:
  std::vector<AnimClip> clips;
  int currentClip = 0;
  float speed = 1;

  void play(int clipIndex);
  float time() const { return time_; }
  bool finished() const;
  // Advances the current clip (the engine calls it once per frame, game time).
  void advance(float dt);

 protected:
  void onEnable() override;

 private:
  void apply();
  void fireEvents(float from, float to);
  float time_ = 0;
};

}  // namespace eng
