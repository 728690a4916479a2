/*
 * Reacts to a finished paint canvas. While enabled, the component listens to the TavrinMasking on
 * its own object; on completion, run sets the palette buttons and then takes one of two paths by
 * Brush_working. The polish path ends by setting the shared State_Control::States, while the
 * design path hides other canvases and bottles and moves the brush back.
 */
#include "design/completion_effects.h"

#include <string>

#include "design/NailsDes_OnOff.h"
#include "design/design_messages.h"
#include "level/Brush_Dragging.h"
#include "level/PaintBrushl_Working1.h"
#include "level/State_Control.h"
#include "shell/scene_refs.h"
#include "shell/sounds.h"

namespace {

constexpr float kPolishSlideOutX = 17;
constexpr float kPolishSlideOutSeconds = 0.5f;
constexpr float kDesignReturnSeconds = 0.2f;

void setInteractable(eng::UIButton* button, bool on) {
  if (button != nullptr) button->interactable = on;
}

void paletteButtons(const TavrinMasking& canvas) {
  // Value 1 makes the glitter button usable and locks the colour button, 2 does the reverse, and
  // both unlock jewels and patterns. With another value the buttons keep their state.
  if (canvas.color_chk_fun != 1 && canvas.color_chk_fun != 2) return;
  const bool colours = canvas.color_chk_fun == 2;
  setInteractable(canvas.color_btn_fun, colours);
  setInteractable(canvas.glitter_btn_fun, !colours);
  setInteractable(canvas.Jewels, true);
  setInteractable(canvas.Pattern, true);
}

void polishPath(TavrinMasking& canvas) {
  PaintBrushl_Working1* brush = PaintBrushl_Working1::instance;
  if (brush == nullptr) {
    // Without a brush to slide out the stage still has to move on.
    eng::Log::error(msg::PolishDoneWithoutBrush, canvas.name());
    playSound(Sound::Completion);
    State_Control::States = State_Control::Painted;
    return;
  }
  brush->dragging = false;
  brush->target_lock = true;
  scene_refs::playEffect(brush->Completion_particles);
  playSound(Sound::Completion);
  // The stage changes in the callback, when the 0.5 s slide has ended, so code waiting for Painted
  // does not go on while the brush is still moving. The callback captures nothing and so does not
  // need the canvas to exist by then.
  canvas.engine()
      .tweens()
      .moveX(brush->transform(), kPolishSlideOutX, kPolishSlideOutSeconds)
      .onComplete([] { State_Control::States = State_Control::Painted; });
}

// Only this canvas (and any sibling of the same name) stays visible; the k-th button under
// `bootle_parent` stands for the k-th sibling and is locked for the canvas shown.
void showOnlyThisCanvas(TavrinMasking& canvas) {
  eng::GameObject* parent = canvas.gameObject().parent();
  if (parent == nullptr) {
    eng::Log::warning(msg::DesignCanvasWithoutParent, canvas.name());
    return;
  }
  const std::string& shown = canvas.gameObject().name();
  int missingButtons = 0;
  const auto& siblings = parent->children();
  for (std::size_t k = 0; k < siblings.size(); ++k) {
    eng::GameObject* sibling = siblings[k];
    // The comparison is by name, not by object. With three differently named siblings and this
    // canvas at index 1, sibling 1 stays on and button 1 is locked, while siblings 0 and 2 go off
    // and their buttons become usable.
    const bool same = sibling->name() == shown;
    sibling->setActive(same);
    eng::GameObject* holder = canvas.bootle_parent != nullptr
                                  ? canvas.bootle_parent->child(static_cast<int>(k))
                                  : nullptr;
    eng::UIButton* button = holder != nullptr ? holder->getComponent<eng::UIButton>() : nullptr;
    if (button == nullptr) {
      // Counted rather than logged here, so that four canvases with three buttons give a single
      // warning, 1 of 4. The sibling itself has already been switched.
      ++missingButtons;
      continue;
    }
    button->interactable = !same;
  }
  if (missingButtons > 0) {
    eng::Log::warning(msg::BottleButtonsMissing, {missingButtons, siblings.size()}, canvas.name());
  }
}

void designPath(TavrinMasking& canvas) {
  TavrinMasking::masking_obj = &canvas.gameObject();
  scene_refs::show(canvas.Brush_work, false);
  scene_refs::show(canvas.Glitter_brush_work, false);
  if (canvas.galitters) {
    for (eng::GameObject* o : canvas.bottle_Colrs) scene_refs::show(o, false);
  }
  if (canvas.color_bottle_fun) {
    for (eng::GameObject* o : canvas.glitter_Colrs) scene_refs::show(o, false);
  }
  showOnlyThisCanvas(canvas);
  Brush_Dragging* brush = Brush_Dragging::instance;
  if (brush != nullptr) scene_refs::playEffect(brush->Particles);
  playSound(Sound::Completion);
  if (NailsDes_OnOff* palette = NailsDes_OnOff::instance; palette != nullptr && palette->tick_chk)
    scene_refs::show(palette->tick_btn, true);
  if (canvas.Back_button) scene_refs::show(canvas.Back_butn, true);
  // Tested this late so that the canvases, sound and buttons are dealt with even without a brush;
  // only the move home is left out.
  if (brush == nullptr) {
    eng::Log::warning(msg::DesignDoneWithoutBrush, canvas.name());
    return;
  }
  brush->dragging = false;
  canvas.engine().tweens().move(brush->transform(), {brush->Initial.x, brush->Initial.y, 0},
                                kDesignReturnSeconds);
}

}  // namespace

void CompletionEffects::run(TavrinMasking& canvas) {
  paletteButtons(canvas);
  if (canvas.Brush_working) {
    polishPath(canvas);
  } else {
    designPath(canvas);
  }
}

void CompletionEffects::onEnable() {
  TavrinMasking* canvas = gameObject().getComponent<TavrinMasking>();
  // Remembered so that onDisable removes the listener from the same canvas it was added to; the
  // weak reference is checked before each use.
  canvas_ = canvas;
  if (canvas == nullptr) {
    eng::Log::warning(msg::CompletionEffectsNoCanvas, gameObject().name());
    return;
  }
  canvas->RevealCompleted.add(this, &CompletionEffects::completed);
}

void CompletionEffects::onDisable() {
  if (TavrinMasking* canvas = canvas_.get())
    canvas->RevealCompleted.remove(this, &CompletionEffects::completed);
  canvas_ = {};
}

void CompletionEffects::completed() {
  if (TavrinMasking* canvas = canvas_.get()) run(*canvas);
}
