#pragma once
// The finger scene's stage machine: keeps the stage number that every tool reads and does the
// hand-overs between the tools (colliders, sprite fades, hint effects, the final buttons).

#include <vector>

#include "platform/engine.h"

class State_Control : public eng::Component {
 public:
  // Stage numbers of `States`.
  static constexpr int Startup = 0;
  static constexpr int Clipping = 1;
  static constexpr int Clipped = 2;
  static constexpr int Painting = 3;
  static constexpr int Painted = 4;
  static constexpr int Glittering = 5;
  static constexpr int Glittered = 6;
  static constexpr int Finished = 7;

  static State_Control* instance;
  static int States;

  int show_states = 0;
  // Once-flags of the four hand-overs: start, after clipping, after painting, after decorating.
  std::vector<bool> off;

  eng::GameObject* Nail_cutter = nullptr;
  eng::GameObject* Paint_brush = nullptr;
  eng::GameObject* Glitter_brush = nullptr;
  // Hint effects of the clipper, polish-brush and glitter icons; shown by activating their object.
  eng::ParticleSystem* Particle1 = nullptr;
  eng::ParticleSystem* Particle2 = nullptr;
  eng::ParticleSystem* Particle3 = nullptr;
  eng::GameObject* Camera_btn = nullptr;
  eng::GameObject* Scene_out = nullptr;

  State_Control();
  // Leaves the finger scene for the hand selection, through the loading screen.
  void scene_loading();

 protected:
  void onCreate() override;
  void onDestroy() override;
  void onStart() override;
  void onFrame() override;
};
