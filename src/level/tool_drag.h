#pragma once
// Drag-and-return shared by the draggable tools: while held the tool's centre follows the
// pointer; released, it tweens back to its rest position `Initial`. Each tool decides its gate.

#include "platform/engine.h"
#include "shell/sounds.h"

class ToolDrag : public eng::Component {
 public:
  bool dragging = false;
  eng::Vec2 Initial{};

 protected:
  // Touch down on the tool while its gate holds, silently or with `grabSound`.
  void grab();
  void grab(Sound grabSound);
  // Every frame while the gate holds: a held tool sits under the pointer.
  void follow();
  // The touch ended while the gate holds: drop the tool and send it home.
  void release(float returnSeconds);
};
