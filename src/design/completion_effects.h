#pragma once
// What a paint canvas's completion does to the game. It sits beside a TavrinMasking on the canvas
// object and listens to the canvas's `RevealCompleted`, so the canvas itself knows no game stage.
// It lives with the design palette because it reaches the level's brushes and stage and the
// palette's tick button, and design is the lowest folder that may see them all:
// - the palette buttons are set by the canvas's `color_chk_fun`;
// - a polish canvas (`Brush_working`) locks the polish brush, sends it out to the right and, when
//   it is out, moves the salon stage on to painted;
// - a design canvas keeps only itself (and same-named siblings) visible, marks its palette button,
//   shows the tick and back buttons where configured and sends the design brush home.

#include "canvas/TavrinMasking.h"
#include "platform/engine.h"

class CompletionEffects : public eng::Component {
 public:
  // Runs the effects for `canvas`, in order; called from the canvas's completion.
  static void run(TavrinMasking& canvas);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void completed();
  eng::Weak<TavrinMasking> canvas_;
};
