#pragma once
// The hand scenes on a phone turned to landscape (hand selection, hand overview, finished
// finger): the views their world cameras take there, the column beside the hand the overview and
// the finished finger stand their UI in, and the carousel's arrows at the window's sides.

#include "platform/engine.h"
#include "scenes/landscape_layout.h"
#include "scenes/landscape_view.h"

namespace content::hands_landscape {

// The carousel's title and hint at the top of a landscape canvas: their middles below the top
// edge and the hint's foot (canvas units).
inline constexpr float kCarouselTitleY = landscape_safe::kTop + 35;
inline constexpr float kCarouselHintY = landscape_safe::kTop + 92;
inline constexpr float kCarouselHintFoot = kCarouselHintY + 22;
// The carousel's view in a window `height` pixels tall: the cards (the front card from y -4.3,
// the back cards up to y 1.84, x -4.82 to 4.82) fill the height between the hint and a margin
// above the bottom edge, centred across. The title and hint keep their size in pixels, so a
// shorter window shows the cards a little smaller: the front card is 236 px tall on a 390-px
// window, 209 px on a 360-px one.
LandscapeViewDesc carouselView(float height);
// Where the arrows stand while landscape: beside the front card's middle.
inline constexpr float kArrowY = -1.5f;

// The whole hand's five fingers (touch areas from y -3.7 to 3.19, x -3.65 to 4.07) by the
// window's height, the little finger's side near the window's left edge: the narrowest finger's
// touch area is 59 dp across in a 390-px-tall window (54 in a 360-px one), and the right part of
// the window is free for the hint and the buttons. The finished finger's hand (scale 0.85 against
// 0.86) takes the same view.
inline constexpr LandscapeViewDesc kHandView{
    .halfHeight = 4.1f, .centreY = -0.4f, .worldX = -3.65f, .windowX = 0.1f};
// The middle of the free column right of the hand, as a share of the canvas width: the hand
// ends at 53 % of the window's width from 844 x 390 to 915 x 412.
inline constexpr float kColumnX = 0.75f;

// The scale the hand overview zooms the hand to when a finger is tapped (Hand_working), which
// brings that finger's nail to the world's origin.
inline constexpr float kFingerZoomScale = 5;

// The gear in the top right corner, inside the landscape insets: the hand scenes keep their left
// side for the hand and their top middle for the title.
void placeGear(LandscapeLayout& layout, eng::UIButton& gear);

// While `layout` is landscape, moves the carousel's two arrows to the window's sides (a thumb's
// reach on a phone held in both hands) in the carouselView of the window's height, following a
// resize each frame; back in portrait the arrows return to where they were built.
class CarouselInWindow : public eng::Component {
 public:
  const LandscapeLayout* layout = nullptr;
  eng::GameObject* left = nullptr;
  eng::GameObject* right = nullptr;
  // The arrows' touch area, half across at the bounce's full scale (world units).
  float halfReach = 0;

 protected:
  void onStart() override;
  void onFrame() override;

 private:
  eng::Vec3 leftPortrait_, rightPortrait_;
  bool landscape_ = false;
};

// While `layout` is landscape, slides the camera from the hand view towards the world's origin as
// `hand` zooms from its whole-hand scale towards a finger: the zoom then ends with the nail in the
// window's middle, as in portrait, and a zoom out from a finger starts there. Build it after the
// scene's LandscapeView, which it follows.
class ViewFollowsZoom : public eng::Component {
 public:
  const LandscapeLayout* layout = nullptr;
  eng::Camera* camera = nullptr;
  const eng::Transform* hand = nullptr;
  float wholeHandScale = 1;

 protected:
  void onFrame() override;
};

ViewFollowsZoom& addViewFollowsZoom(eng::Engine& engine, const LandscapeLayout& layout,
                                    eng::Camera& camera, const eng::Transform& hand,
                                    float wholeHandScale);

CarouselInWindow& addCarouselInWindow(eng::Engine& engine, const LandscapeLayout& layout,
                                      eng::GameObject& left, eng::GameObject& right,
                                      float halfReach);

}  // namespace content::hands_landscape
