#pragma once
// The game's scene numbers, named as the tests that move between scenes name them.

#include "shell/scene_numbers.h"

using scene_numbers::kFingerScene;
using scene_numbers::kFingerVisit;
using scene_numbers::kFirstScreen;
using scene_numbers::kHandOverview;
using scene_numbers::kHandSelection;
using scene_numbers::kLoading;
using scene_numbers::kMainMenu;
