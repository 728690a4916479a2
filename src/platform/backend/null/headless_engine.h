#pragma once
// An engine on the null backend (no window, a 1080 × 1920 screen, nothing drawn) with the
// headless services unless others are given: what tests, benchmarks and headless runs step.
// The engine itself never picks a backend; this is the one place that picks the null one.

#include <memory>
#include <utility>

#include "platform/backend/null/null_backend.h"
#include "platform/engine/engine.h"

namespace eng {

class HeadlessEngine : public Engine {
 public:
  explicit HeadlessEngine(ServiceSet services = {})
      : Engine(std::make_unique<NullBackend>(), std::move(services)) {}
};

}  // namespace eng
