#pragma once
// What a photo shows: the scene gives the subject (the objects drawn, with everything under
// them), a backdrop of the photo's own and the rectangle the photo frames, in the local units of
// one object, so the framing follows the subject wherever the scene has put it and whatever
// shape the window has. Everything else of the scene (tools, cards, effects, the scene's own
// background) is left out of the photo.

#include <optional>
#include <vector>

#include "platform/engine.h"

struct PhotoFrame {
  // The rectangle is in this object's local units; without it the camera keeps its own view.
  const eng::GameObject* on = nullptr;
  eng::Vec2 min{}, max{};
  // Room left around the rectangle, as a share of the rectangle's half size.
  float margin = 0.08f;
};

// What a capture camera sees: the centre of its view and half its height (world units).
struct PhotoView {
  eng::Vec2 centre{};
  float halfHeight = 0;
};

// The view that shows `frame`'s rectangle, placed in the world by `toWorld`, centred with its
// margin in a photo of `aspect` (width / height); nothing for an empty rectangle.
std::optional<PhotoView> viewOf(const PhotoFrame& frame, const eng::Mat4& toWorld, float aspect);

// Where the capture camera must stand and how much it must see so that `frame` fills a photo of
// `aspect` (width / height) with its margin, centred. Returns false (camera untouched) when the
// frame has no object or an empty rectangle.
bool frameCamera(eng::Camera& camera, const PhotoFrame& frame, float aspect);

// Stretches `backdrop` (a sprite) over the whole view of `camera` at `aspect`, keeping the
// picture's proportions (it covers the view; what sticks out is not in the photo).
void coverView(eng::SpriteRenderer& backdrop, const eng::Camera& camera, float aspect);

// For the time it lives, every world renderer and particle system of the engine that is neither
// inside one of `shown` nor the backdrop is made invisible for the capture camera (its colour's
// alpha set to 0; the renderers skip what is fully transparent), then restored exactly.
// Nothing is enabled or disabled, so no handler of the scene runs and no particle is lost.
class CaptureCulling {
 public:
  CaptureCulling(eng::Engine& engine, const std::vector<eng::GameObject*>& shown);
  ~CaptureCulling();
  CaptureCulling(const CaptureCulling&) = delete;
  CaptureCulling& operator=(const CaptureCulling&) = delete;

 private:
  struct Hidden {
    float* alpha;
    float was;
  };
  void hide(float& alpha);
  std::vector<Hidden> hidden_;
};

// True when `object` is `root` or lies under it.
bool isInside(const eng::GameObject& object, const eng::GameObject& root);
