#pragma once
// The scripted player as the tests use it: a tap, press or drag that cannot reach its object
// fails the running test with the player's sentence.

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/scripted_player.h"

namespace test_support {

inline void failTestsOnMisses(eng::ScriptedPlayer& player) {
  player.onMiss([](const std::string& why) { ADD_FAILURE() << why; });
}

}  // namespace test_support
