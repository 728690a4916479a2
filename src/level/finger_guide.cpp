/*
 * Turns the stage number and the state of icons and tools into a hint each frame. onFrame() first
 * refreshes the progress cue, then derives the step: a changed step restarts the hand, otherwise
 * activity hides it and idleness brings it back. The gesture path is rebuilt on every animated
 * frame, so the hand follows tools and pieces that move. stageTool() supplies the index shared by
 * `icons` and `tools`, so both arrays must keep the same order. step_ has to be set before
 * showHand(), which takes the caption from it.
 */
#include "level/finger_guide.h"

#include <algorithm>
#include <cmath>

#include "canvas/TavrinMasking.h"
#include "level/Glitter_working.h"
#include "level/Nail_Working.h"
#include "level/PaintBrushl_Working1.h"
#include "level/State_Control.h"
#include "shell/game_state.h"

namespace {

constexpr float kFallenBelowY = -10;  // a clipped piece falls to y -17
constexpr float kTapLift = 0.45f;     // the hand comes down onto the icon from this high

// A null object, one without a collider and one inactive in the hierarchy all count as off, so
// unset references can be passed in.
bool colliderOn(const eng::GameObject* o) {
  const eng::Collider2D* c = o != nullptr ? o->getComponent<eng::Collider2D>() : nullptr;
  return c != nullptr && c->enabled() && o->activeInHierarchy();
}

// Needs a non-null object; gesturePath() tests for that before each call.
eng::Vec2 at(const eng::GameObject* o) {
  const eng::Vec3 p = o->transform().position();
  return {p.x, p.y};
}

// Rounds down so that unfinished work does not read as more than it is: 0.556 gives "55 %".
std::string percent(float v) {
  return std::to_string(static_cast<int>(std::floor(v * 100))) + " %";
}

// A point `t` (0..1) of the way along a polyline, by length.
eng::Vec2 along(const std::vector<eng::Vec2>& path, float t) {
  if (path.empty()) return {};
  float total = 0;
  for (std::size_t i = 1; i < path.size(); ++i) total += (path[i] - path[i - 1]).length();
  // A single point, or points that all coincide, leave no length to walk.
  if (total <= 0) return path.front();
  float left = std::clamp(t, 0.0f, 1.0f) * total;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const float seg = (path[i] - path[i - 1]).length();
    // For (0,0), (2,0), (2,2) and t 0.75 the total is 4 and `left` is 3; the first segment takes
    // 2, and the remaining 1 of 2 gives (2,1). The test on seg keeps doubled points from dividing
    // by zero.
    if (left <= seg && seg > 0) return path[i - 1] + (path[i] - path[i - 1]) * (left / seg);
    left -= seg;
  }
  return path.back();
}

}  // namespace

std::string FingerGuide::captionFor(Step step) {
  switch (step) {
    case Step::TapClipperIcon:
      return "Tap the clipper";
    case Step::Clip:
      return "Drag the clipper to the white tip";
    case Step::TapBrushIcon:
      return "Tap the polish brush";
    case Step::Paint:
      return "Brush the polish over the nail";
    case Step::TapWandIcon:
      return "Tap the glitter wand";
    case Step::Glitter:
      return "Sweep the wand over the nail";
    case Step::None:
      break;
  }
  return {};
}

void FingerGuide::onStart() {
  step_ = Step::None;
  showHand(false);
  if (progressFrame != nullptr) progressFrame->setActive(false);
}

// A finished stage still maps to its tool, so the full progress cue stays up until State_Control
// moves on.
int FingerGuide::stageTool() const {
  switch (State_Control::States) {
    case State_Control::Clipping:
    case State_Control::Clipped:
      return 0;
    case State_Control::Painting:
    case State_Control::Painted:
      return 1;
    case State_Control::Glittering:
    case State_Control::Glittered:
      return 2;
    default:
      return -1;
  }
}

