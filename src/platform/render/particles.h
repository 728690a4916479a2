#pragma once
// A small particle effect: emits sprites from the object's position, simulated on the CPU in
// game time. It plays when its object is shown (if playOnEnable) and on play(); stop() stops
// emitting and lets live particles fade out.

#include <vector>

#include "platform/core/object.h"
#include "platform/render/texture.h"

namespace eng {

class ParticleSystem : public Component {
 public:
  struct Particle {
    Vec3 position, velocity;
    float age = 0, lifetime = 1, size = 0.2f, rotation = 0, spin = 0;
  };

  // Settings.
  Sprite sprite;
  Color color{1, 1, 1, 1};
  int sortingOrder = 50;
  bool playOnEnable = true;
  bool loop = false;
  float duration = 1.0f;     // seconds of emission per play
  float ratePerSecond = 30;  // particles per second while emitting
  int burst = 20;            // particles emitted at once when play starts
  float lifetime = 0.8f;
  float speedMin = 1, speedMax = 3;
  float sizeMin = 0.15f, sizeMax = 0.35f;
  float gravity = -2;
  float spreadRadius = 0.2f;
  int maxParticles = 200;

  void play();
  void stop();
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  bool isEmitting() const { return emitting_; }
  const std::vector<Particle>& particles() const { return particles_; }
  // Advances the simulation (the engine calls it once per frame).
  void simulate(float dt);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void emit(int n);
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float emitTime_ = 0, emitCarry_ = 0;
};

}  // namespace eng
