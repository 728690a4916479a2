// The first-time player's guide in the finger scene: a pointing hand that plays the gesture of
// the step on the tool to use, a caption naming it, and the stage's progress cue at the top.

#include "level/finger_guide.h"
#include "scenes/common_pieces.h"
#include "scenes/finger_scene.h"
#include "scenes/landscape_layout.h"
#include "scenes/scene_kit.h"

namespace content::finger {

namespace {

constexpr eng::Vec2 kHandPivot{45.0f / 120.0f, 1 - 8.0f / 150.0f};  // the fingertip
constexpr int kGuideOrder = kEffectOrder + 5;                       // above the tools' sparkles
constexpr eng::Color kInk{0.35f, 0.15f, 0.3f, 1};

// Canvas units from the top centre of the screen.
constexpr float kProgressY = -(safe::kTop + 44);
constexpr eng::Vec2 kProgressSize{210, 26};
constexpr float kCaptionY = kProgressY - 78;
constexpr eng::Vec2 kCaptionSize{250, 62};

}  // namespace

void buildGuide(eng::Engine& e, Parts& parts) {
  SceneKit kit(e);
  eng::GameObject& ui = *parts.basics.canvas;
  auto& guide = e.createObject("FingerGuide").addComponent<FingerGuide>();

  eng::SpriteRenderer& hand =
      kit.sprite("GuideHand", "palette/guide_hand", kNailCentre, kGuideOrder, nullptr, kHandPivot);
  hand.gameObject().setActive(false);
  guide.hand = &hand;

  const eng::Vec2 top{0.5f, 1};
  eng::UIImage& pill = kit.image(
      ui, "GuideCaptionPanel",
      {.art = "ui/panels/hint", .anchor = top, .offset = {0, kCaptionY}, .size = kCaptionSize});
  pill.raycastTarget = false;
  eng::UIText& caption =
      kit.text(pill.gameObject(), "GuideCaption",
               {.text = "", .size = kCaptionSize, .fontSize = 19, .color = kInk});
  caption.bold = true;
  pill.gameObject().setActive(false);
  guide.captionPanel = &pill.gameObject();
  guide.caption = &caption;

  eng::UIProgressBar& bar = kit.bar(
      ui, "StepProgress", {.anchor = top, .offset = {0, kProgressY}, .size = kProgressSize});
  eng::GameObject* frame = bar.gameObject().parent();  // "StepProgressFrame"
  eng::UIText& label = kit.text(*frame, "StepProgressLabel",
                                {.text = "",
                                 .offset = {0, -28},
                                 .size = {kProgressSize.x + 80, 24},
                                 .fontSize = 17,
                                 .color = kInk});
  frame->setActive(false);
  guide.progressFrame = frame;
  guide.progress = &bar;
  guide.progressLabel = &label;

  // Turned to landscape, the caption and the progress stand over the nail, which the view
  // shows left of the window's middle (about 350 canvas units from the left edge).
  constexpr float kLandscapeNailX = 350;
  constexpr float kLandscapeProgressY = -(landscape_safe::kTop + 20);
  parts.landscape->add(*frame->getComponent<eng::UIElement>(), {0, 1},
                       {kLandscapeNailX, kLandscapeProgressY});
  parts.landscape->add(pill, {0, 1}, {kLandscapeNailX, kLandscapeProgressY - 78});

  guide.icons = parts.icons;
  guide.tools = parts.tools;
  guide.polishCanvases.assign(parts.polishCanvases.begin(), parts.polishCanvases.end());
  guide.nailCentre = {kNailCentre.x, kNailCentre.y};
  guide.nailHalfSize = kPlateSize * 0.5f;
}

}  // namespace content::finger
