/*
 * Acts on scene objects, colliders and effects that may be unassigned: a null reference skips the
 * action, so callers need no check of their own.
 */
#include "level/Scene_Refs.h"

#include "level/level_messages.h"

#include <string>

void Scene_Refs::show(eng::GameObject* object, bool visible) {
  if (object != nullptr) object->setActive(visible);
}

void Scene_Refs::enableCollider(eng::GameObject* object, bool enabled) {
  if (object == nullptr) return;
  eng::Collider2D* collider = object->getComponent<eng::Collider2D>();
  // The object exists but cannot be switched, which points to a scene set-up error, so it is
  // logged, whereas a null object passes silently.
  if (collider == nullptr) {
    eng::Log::warning(msg::NoColliderToSwitch, object->name());
    return;
  }
  collider->setEnabled(enabled);
}

void Scene_Refs::enableCollider(eng::Collider2D* collider, bool enabled) {
  if (collider != nullptr) collider->setEnabled(enabled);
}

void Scene_Refs::showEffect(eng::ParticleSystem* effect, bool visible) {
  if (effect != nullptr) effect->gameObject().setActive(visible);
}

void Scene_Refs::playEffect(eng::ParticleSystem* effect) {
  if (effect != nullptr) effect->play();
}

// Taking `const void*` lets one list mix object and effect pointers. With A and C null and B set,
// the warning names "A, C"; with none null, nothing is logged.
void Scene_Refs::reportMissing(const eng::Component& owner,
                               std::initializer_list<std::pair<const void*, const char*>> refs) {
  std::string missing;
  for (const auto& [ref, name] : refs) {
    if (ref != nullptr) continue;
    if (!missing.empty()) missing += ", ";
    missing += name;
  }
  if (!missing.empty()) eng::Log::warning(msg::ReferencesNotAssigned, {missing}, owner.name());
}
