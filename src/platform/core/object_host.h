#pragma once
// What scene objects and components need of the world they live in, so that the objects sit at
// the bottom of the engine and the engine, which implements this, sits above every system.
//   - It hears when a component is attached and when an object's or a component's activity
//     changes, and then runs the handlers in the order object.h describes.
//   - It keeps a component's timed calls and routines (game time unless unscaled); they die with
//     the component.
//   - It holds the one seedable generator.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace eng {

class Random;

class ObjectHost {
 public:
  virtual void componentAttached(Component& component) = 0;
  virtual void activeChanged(GameObject& object, bool wasActiveInHierarchy) = 0;
  virtual void enabledChanged(Component& component) = 0;

  // Calls `operation` of `owner` after `delaySeconds` (game time, or unscaled time when asked).
  virtual void callLater(Component& owner, std::string_view operation, float delaySeconds,
                         bool unscaled) = 0;
  // Cancels the owner's pending calls of `operation` (all of them when it is empty).
  virtual void cancelCalls(const Component& owner, std::string_view operation) = 0;
  virtual bool isCallPending(const Component& owner, std::string_view operation) const = 0;
  // Starts a routine of `owner` now; the id stops it.
  virtual std::uint64_t startRoutine(Component& owner, std::vector<Component::RoutineStep> steps,
                                     bool unscaled) = 0;
  virtual void stopRoutine(std::uint64_t id) = 0;

  virtual Random& random() = 0;

 protected:
  ~ObjectHost() = default;
};

}  // namespace eng
