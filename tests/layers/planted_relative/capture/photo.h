#pragma once
// A planted fault for the layer check: capture reaching the design palette by a relative path,
// which no include root stops.

#include "../design/palette.h"
