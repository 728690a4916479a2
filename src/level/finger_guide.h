#pragma once
// The finger scene's guide for a first-time player. For the stage in play it shows
// - a pointing hand that plays the gesture on the tool to use: a tap on the tool's icon while the
//   tool waits off screen, then the drag itself (the clipper to the white tip, the polish brush
//   over the nail, the glitter wand across the nail), with a caption naming the tool;
// - a progress cue for the stage (pieces left, polish laid on, stickers found) that fills as the
//   player works and is full exactly when the stage's tool completes.
// The hand shows when a step starts and again after kIdleSeconds without progress; it goes as
// soon as the player acts (taps the icon, holds the tool, or the work moves on).
//
// It only reads the stage machine and the tools; it changes nothing they use.

#include <array>
#include <string>
#include <vector>

#include "platform/engine.h"

class TavrinMasking;

class FingerGuide : public eng::Component {
 public:
  enum class Step { None, TapClipperIcon, Clip, TapBrushIcon, Paint, TapWandIcon, Glitter };

  static constexpr float kIdleSeconds = 4;        // without progress, the hand shows again
  static constexpr float kGestureSeconds = 1.8f;  // one play of the gesture, then it repeats
  static constexpr float kHoldSeconds = 0.5f;     // the pause after each play

  // Scene set-up.
  eng::SpriteRenderer* hand = nullptr;  // the pointing hand; its pivot is the fingertip
  eng::GameObject* captionPanel = nullptr;
  eng::UIText* caption = nullptr;
  eng::GameObject* progressFrame = nullptr;
  eng::UIProgressBar* progress = nullptr;
  eng::UIText* progressLabel = nullptr;
  std::array<eng::GameObject*, 3> icons{};  // clipper, polish brush, glitter wand
  std::array<eng::GameObject*, 3> tools{};
  std::vector<TavrinMasking*> polishCanvases;  // the stage's polish of each reference variant
  eng::Vec2 nailCentre{};
  eng::Vec2 nailHalfSize{};

  Step step() const { return step_; }
  bool handShown() const { return handShown_; }
  // The stage's progress, 0..1 (1 exactly when the stage's tool has completed).
  float progressValue() const { return progressValue_; }
  static std::string captionFor(Step step);

 protected:
  void onStart() override;
  void onFrame() override;

 private:
  Step currentStep() const;
  int stageTool() const;  // 0 clipper, 1 polish brush, 2 glitter wand, -1 none
  float stageProgress(int tool, std::string& label) const;
  bool toolHeld(int tool) const;
  std::vector<eng::Vec2> gesturePath(Step step) const;
  void showHand(bool on);
  void animateHand(float dt);
  Step step_ = Step::None;
  bool handShown_ = false;
  float idle_ = 0;
  float gestureTime_ = 0;
  float progressValue_ = 0;
  float lastProgress_ = -1;
};
