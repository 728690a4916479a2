#pragma once
// Small null-safe actions on the scene references that the level's components are given.

#include <initializer_list>
#include <utility>

#include "platform/engine.h"

class Scene_Refs {
 public:
  static void show(eng::GameObject* object, bool visible);
  // Enables or disables the object's 2D collider; a missing one is logged.
  static void enableCollider(eng::GameObject* object, bool enabled);
  static void enableCollider(eng::Collider2D* collider, bool enabled);
  // Shows or hides the object that holds the effect.
  static void showEffect(eng::ParticleSystem* effect, bool visible);
  static void playEffect(eng::ParticleSystem* effect);
  // Logs one warning listing the references of `owner` that the scene left unassigned.
  static void reportMissing(const eng::Component& owner,
                            std::initializer_list<std::pair<const void*, const char*>> refs);
};
