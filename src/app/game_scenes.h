#pragma once
// Where the game's scenes come from: registers a builder for every scene number the game has.
// The content code defines it; until then the demo scene in demo_scene.cpp does.

namespace eng {
class Engine;
}

void registerGameScenes(eng::Engine& engine);
