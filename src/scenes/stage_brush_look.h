#pragma once
// The stage's polish brush carries the polish the reference card asks for: once the reference
// has drawn its variant, the brush's picture becomes that variant's (pink, mint or purple
// bristles), so the brush in view never shows one colour and paints another.

#include <array>

#include "platform/engine.h"

class StageBrushLook : public eng::Component {
 public:
  static constexpr int kVariants = 3;

  eng::SpriteRenderer* brush = nullptr;
  std::array<eng::Sprite, kVariants> looks{};  // by reference variant

 protected:
  void onFrame() override;

 private:
  int shown_ = -1;
};
