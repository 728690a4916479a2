#pragma once
// The game on a browser page: the web backend and services, the scenes from `registerScenes`,
// scene 0 first, then one engine step per animation frame, for as long as the page lives.
//   - No game time passes while the page is hidden; the first frame back counts one nominal
//     frame.
//   - Quitting takes the player back to the first screen (scene 0): a page cannot close itself.
//   - After the first frame the page is told to take its loading screen down.
// The page's test hook (test_hook.cpp) reads the running engine.

namespace eng {
class Engine;
}

namespace eng::web {

/// Starts the game and returns; the browser then runs the frames. When the browser gives no
/// WebGL2 context the page shows why and nothing runs. Call once, from main().
void runWebGame(void (*registerScenes)(Engine&));

/// The running engine; null before runWebGame() and when the game could not start.
Engine* runningEngine();

}  // namespace eng::web
