#pragma once
// The wet look of fresh polish. While the polish brush paints the nail, soft glints trail its
// bristles and dry off over a moment, so each stroke looks wet; when the polish is complete a
// shine runs once across the nail and the gloss settles into the polish's own picture.
//
// It reads the stage and the polish brush; it paints nothing and changes no canvas.

#include <vector>

#include "platform/engine.h"

class WetGloss : public eng::Component {
 public:
  std::vector<eng::SpriteRenderer*> glints;  // a pool of hidden glint sprites
  eng::Transform* brushPoint = nullptr;      // the polish brush's working point
  eng::Vec2 nailCentre{};                    // the nail plate, in world units
  eng::Vec2 nailHalfSize{};

  static constexpr float kGlintSeconds = 0.9f;   // a glint dries off in this time
  static constexpr float kTrailSpacing = 0.18f;  // world units of brush travel between glints
  static constexpr float kShineSeconds = 0.6f;   // the closing shine crosses the nail in this time
  static constexpr float kGlintAlpha = 0.75f;

  // Glints showing now (for tests and the guide).
  int wetGlints() const;

 protected:
  void onEnable() override;
  void onFrame() override;

 private:
  struct Glint {
    float age = 0;
    float life = 0;  // 0: free
    float delay = 0;
    float scale = 1;
  };
  void place(eng::Vec2 at, float scale, float delay);
  bool overNail(eng::Vec2 p) const;
  void age(float dt);
  std::vector<Glint> state_;
  eng::Vec2 lastTrail_{};
  bool trailing_ = false;
  bool shone_ = false;
  std::size_t next_ = 0;
};
