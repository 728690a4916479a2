#pragma once
// One builder per scene number. Each creates the scene's objects and components and sets their
// fields, as a scene file would; the engine then creates, enables and starts them.

#include "platform/engine.h"

namespace content {

void buildFirstScreen(eng::Engine& engine);    // 0
void buildLoadingScreen(eng::Engine& engine);  // 1
void buildMainMenu(eng::Engine& engine);       // 2
void buildHandSelection(eng::Engine& engine);  // 3
void buildHandOverview(eng::Engine& engine);   // 4
void buildFingerScene(eng::Engine& engine);    // 5
void buildFingerVisit(eng::Engine& engine);    // 6

// Registers scenes 0 to 6 with the engine.
void registerGameScenes(eng::Engine& engine);

}  // namespace content
