#pragma once
// What both brushes share besides dragging: the movement sampler and the brushing sound.

#include "level/tool_drag.h"

class BrushMotion : public ToolDrag {
 public:
  bool bIsOnTheMove = false;  // moved during the last 0.1 s
  bool is_moving = false;     // touching the nail area this brush paints on
  bool one_time = false;      // brushing sound started for the current movement

  // Samples the position now and again 0.1 s later; started at the top of every frame.
  void CheckMoving();

 protected:
  // Starts sound 1 once per movement over the nail and stops it once the brush rests.
  void brushingSound();
  void touchNail();
  void leaveNail();
};
