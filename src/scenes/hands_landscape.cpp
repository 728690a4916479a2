#include "scenes/hands_landscape.h"

#include <algorithm>

namespace content::hands_landscape {

namespace {

// Between the arrow's touch area and the window's side: the landscape side inset and a margin
// of its own (window pixels).
constexpr float kSideGapPixels = landscape_safe::kSide * kLandscapeMinScale + 20;
// The carousel's cards, from the front card's foot to the back cards' tops (world y).
constexpr float kCardsFoot = -4.3f;
constexpr float kCardsTop = 1.84f;
// Above the cards the hint and a gap; below them a margin over the bottom edge (pixels).
constexpr float kAboveCardsPixels = kCarouselHintFoot * kLandscapeMinScale + 8;
constexpr float kBelowCardsPixels = 20;

}  // namespace

LandscapeViewDesc carouselView(float height) {
  const float pixelsPerUnit =
      std::max(height - kAboveCardsPixels - kBelowCardsPixels, 1.0f) / (kCardsTop - kCardsFoot);
  const float halfHeight = height / (2 * pixelsPerUnit);
  return {.halfHeight = halfHeight,
          .centreY = kCardsFoot - kBelowCardsPixels / pixelsPerUnit + halfHeight};
}

void placeGear(LandscapeLayout& layout, eng::UIButton& gear) {
  layout.add(*gear.element(), {1, 1},
             {-(landscape_safe::kSide + 44), -(landscape_safe::kTop + 44)});
}

void CarouselInWindow::onStart() {
  if (left != nullptr) leftPortrait_ = left->transform().position();
  if (right != nullptr) rightPortrait_ = right->transform().position();
}

void CarouselInWindow::onFrame() {
  const bool now = layout != nullptr && layout->landscape();
  if (left == nullptr || right == nullptr) return;
  if (!now) {
    if (landscape_) {
      left->transform().setPosition(leftPortrait_);
      right->transform().setPosition(rightPortrait_);
    }
    landscape_ = false;
    return;
  }
  landscape_ = true;
  // The carousel's view is centred on x 0; the window's width follows a resize at once.
  const float height = static_cast<float>(engine().screenHeight());
  const float width = static_cast<float>(engine().screenWidth());
  const LandscapeViewDesc fitted = carouselView(height);
  const float pixelsPerUnit = height / (2 * fitted.halfHeight);
  const float x = width / (2 * pixelsPerUnit) - kSideGapPixels / pixelsPerUnit - halfReach;
  left->transform().setPosition({-x, kArrowY, leftPortrait_.z});
  right->transform().setPosition({x, kArrowY, rightPortrait_.z});
}

void ViewFollowsZoom::onFrame() {
  if (layout == nullptr || !layout->landscape() || camera == nullptr || hand == nullptr) return;
  const float zoomed =
      (hand->localScale().x - wholeHandScale) / (kFingerZoomScale - wholeHandScale);
  if (!(zoomed > 0)) return;
  const float t = std::min(zoomed, 1.0f);
  eng::Transform& view = camera->transform();
  const eng::Vec3 at = view.position();
  view.setPosition({at.x * (1 - t), at.y * (1 - t), at.z});
}

ViewFollowsZoom& addViewFollowsZoom(eng::Engine& engine, const LandscapeLayout& layout,
                                    eng::Camera& camera, const eng::Transform& hand,
                                    float wholeHandScale) {
  auto& follow = engine.createObject("ViewFollowsZoom").addComponent<ViewFollowsZoom>();
  follow.layout = &layout;
  follow.camera = &camera;
  follow.hand = &hand;
  follow.wholeHandScale = wholeHandScale;
  return follow;
}

CarouselInWindow& addCarouselInWindow(eng::Engine& engine, const LandscapeLayout& layout,
                                      eng::GameObject& left, eng::GameObject& right,
                                      float halfReach) {
  auto& arrows = engine.createObject("CarouselInWindow").addComponent<CarouselInWindow>();
  arrows.layout = &layout;
  arrows.left = &left;
  arrows.right = &right;
  arrows.halfReach = halfReach;
  return arrows;
}

}  // namespace content::hands_landscape
