#pragma once
// The design palette of the finger scene: bars of buttons for polish colours, glitter colours,
// brush tips, patterns and jewels. Every pick shows its layer (hiding the siblings where the
// category is exclusive), keeps the draw order of the layers it turns on, records the pick in
// statics that outlive the scene and marks it on the finger being worked on through the
// per-finger flags of `Nail_Match`, which the hand overview reads when the player returns.
//
// Every public operation is bound to a button of the scene. The list operations find their entry
// by the argument's name only (exact, case-sensitive); every matching entry is handled and the
// last match's position is recorded. Draw orders go to the renderer of the matching entry, the
// layer that is shown, so a button may pass any object that carries the entry's name (its own,
// say) whether or not that object draws. All operations except `Brushes_off`, `Main_btn_function`
// and `tick_btn_fun` do nothing while `game_state::Gameplay_Pause` is set.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"

class NailsDes_OnOff : public eng::Component {
 public:
  // Where a polish or glitter pick parks its design brush (the design brush's rest position).
  static constexpr eng::Vec3 kBrushRest{3.86f, 1.14f, 0};
  static constexpr float kMainButtonsDelay = 2.1f;  // game seconds after start-up
  static constexpr float kWhiteFlashDelay = 0.5f;   // game seconds before scene 6
  static constexpr float kTickDelay = 0.2f;         // game seconds before the loading screen
  static constexpr int kBarChangesForTick = 4;

  // ---- design-selection state (whole run of the program)
  // The palette of the running finger scene; null when none.
  static NailsDes_OnOff* instance;
  // Position of the last polish or glitter pick in its list (colorN of `Nail_Match` says which).
  static int color_Selected;
  static int Ptrn_Selected;  // position of the last pattern pick
  static int ring_Selected;  // position of the last jewel pick
  static int count;          // changes of bar in this visit
  // Name of the last bar chosen; empty (no value) until the first bar of the run.
  static std::optional<std::string> Name;
  static int sort_order;        // draw order of the last polish or glitter layer
  static int sort_order_brush;  // draw order of the brush bodies
  static int order_Brush_tip;   // draw order of the last brush tip

  // ---- scene settings
  eng::GameObject* Brush = nullptr;          // design brush for polish colours (Brush_Dragging)
  eng::GameObject* Glitter_Brush = nullptr;  // design brush for glitter colours (Brush_Dragging)
  std::vector<eng::UIButton*> Main_btns;     // enabled 2.1 s after start-up
  std::vector<eng::UIButton*> Color_btns;
  std::vector<eng::UIButton*> Glitter_btns;
  std::vector<eng::GameObject*> others_bars;     // exactly the chosen bar is shown
  std::vector<eng::GameObject*> others_Colors;   // polish layers (MeshRenderer); position = number
  std::vector<eng::GameObject*> Glitter_Colors;  // glitter layers (MeshRenderer)
  std::vector<eng::GameObject*> Brush_Colors;    // tips (SpriteRenderer) on Main_brush
  std::vector<eng::GameObject*> Glitter_Brush_Colors;  // tips on Main_Glitter_brush
  eng::GameObject* Main_brush = nullptr;               // brush body (SpriteRenderer)
  eng::GameObject* Main_Glitter_brush = nullptr;       // brush body (SpriteRenderer)
  std::vector<eng::GameObject*> Patterns;     // SpriteRenderer each; position = pattern number
  std::vector<eng::GameObject*> Jewels;       // SpriteRenderer each; position = jewel number
  std::vector<eng::GameObject*> All_objects;  // hidden together by Turning_offf
  eng::GameObject* back_btn = nullptr;        // hidden by every polish or glitter pick
  bool tick_chk = false;                      // this scene uses the tick button
  eng::GameObject* tick_btn = nullptr;
  eng::GameObject* White_img = nullptr;  // white flash shown before leaving for scene 6

  // ---- operations bound to buttons
  // Shows the bar named like `Bar`, hides the others and counts changes of bar.
  void Swtich_between_bars(const eng::GameObject& Bar);
  // Picks a polish colour layer.
  void Switch_Colors(const eng::GameObject& Color);
  // Picks a glitter colour layer.
  void Switch_Glitter_Colors(const eng::GameObject& GlitterColor);
  // Picks the tip colour drawn on Main_brush.
  void Switch_brush(const eng::GameObject& BrushColor);
  // Picks the tip colour drawn on Main_Glitter_brush.
  void Switch_Glitter_Brush(const eng::GameObject& GlitterBrushColor);
  void Switch_To_Patterns(const eng::GameObject& Pattern);
  void Switch_To_Jewels(const eng::GameObject& Jewel);
  void Brushes_off();   // hides Brush and Glitter_Brush
  void Turning_offf();  // hides every object of All_objects
  // Enables every button of Main_btns after 2.1 s of game time.
  void Main_btn_function();
  // Shows the white flash, then loads scene 6 directly after 0.5 s of game time.
  void wait_for_WhtImg();
  // The tick: after 0.2 s of game time goes through the loading screen to hand selection.
  void tick_btn_fun();

 protected:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 private:
  // A brush-tip pick: raises the body and tip orders, shows the tip named like `tip` above
  // `body` and hides the other tips.
  void pickTip(eng::GameObject* body, const std::vector<eng::GameObject*>& tips,
               const char* listName, const eng::GameObject& tip);
  // A pattern or jewel pick: shows the entry named like `pick` at `sort_order` + `orderOffset`,
  // hides the others, records the position in `selected` and flags the current fingers.
  void pickDecoration(const std::vector<eng::GameObject*>& list, const char* listName,
                      const eng::GameObject& pick, int orderOffset, int& selected,
                      bool& (*flag)(int));
};
