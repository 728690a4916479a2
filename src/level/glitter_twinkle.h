#pragma once
// Glitter that sparkles: while a glitter layer shows on the nail, small sparkles twinkle, one
// after another, at points of the nail where the glitter is painted (its canvas's alpha there),
// each swelling and fading in a moment. It reads the layers; it paints nothing.

#include <vector>

#include "platform/engine.h"

class TavrinMasking;

class GlitterTwinkle : public eng::Component {
 public:
  std::vector<TavrinMasking*> glitterLayers;   // the palette's glitter canvases
  std::vector<eng::SpriteRenderer*> sparkles;  // a pool of hidden sparkle sprites
  eng::Vec2 nailCentre{};
  eng::Vec2 layerSize{};  // the canvases' quad, in world units

  static constexpr float kEverySeconds = 0.12f;  // a new sparkle this often
  static constexpr float kSparkleSeconds = 0.55f;

  int twinkling() const;

 protected:
  void onEnable() override;
  void onFrame() override;

 private:
  bool glitterAt(eng::Vec2 world) const;
  struct Twinkle {
    float age = 0;
    bool on = false;
  };
  std::vector<Twinkle> state_;
  float untilNext_ = 0;
  std::size_t next_ = 0;
  unsigned step_ = 0;  // walks a fixed scatter of points over the nail
};
