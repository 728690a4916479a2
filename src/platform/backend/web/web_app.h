#pragma once
// The game on a browser page: the web backend and services, the scenes from `registerScenes`,
// scene 0 first, then one engine step per animation frame, for as long as the page lives.
//   - No game time passes while the page is hidden; the first frame back counts one nominal
//     frame.
//   - Quitting takes the player back to the first screen (scene 0): a page cannot close itself.
//   - After the first frame the page is told to take its loading screen down.
// The page's test hook (test_hook.cpp) reads the running engine.

#include <functional>
#include <string>

namespace eng {
class Engine;
}

namespace eng::web {

// Starts the game and returns; the browser then runs the frames. When the browser gives no
// WebGL2 context the page shows why and nothing runs. Call once, from main().
void runWebGame(const char* gameName, void (*registerScenes)(Engine&));

// The running engine; null before runWebGame() and when the game could not start.
Engine* runningEngine();

// A number of the game that the page's test hook may read by name (the salon level's stage):
// the game registers how to read it; the engine layer knows nothing of what it means.
void exposeTestValue(const std::string& name, std::function<double()> read);
// The value registered under `name`, or NaN when there is none.
double testValue(const std::string& name);

}  // namespace eng::web
