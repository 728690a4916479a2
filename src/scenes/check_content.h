#pragma once
// The content check (`nailsalon --check-content`): builds every registered scene on the null
// backend and runs it for a number of frames, then reports each warning and error the log
// received. Exit code 0 when the log stayed clean, 1 otherwise.

#include <functional>
#include <ostream>

namespace eng {
class Engine;
}

namespace content {

struct ContentCheck {
  // Registers the scenes to check (the game's: registerGameScenes).
  std::function<void(eng::Engine&)> registerScenes;
  int framesPerScene = 300;
  int firstScene = 0;
  int lastScene = 6;
};

// Runs the check and writes a line per problem and a summary to `report`.
int checkContent(const ContentCheck& check, std::ostream& report);

}  // namespace content
