#pragma once
// The polish brush of the painting stage. It only follows the finger and plays the brushing
// sound; the paint canvas under it paints, and its completion locks and removes this brush.

#include "level/brush_motion.h"

class PaintBrushl_Working1 : public BrushMotion {
 public:
  static PaintBrushl_Working1* instance;

  bool target_lock = false;  // the polish is complete
  eng::ParticleSystem* Completion_particles = nullptr;

 protected:
  void onCreate() override;
  void onDestroy() override;
  void onStart() override;
  void onFrame() override;
  void onPointerDown() override;
  void onPointerUp() override;
  void onTriggerEnter(eng::GameObject& other) override;
  void onTriggerExit(eng::GameObject& other) override;

 private:
  bool gateOpen() const;
};
