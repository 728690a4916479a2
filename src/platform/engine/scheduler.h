#pragma once
// Timed calls (an operation by name after a delay) and routines (wait, act, wait, act...).
// Both belong to a component and die with it; both run in game time unless unscaled, so a
// time scale of 0 holds them. Due work runs once per frame, in the order it became due
// (ties in the order it was scheduled).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace eng {

class Scheduler {
 public:
  void callLater(Component& owner, std::string_view operation, double dueGameTime,
                 double dueUnscaled, bool unscaled);
  void cancelCalls(const Component& owner, std::string_view operation);
  bool isCallPending(const Component& owner, std::string_view operation) const;

  std::uint64_t startRoutine(Component& owner, std::vector<Component::RoutineStep> steps,
                             double gameTime, double unscaledTime, bool unscaled);
  void stopRoutine(std::uint64_t id);

  // Runs everything due at these clocks (called once per frame by the engine).
  void runDue(double gameTime, double unscaledTime);
  // Drops work whose owner is gone or inactive-destroyed.
  void dropDead();

  std::size_t pendingCalls() const { return calls_.size(); }
  std::size_t runningRoutines() const { return routines_.size(); }

 private:
  struct Call {
    Weak<Component> owner;
    const Component* ownerKey = nullptr;
    std::string operation;
    double due = 0;
    bool unscaled = false;
    std::uint64_t order = 0;
  };
  struct Routine {
    Weak<Component> owner;
    std::vector<Component::RoutineStep> steps;
    std::size_t next = 0;
    double due = 0;
    bool unscaled = false;
    std::uint64_t id = 0;
    bool stopped = false;
  };
  std::vector<Call> calls_;
  std::vector<Routine> routines_;
  std::uint64_t nextOrder_ = 1;
};

}  // namespace eng
