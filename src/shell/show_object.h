#pragma once
// Popups, panels and labels are shown and hidden, never created; a field the scene left
// unassigned is skipped.

#include "platform/engine.h"

inline void showObject(eng::GameObject* object, bool visible) {
  if (object != nullptr) object->setActive(visible);
}
