// The finger scene on a phone turned to landscape: the world camera shows the nail, its tools and
// the reference card by the window's height in the left part of the window, and the UI pieces the
// builders registered with the scene's LandscapeLayout stand beside them (the palette at the
// right). Turning back restores the portrait view in the same frame.

#include <climits>

#include "scenes/finger_scene.h"
#include "scenes/landscape_layout.h"
#include "scenes/scenes_messages.h"

namespace content::finger {

namespace {

// The view's half height, left edge and centre (world units): from the reference card's left edge
// (x -4.72) to the tool icons (x up to 4.83), and from the foot of the resting tools' handles
// (y -2.11) to the card's top (y 5.95), each inside the window's safe insets. At 2/3 dp a canvas
// unit, the palette's 530 units fit to the right of the icons from 844 x 390 up, and the tools'
// and brushes' touch areas are 60 dp and more.
constexpr float kLandscapeHalfHeight = 4.5f;
constexpr float kLandscapeLeft = -5.27f;
constexpr float kLandscapeCentreY = 2.0f;

// Takes over the scene camera's view in a short landscape window; the fitted (portrait) view
// returns when the window turns back. The stored "CameraSize" is a portrait fit, which would show
// the nail as a strip here, so it is not applied in this shape.
class LandscapeView : public eng::Component {
 public:
  eng::Camera* camera = nullptr;
  LandscapeLayout* layout = nullptr;

 protected:
  void onFrame() override {
    const bool now = layout->landscape();
    eng::Transform& t = camera->transform();
    if (now != landscape_) {
      landscape_ = now;
      if (now) {
        portraitSize_ = camera->orthographicSize;
        portraitPosition_ = t.position();
        portraitFill_ = camera->windowFillOrder;
        eng::Log::info(msg::LandscapeViewBySize, gameObject().name());
      } else {
        camera->orthographicSize = portraitSize_;
        t.setPosition(portraitPosition_);
        camera->windowFillOrder = portraitFill_;
      }
    }
    if (!now) return;
    // Every frame while landscape: a window resized from one landscape shape to another moves
    // the view's centre with its width.
    const float aspect =
        static_cast<float>(engine().screenWidth()) / static_cast<float>(engine().screenHeight());
    camera->orthographicSize = kLandscapeHalfHeight;
    t.setPosition(
        {kLandscapeLeft + kLandscapeHalfHeight * aspect, kLandscapeCentreY, portraitPosition_.z});
    // The play area is only the middle of the window; the scene is laid out over all of it.
    camera->windowFillOrder = INT_MAX;
  }

 private:
  bool landscape_ = false;
  float portraitSize_ = 0;
  eng::Vec3 portraitPosition_;
  int portraitFill_ = 0;
};

}  // namespace

void addLandscapeLayout(eng::Engine& e, Parts& parts) {
  auto* canvas = parts.basics.canvas->getComponent<eng::UICanvas>();
  canvas->minScale = kLandscapeMinScale;
  auto& layout = e.createObject("LandscapeLayout").addComponent<LandscapeLayout>();
  layout.canvas = canvas;
  parts.landscape = &layout;
  // The settings gear joins the camera and leave buttons at the top right: the reference card
  // takes the top left corner.
  layout.add(*parts.basics.settings.openButton->element(), {1, 1},
             {-(landscape_safe::kSide + 244), -(landscape_safe::kTop + 44)});
}

void addLandscapeView(eng::Engine& e, Parts& parts) {
  auto& view = e.createObject("LandscapeView").addComponent<LandscapeView>();
  view.camera = parts.basics.camera;
  view.layout = parts.landscape;
}

}  // namespace content::finger
