/*
 * Turns button presses into visible layers, draw orders and static selections. Each pick goes
 * through walkByName, which matches list entries by name and hands the position of a match to the
 * caller; colour, pattern and jewel picks store that position and mark the current fingers in
 * Nail_Match. Nail_Match later copies the stored positions into its records, so list positions
 * here must agree with those in its display lists. Colour layers stack on one another through a
 * rising sort_order, while bars, tips, patterns and jewels hide their siblings.
 */
#include "design/NailsDes_OnOff.h"

#include "design/Nail_Match.h"
#include "design/design_messages.h"
#include "design/design_support.h"
#include "level/Brush_Dragging.h"
#include "shell/LoadingScreen.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "shell/sounds.h"

NailsDes_OnOff* NailsDes_OnOff::instance = nullptr;
int NailsDes_OnOff::color_Selected = 0;
int NailsDes_OnOff::Ptrn_Selected = 0;
int NailsDes_OnOff::ring_Selected = 0;
int NailsDes_OnOff::count = 0;
std::optional<std::string> NailsDes_OnOff::Name;
int NailsDes_OnOff::sort_order = 0;
int NailsDes_OnOff::sort_order_brush = 0;
int NailsDes_OnOff::order_Brush_tip = 0;

namespace {

// Also clears Name and the draw orders, which a new hand leaves as they are; onStart sets the
// orders for each visit anyway.
eng::StaticReset resetStatics([] {
  NailsDes_OnOff::instance = nullptr;
  NailsDes_OnOff::color_Selected = 0;
  NailsDes_OnOff::Ptrn_Selected = 0;
  NailsDes_OnOff::ring_Selected = 0;
  NailsDes_OnOff::count = 0;
  NailsDes_OnOff::Name.reset();
  NailsDes_OnOff::sort_order = 0;
  NailsDes_OnOff::sort_order_brush = 0;
  NailsDes_OnOff::order_Brush_tip = 0;
});

// A new hand starts with nothing selected.
const game_state::NewHandReset newHand([] {
  NailsDes_OnOff::color_Selected = 0;
  NailsDes_OnOff::Ptrn_Selected = 0;
  NailsDes_OnOff::ring_Selected = 0;
  NailsDes_OnOff::count = 0;
});

constexpr int kWhiteFlashScene = scene_numbers::kFingerVisit;
constexpr int kStartSortOrder = 10;
constexpr int kStartBrushOrder = 20;
// Starts one above the brush body, and the larger step keeps tips in front: the first pick gives
// body 21 and tip 31, the second 22 and 41.
constexpr int kStartTipOrder = 21;
constexpr int kTipOrderStep = 10;
// Added to sort_order at the moment of the pick. After three colour picks sort_order is 13, so a
// pattern goes to 22 and a jewel to 23, both in front of the newest colour layer and the jewel in
// front of the pattern.
constexpr int kPatternOrderOffset = 9;
constexpr int kJewelOrderOffset = 10;

// Walks `list` from index 0: `onMatch(entry, k)` for every entry named like `arg`,
// `onOther(entry)` for the others. An unset entry is reported and skipped.
template <class OnMatch, class OnOther>
void walkByName(const std::vector<eng::GameObject*>& list, const char* listName,
                const eng::GameObject& arg, OnMatch onMatch, OnOther onOther) {
  // Does not stop at the first match, because exclusive categories rely on onOther reaching the
  // remaining entries to hide them.
  for (std::size_t k = 0; k < list.size(); ++k) {
    eng::GameObject* entry = list[k];
    if (!entry) {
      // A skipped entry still uses up its index. With entry 1 unset, a match on the next entry is
      // reported as 2, so recorded numbers keep their meaning.
      eng::Log::warning(msg::ListEntryNotSet, {listName, k});
      continue;
    }
    if (entry->name() == arg.name()) {
      onMatch(*entry, static_cast<int>(k));
    } else {
      onOther(*entry);
    }
  }
}

// Accepts null so that optional scene objects can stay unset without a check at each call.
void setActive(eng::GameObject* object, bool active) {
  if (object) object->setActive(active);
}

void setInteractable(const std::vector<eng::UIButton*>& buttons, bool interactable) {
  for (eng::UIButton* b : buttons) {
    if (b) b->interactable = interactable;
  }
}

// The sorting order of the object's renderer; an object without one is reported.
void setSortingOrder(eng::GameObject& object, int order) {
  if (auto* r = object.getComponent<eng::Renderer>()) {
    r->sortingOrder = order;
  } else {
    eng::Log::warning(msg::NoRendererToOrder, object.name());
  }
}

// Hides a design brush or shows it parked at its rest position; either way it stops dragging.
void setDesignBrush(eng::GameObject* brush, bool shown) {
  if (!brush) return;
  brush->setActive(shown);
  if (shown) brush->engine().tweens().move(brush->transform(), NailsDes_OnOff::kBrushRest, 0);
  // Done when hiding as well, so a drag cut short by a pick does not leave the flag set on the
  // hidden brush.
  if (auto* drag = brush->getComponent<Brush_Dragging>()) {
    drag->dragging = false;
  } else {
    eng::Log::warning(msg::DesignBrushWithoutDragging, brush->name());
  }
}

template <class Flag>
void markCurrentFingers(Flag flag, bool value) {
  // Writes through the reference that the accessor returns. When no finger is current nothing is
  // flagged, although the pick's position is still stored by the caller.
  for (int n = design::kFirstFinger; n <= design::kLastFinger; ++n) {
    if (design::isCurrentFinger(n)) flag(n) = value;
  }
}

}  // namespace

