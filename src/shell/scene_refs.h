#pragma once
// Small null-safe actions on the scene references that components are given: popups, panels,
// labels and effects are shown and hidden, never created, and a field the scene left unassigned
// is skipped.

#include <initializer_list>
#include <utility>

#include "platform/engine.h"

namespace scene_refs {

// Activates or deactivates `object`; nothing for null.
void show(eng::GameObject* object, bool visible);
// Enables or disables the object's 2D collider; a missing one is logged.
void enableCollider(eng::GameObject* object, bool enabled);
void enableCollider(eng::Collider2D* collider, bool enabled);
// Shows or hides the object that holds the effect.
void showEffect(eng::ParticleSystem* effect, bool visible);
void playEffect(eng::ParticleSystem* effect);
// Logs one warning listing the references of `owner` that the scene left unassigned.
void reportMissing(const eng::Component& owner,
                   std::initializer_list<std::pair<const void*, const char*>> refs);

}  // namespace scene_refs
