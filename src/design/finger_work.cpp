/*
 * Holds one entry per finger in memory and hands out references, so callers change the stored
 * entry directly.
 */
#include "design/finger_work.h"

#include <array>

#include "platform/core/static_reset.h"

namespace design {

namespace {

std::array<FingerWork, 5> works;

const eng::StaticReset resetStatics([] { works.fill(FingerWork{}); });

}  // namespace

FingerWork& fingerWork(int finger) {
  static FingerWork scratch;
  if (finger < 1 || finger > 5) {
    scratch = FingerWork{};
    return scratch;
  }
  // Finger 1 is index 0 and finger 5 index 4.
  return works[static_cast<std::size_t>(finger - 1)];
}

}  // namespace design