FingerGuide::Step FingerGuide::currentStep() const {
  // Only the working stages have a step, and only once their tool can be picked up (the
  // clipper after the intro).
  const int stage = State_Control::States;
  const int tool = stageTool();
  const bool working = stage == State_Control::Clipping || stage == State_Control::Painting ||
                       stage == State_Control::Glittering;
  // `working` must be tested first: outside the tool stages `tool` is -1 and would index out of
  // range.
  if (!working || !colliderOn(tools[static_cast<std::size_t>(tool)])) return Step::None;
  // The icon switches its collider off when tapped: from then on the tool is in place.
  const bool iconWaits = colliderOn(icons[static_cast<std::size_t>(tool)]);
  constexpr Step kTap[] = {Step::TapClipperIcon, Step::TapBrushIcon, Step::TapWandIcon};
  constexpr Step kUse[] = {Step::Clip, Step::Paint, Step::Glitter};
  return iconWaits ? kTap[tool] : kUse[tool];
}

bool FingerGuide::toolHeld(int tool) const {
  switch (tool) {
    case 0:
      return Nail_Working::instance != nullptr && Nail_Working::instance->dragging;
    case 1:
      return PaintBrushl_Working1::instance != nullptr && PaintBrushl_Working1::instance->dragging;
    case 2:
      return Glitter_working::instance != nullptr && Glitter_working::instance->dragging;
    default:
      return false;
  }
}

float FingerGuide::stageProgress(int tool, std::string& label) const {
  if (tool == 0 && Nail_Working::instance != nullptr) {
    const Nail_Working& c = *Nail_Working::instance;
    const int target = c.cutted ? 5 : 4;
    // Capped so that extra counts cannot push the value past 1 or the label below zero. With 3 of
    // 4 pieces cut the label is "1 piece to clip" and the value 0.75.
    const int done = std::min(c.count, target);
    label =
        target - done == 1 ? "1 piece to clip" : std::to_string(target - done) + " pieces to clip";
    if (done == target) label = "All clipped!";
    return static_cast<float>(done) / static_cast<float>(target);
  }
  if (tool == 1) {
    for (const TavrinMasking* canvas : polishCanvases) {
      // Variants that are not in play are skipped; the first active canvas alone decides the
      // result.
      if (canvas == nullptr || !canvas->gameObject().activeInHierarchy()) continue;
      if (canvas->completed) {
        label = "Polish done!";
        return 1;
      }
      // The canvas counts its transparent pixels every 30th stamp (TotalPainted, +94 before the
      // first count); it completes at Complete. Short of completion the cue stays short of full.
      constexpr float kUnpainted = 94;
      // Maps the falling transparent share to a rising value: if Complete were 14, span would be
      // 80 and a TotalPainted of 54 would give 40 / 80 = 0.5. A span of zero or less yields 0
      // until `completed` is set.
      const float span = kUnpainted - canvas->Complete;
      const float v =
          span > 0 ? std::clamp((kUnpainted - canvas->TotalPainted) / span, 0.0f, 0.99f) : 0;
      label = "Polish " + percent(v);
      return v;
    }
    label = "Polish " + percent(0);
    return 0;
  }
  if (tool == 2 && Glitter_working::instance != nullptr) {
    const Glitter_working& g = *Glitter_working::instance;
    const int target = g.Objects3 ? 3 : 1;
    const int found = std::min(g.count, target);
    label = found == target
                ? "All stickers found!"
                : "Stickers found: " + std::to_string(found) + " of " + std::to_string(target);
    return static_cast<float>(found) / static_cast<float>(target);
  }
  // Reached when the clipper or the wand has no instance: the cue is empty and has no text.
  label.clear();
  return 0;
}

