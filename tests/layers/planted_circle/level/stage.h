#pragma once
// A planted fault for the layer check: the level includes the canvas, which includes it back.

#include "canvas/paint.h"
