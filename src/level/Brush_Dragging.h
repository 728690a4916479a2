#pragma once
// A design brush (polish colour or glitter colour). Works in every stage; a completed design
// canvas sends it back to its rest position.

#include "level/brush_motion.h"

class Brush_Dragging : public BrushMotion {
 public:
  // The design brush enabled most recently, so a completion acts on the one being shown.
  static Brush_Dragging* instance;

  eng::ParticleSystem* Particles = nullptr;

 protected:
  void onCreate() override;
  void onDestroy() override;
  void onEnable() override;
  void onStart() override;
  void onFrame() override;
  void onPointerDown() override;
  void onPointerUp() override;
  void onTriggerEnter(eng::GameObject& other) override;
  void onTriggerExit(eng::GameObject& other) override;
};
