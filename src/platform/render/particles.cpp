/*
 * Simulates short-lived particles: play starts emission with a burst, and simulate ages, moves,
 * removes and then adds particles. Disabling drops the live ones at once, while stop only ends
 * emission.
 */
#include "platform/render/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object_host.h"
#include "platform/core/random.h"

namespace eng {

void ParticleSystem::play() {
  emitting_ = true;
  emitTime_ = 0;
  emitCarry_ = 0;
  emit(burst);
}

void ParticleSystem::stop() {
  emitting_ = false;
}

void ParticleSystem::onEnable() {
  if (playOnEnable) play();
}

void ParticleSystem::onDisable() {
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::emit(int n) {
  Random& rnd = host().random();
  const Vec3 origin = transform().position();
  // Particles beyond maxParticles are dropped, not queued for later.
  for (int i = 0; i < n && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Particle p;
    const float angle = rnd.range(0.0f, 6.2831853f);
    const float speed = rnd.range(speedMin, speedMax);
    const float r = rnd.range(0.0f, spreadRadius);
    // Offset and velocity share one angle, so particles fly outward from the centre.
    p.position = origin + Vec3{std::cos(angle) * r, std::sin(angle) * r, 0};
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0};
    p.lifetime = lifetime * rnd.range(0.7f, 1.0f);
    p.size = rnd.range(sizeMin, sizeMax);
    p.rotation = rnd.range(0.0f, 360.0f);
    p.spin = rnd.range(-180.0f, 180.0f);
    particles_.push_back(p);
  }
}

void ParticleSystem::simulate(float dt) {
  if (!isActiveAndEnabled()) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y += gravity * dt;
    p.position = p.position + p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  // Expired particles go before new ones are emitted, which frees their places under maxParticles.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_) return;
  emitTime_ += dt;
  emitCarry_ += ratePerSecond * dt;
  const int n = static_cast<int>(emitCarry_);
  // The fraction is carried over: 30 per second at 0.05 s gives 1.5, so one is emitted now and two
  // on the next such step.
  emitCarry_ -= static_cast<float>(n);
  emit(n);
  if (emitTime_ >= duration) {
    if (loop) {
      emitTime_ = 0;
    } else {
      emitting_ = false;
    }
  }
}

}  // namespace eng
