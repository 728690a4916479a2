#pragma once
// What the design tests' scenes share: a sound player whose table holds one source per sound
// number, a UI canvas with an event system and buttons laid out in a grid, presses through the
// real input path by the scripted player, and empty stand-ins for the scenes the design
// components go on to.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/backend/null/headless_engine.h"
#include "platform/engine.h"
#include "platform/engine/scripted_player.h"

namespace design_test {

constexpr int kSounds = 13;
constexpr float kFrame = eng::ScriptedPlayer::kFrame;

class DesignFixture : public testing::Test {
 protected:
  eng::HeadlessEngine e;
  eng::ScriptedPlayer player{e};

  DesignFixture();

  // Registers empty scenes for every number the design components may request.
  void registerTargetScenes(std::initializer_list<int> numbers);
  // A sound player with sources 0..12 (its own settings rows are not part of these scenes).
  static void addSoundPlayer(eng::Engine& en);
  // How often sound `number` was started in the current scene.
  static int plays(int number);

  // A canvas 540 units wide with an event system.
  static eng::GameObject& addCanvas(eng::Engine& en);
  // A 50 × 50 button at grid slot `slot` (nine to a row, from the bottom left).
  static eng::UIButton& addButton(eng::GameObject& canvas, const std::string& name, int slot);
};

}  // namespace design_test
