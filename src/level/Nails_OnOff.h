#pragma once
// A selectable item of a group: touching it shows its marker and hides the other items'.
// Selecting a different item than last time plays the item's effect.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"

class Nails_OnOff : public eng::Component {
 public:
  // Object name of the item selected last, for the whole run; none at first.
  static std::optional<std::string> Name;

  eng::GameObject* Icon = nullptr;
  std::vector<eng::GameObject*> others_icons;
  eng::ParticleSystem* Particles = nullptr;

 protected:
  void onPointerDown() override;
};
