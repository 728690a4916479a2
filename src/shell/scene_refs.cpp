/*
 * Switches scene objects, colliders and effects on or off through pointers that may be null. A
 * null reference is skipped without a log line; an object that lacks a collider gets a warning,
 * and reportMissing gathers unassigned fields into one message.
 */
#include "shell/scene_refs.h"

#include "shell/shell_messages.h"

#include <string>

namespace scene_refs {

void show(eng::GameObject* object, bool visible) {
  if (object != nullptr) object->setActive(visible);
}

void enableCollider(eng::GameObject* object, bool enabled) {
  if (object == nullptr) return;
  eng::Collider2D* collider = object->getComponent<eng::Collider2D>();
  if (collider == nullptr) {
    eng::Log::warning(msg::NoColliderToSwitch, object->name());
    return;
  }
  collider->setEnabled(enabled);
}

void enableCollider(eng::Collider2D* collider, bool enabled) {
  if (collider != nullptr) collider->setEnabled(enabled);
}

void showEffect(eng::ParticleSystem* effect, bool visible) {
  if (effect != nullptr) effect->gameObject().setActive(visible);
}

void playEffect(eng::ParticleSystem* effect) {
  if (effect != nullptr) effect->play();
}

void reportMissing(const eng::Component& owner,
                   std::initializer_list<std::pair<const void*, const char*>> refs) {
  std::string missing;
  // Names are joined in list order: if a and c are null among refs named a, b and c, the message
  // lists "a, c". With none null, nothing is logged.
  for (const auto& [ref, name] : refs) {
    if (ref != nullptr) continue;
    if (!missing.empty()) missing += ", ";
    missing += name;
  }
  if (!missing.empty()) eng::Log::warning(msg::ReferencesNotAssigned, {missing}, owner.name());
}

}  // namespace scene_refs
