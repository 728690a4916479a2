#pragma once
// A paint canvas kind used by UI test scenes; it behaves exactly like TavrinMasking.

#include "canvas/TavrinMasking.h"

class OverrideTestForUI : public TavrinMasking {};
