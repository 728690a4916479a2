#pragma once
// A planted fault for the layer check: the canvas reaching up into the level, which includes it.

#include "level/stage.h"
