#pragma once
// The game keeps cross-scene state in statics. Each file that owns statics registers a reset
// function here (a StaticReset object at namespace scope); tests call resetAllStatics() between
// cases so no test sees another's state. The game itself never calls it.

#include <functional>

namespace eng {

struct StaticReset {
  explicit StaticReset(std::function<void()> reset);
};

void resetAllStatics();

}  // namespace eng