void NailsDes_OnOff::onCreate() {
  instance = this;
  bindOperation("Brushes_off", [this] { Brushes_off(); });
  bindOperation("Turning_offf", [this] { Turning_offf(); });
  bindOperation("Main_btn_function", [this] { Main_btn_function(); });
  bindOperation("wait_for_WhtImg", [this] { wait_for_WhtImg(); });
  bindOperation("tick_btn_fun", [this] { tick_btn_fun(); });
}

// Restarts the bar count and draw orders for this visit. The selections are not touched, so a
// position from an earlier visit stands until the next pick or a new hand.
void NailsDes_OnOff::onStart() {
  count = 0;
  sort_order = kStartSortOrder;
  sort_order_brush = kStartBrushOrder;
  order_Brush_tip = kStartTipOrder;
  Main_btn_function();
}

void NailsDes_OnOff::onDestroy() {
  // The comparison keeps a palette that is destroyed late from clearing the pointer of a newer one
  // that has already registered itself.
  if (instance == this) instance = nullptr;
}

void NailsDes_OnOff::Swtich_between_bars(const eng::GameObject& Bar) {
  if (game_state::Gameplay_Pause) return;
  // Only a change of bar counts. Starting with no name, the taps A, B, B, C, A count 1, 2, 2, 3,
  // 4, and the last one brings up the tick button. Name survives the visit, so opening the next
  // visit with the same bar is not counted.
  if (!Name || *Name != Bar.name()) {
    ++count;
    Name = Bar.name();
  }
  if (count == kBarChangesForTick && tick_chk) setActive(tick_btn, true);
  // Counting and the tick come first, so they also work in a scene whose bar list is empty; only
  // the sound and the switching are skipped.
  if (others_bars.empty()) return;
  playSound(Sound::Tap);
  walkByName(
      others_bars, "others_bars", Bar,
      [this](eng::GameObject& bar, int) {
        bar.setActive(true);
        // Undoes the locking done by a polish or glitter pick, so choosing a bar makes the colour
        // buttons usable again.
        setInteractable(Glitter_btns, true);
        setInteractable(Color_btns, true);
      },
      [](eng::GameObject& bar) { bar.setActive(false); });
}

void NailsDes_OnOff::Switch_Colors(const eng::GameObject& Color) {
  if (game_state::Gameplay_Pause) return;
  setDesignBrush(Brush, true);
  setDesignBrush(Glitter_Brush, false);
  // Raised before the walk because the callback reads it. The first pick of a visit is drawn at 11
  // and the second at 12, which puts the new layer over earlier ones that stay visible.
  ++sort_order;
  setActive(back_btn, false);
  setInteractable(Color_btns, false);
  setInteractable(Main_btns, false);
  playSound(Sound::Tap);
  walkByName(
      others_Colors, "others_Colors", Color,
      [](eng::GameObject& layer, int k) {
        layer.setActive(true);
        setSortingOrder(layer, sort_order);
        // Marks the number stored below as a polish position; the glitter pick stores into the
        // same variable with the flag set to false.
        markCurrentFingers(Nail_Match::colorFlag, true);
        color_Selected = k;
        eng::Log::info(msg::ColourLayerChosen, {layer.name()});
      },
      [](eng::GameObject&) {});
}

void NailsDes_OnOff::Switch_Glitter_Colors(const eng::GameObject& GlitterColor) {
  if (game_state::Gameplay_Pause) return;
  setDesignBrush(Brush, false);
  setDesignBrush(Glitter_Brush, true);
  setActive(back_btn, false);
  playSound(Sound::Tap);
  // Shares the counter with polish, so whichever kind was picked last is drawn on top.
  ++sort_order;
  setInteractable(Glitter_btns, false);
  setInteractable(Main_btns, false);
  walkByName(
      Glitter_Colors, "Glitter_Colors", GlitterColor,
      [](eng::GameObject& layer, int k) {
        layer.setActive(true);
        setSortingOrder(layer, sort_order);
        // The last pick of either kind wins. Polish 3 followed by glitter 1 leaves color_Selected
        // at 1 with a false flag, which Nail_Match reads as glitter entry 1.
        markCurrentFingers(Nail_Match::colorFlag, false);
        color_Selected = k;
      },
      [](eng::GameObject&) {});
}

