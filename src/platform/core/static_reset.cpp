/*
 * Gathers reset functions in a function-local list, built on first use, so registration works in
 * whatever order files initialise.
 */
#include "platform/core/static_reset.h"

#include <vector>

namespace eng {
namespace {
std::vector<std::function<void()>>& registry() {
  static std::vector<std::function<void()>> r;
  return r;
}
}  // namespace

StaticReset::StaticReset(std::function<void()> reset) {
  registry().push_back(std::move(reset));
}

void resetAllStatics() {
  for (auto& fn : registry()) fn();
}

}  // namespace eng