std::vector<eng::Vec2> FingerGuide::gesturePath(Step step) const {
  const int tool = stageTool();
  if (tool < 0) return {};
  const std::size_t k = static_cast<std::size_t>(tool);
  if (step == Step::TapClipperIcon || step == Step::TapBrushIcon || step == Step::TapWandIcon) {
    const eng::Vec2 icon = icons[k] != nullptr ? at(icons[k]) : eng::Vec2{};
    // Down and up are equally long and the doubled point adds nothing, so the hand touches the
    // icon at t 0.5 and is back up at t 1.
    return {icon + eng::Vec2{0, kTapLift}, icon, icon, icon + eng::Vec2{0, kTapLift}};
  }
  const eng::Vec2 start = tools[k] != nullptr ? at(tools[k]) : nailCentre;
  const eng::Vec2 c = nailCentre, h = nailHalfSize * 0.75f;
  if (step == Step::Clip) {
    // To the next piece still on the nail (the first unlocked one), else over the tip.
    eng::Vec2 target = c + eng::Vec2{0, nailHalfSize.y * 1.3f};
    if (const Nail_Working* clipper = Nail_Working::instance) {
      const std::array<eng::GameObject*, 5> pieces =
          clipper->cutted ? std::array<eng::GameObject*, 5>{clipper->cutted1, clipper->cutted2,
                                                            clipper->cutted3, clipper->cutted4,
                                                            clipper->cutted5}
                          : std::array<eng::GameObject*, 5>{clipper->Cut1, clipper->Cut2,
                                                            clipper->Cut3, clipper->Cut4, nullptr};
      for (const eng::GameObject* p : pieces) {
        // The null test comes first because at() dereferences, and the set of four pieces is
        // padded with a null. Fallen pieces are excluded by height, locked ones by their collider.
        if (p != nullptr && at(p).y > kFallenBelowY && colliderOn(p)) {
          target = at(p);
          break;
        }
      }
    }
    return {start, start, target, target};
  }
  if (step == Step::Paint) {
    // Three rows from left to right, top to bottom, joined by diagonals. With a half width of 1
    // each row runs from -0.75 to 0.75 around the centre.
    return {start,
            {c.x - h.x, c.y + h.y},
            {c.x + h.x, c.y + h.y},
            {c.x - h.x, c.y},
            {c.x + h.x, c.y},
            {c.x - h.x, c.y - h.y},
            {c.x + h.x, c.y - h.y}};
  }
  // The wand: across the upper half of the nail and back across the lower half.
  return {start,
          {c.x - h.x, c.y + h.y * 0.6f},
          {c.x + h.x, c.y + h.y * 0.6f},
          {c.x + h.x, c.y - h.y * 0.6f},
          {c.x - h.x, c.y - h.y * 0.6f}};
}

void FingerGuide::showHand(bool on) {
  handShown_ = on;
  // Restarting the clock makes each showing begin with the fade-in and the start of the gesture.
  gestureTime_ = 0;
  if (hand != nullptr) hand->gameObject().setActive(on);
  if (captionPanel != nullptr) captionPanel->setActive(on);
  if (caption != nullptr) caption->text = on ? captionFor(step_) : std::string();
}

void FingerGuide::animateHand(float dt) {
  if (!handShown_ || hand == nullptr) return;
  gestureTime_ += dt;
  const float cycle = kGestureSeconds + kHoldSeconds;
  // A cycle lasts 2.3 s, of which 1.8 s move. At 2.0 s t is 1.11, which along() clamps to the end,
  // so the hand rests there; at 2.5 s the next play is 0.2 s old and t is 0.11.
  const float t = std::fmod(gestureTime_, cycle) / kGestureSeconds;
  const eng::Vec2 p = along(gesturePath(step_), t);
  hand->transform().setPosition({p.x, p.y, 0});
  // The fingertip presses at the start of the gesture (a tap, or picking the tool up).
  const float press = t < 0.25f ? 1 - 0.12f * std::sin(t / 0.25f * 3.14159265f) : 1;
  hand->transform().setLocalScale({press, press, 1});
  hand->color.a = std::min(1.0f, gestureTime_ / 0.2f);
}

void FingerGuide::onFrame() {
  if (game_state::Gameplay_Pause) return;  // a popup covers the scene: everything stays put
  const float dt = engine().deltaTime();
  const int tool = stageTool();

  std::string label;
  progressValue_ = tool >= 0 ? stageProgress(tool, label) : 0;
  if (progressFrame != nullptr) progressFrame->setActive(tool >= 0);
  if (progress != nullptr) progress->setValue(progressValue_);
  if (progressLabel != nullptr) progressLabel->text = label;

  const Step now = currentStep();
  if (now != step_) {
    step_ = now;
    idle_ = 0;
    // The new stage starts at a different progress; without this the jump would count as the
    // player acting and hide the hand on the next frame.
    lastProgress_ = progressValue_;
    showHand(now != Step::None);
    return;
  }
  if (step_ == Step::None) return;
  // Any difference counts, a drop as well as a rise, so work that moves on without a held tool
  // also hides the hand.
  const bool acting = toolHeld(tool) || progressValue_ != lastProgress_;
  lastProgress_ = progressValue_;
  if (acting) {
    idle_ = 0;
    if (handShown_) showHand(false);
    return;
  }
  idle_ += dt;
  if (!handShown_ && idle_ >= kIdleSeconds) showHand(true);
  animateHand(dt);
}