void NailsDes_OnOff::Switch_brush(const eng::GameObject& BrushColor) {
  if (game_state::Gameplay_Pause) return;
  pickTip(Main_brush, Brush_Colors, "Brush_Colors", BrushColor);
}

void NailsDes_OnOff::Switch_Glitter_Brush(const eng::GameObject& GlitterBrushColor) {
  if (game_state::Gameplay_Pause) return;
  pickTip(Main_Glitter_brush, Glitter_Brush_Colors, "Glitter_Brush_Colors", GlitterBrushColor);
}

void NailsDes_OnOff::pickTip(eng::GameObject* body, const std::vector<eng::GameObject*>& tips,
                             const char* listName, const eng::GameObject& tip) {
  // Both brushes share these two counters, and they advance even when no tip matches. Tip picks
  // change only the brush's look; no selection is recorded.
  ++sort_order_brush;
  order_Brush_tip += kTipOrderStep;
  // The body is ordered while the tips are walked, so an empty list leaves it as it was.
  if (body && !tips.empty()) setSortingOrder(*body, sort_order_brush);
  walkByName(
      tips, listName, tip,
      [](eng::GameObject& entry, int) {
        entry.setActive(true);
        setSortingOrder(entry, order_Brush_tip);
      },
      [](eng::GameObject& entry) { entry.setActive(false); });
}

void NailsDes_OnOff::Switch_To_Patterns(const eng::GameObject& Pattern) {
  if (game_state::Gameplay_Pause) return;
  // The selection variable and the flag accessor are passed in, so patterns and jewels share one
  // routine and differ only in list, offset and targets.
  pickDecoration(Patterns, "Patterns", Pattern, kPatternOrderOffset, Ptrn_Selected,
                 Nail_Match::ptrnFlag);
}

void NailsDes_OnOff::Switch_To_Jewels(const eng::GameObject& Jewel) {
  if (game_state::Gameplay_Pause) return;
  pickDecoration(Jewels, "Jewels", Jewel, kJewelOrderOffset, ring_Selected, Nail_Match::ringFlag);
}

void NailsDes_OnOff::pickDecoration(const std::vector<eng::GameObject*>& list, const char* listName,
                                    const eng::GameObject& pick, int orderOffset, int& selected,
                                    bool& (*flag)(int)) {
  setActive(Brush, false);
  setActive(Glitter_Brush, false);
  playSound(Sound::Tap);
  // A pattern or jewel pick reveals the tick at once, without waiting for the bar count.
  if (tick_chk) setActive(tick_btn, true);
  // Capturing by reference is enough because walkByName runs the callbacks before it returns.
  walkByName(
      list, listName, pick,
      [&](eng::GameObject& entry, int k) {
        setSortingOrder(entry, sort_order + orderOffset);
        entry.setActive(true);
        selected = k;
        markCurrentFingers(flag, true);
      },
      [](eng::GameObject& entry) { entry.setActive(false); });
}

void NailsDes_OnOff::Brushes_off() {
  setActive(Brush, false);
  setActive(Glitter_Brush, false);
}

void NailsDes_OnOff::Turning_offf() {
  if (game_state::Gameplay_Pause) return;
  for (eng::GameObject* o : All_objects) setActive(o, false);
}

void NailsDes_OnOff::Main_btn_function() {
  // Runs from onStart and can also be called by name. Each call starts its own routine, and a
  // repeat merely enables the same buttons again.
  startRoutine(kMainButtonsDelay, [this] {
    for (eng::UIButton* b : Main_btns) {
      if (b) b->setEnabled(true);
    }
  });
}

void NailsDes_OnOff::wait_for_WhtImg() {
  if (game_state::Gameplay_Pause) return;
  // The pause state is checked only when the button is pressed; the delayed load does not check it
  // again.
  setActive(White_img, true);
  playSound(Sound::Button);
  startRoutine(kWhiteFlashDelay, [this] { engine().loadScene(kWhiteFlashScene); });
}

void NailsDes_OnOff::tick_btn_fun() {
  playSound(Sound::Button);
  // Nothing needs saving before leaving: the picks already sit in statics that outlive this scene.
  startRoutine(kTickDelay,
               [this] { LoadingScreen::loadThrough(engine(), design::kHandSelectionScene); });
}
