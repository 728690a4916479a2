#include "platform/engine/scheduler.h"

#include <algorithm>

namespace eng {

namespace {
// Frame times are floats summed into a double clock; a delay that lands on a frame boundary
// must count as due on that frame.
constexpr double kDueTolerance = 1e-6;
}  // namespace

void Scheduler::callLater(Component& owner, std::string_view operation, double dueGameTime,
                          double dueUnscaled, bool unscaled) {
  calls_.push_back(Call{Weak<Component>(&owner), &owner, std::string(operation),
                        unscaled ? dueUnscaled : dueGameTime, unscaled, nextOrder_++});
}

void Scheduler::cancelCalls(const Component& owner, std::string_view operation) {
  std::erase_if(calls_, [&](const Call& c) {
    return c.ownerKey == &owner && (operation.empty() || c.operation == operation);
  });
}

bool Scheduler::isCallPending(const Component& owner, std::string_view operation) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return c.ownerKey == &owner && (operation.empty() || c.operation == operation) &&
           c.owner.get() != nullptr;
  });
}

std::uint64_t Scheduler::startRoutine(Component& owner, std::vector<Component::RoutineStep> steps,
                                      double gameTime, double unscaledTime, bool unscaled) {
  Routine r;
  r.owner = Weak<Component>(&owner);
  r.steps = std::move(steps);
  r.unscaled = unscaled;
  r.id = nextOrder_++;
  const double now = unscaled ? unscaledTime : gameTime;
  r.due = now + (r.steps.empty() ? 0.0 : r.steps[0].waitSeconds);
  routines_.push_back(std::move(r));
  return routines_.back().id;
}

void Scheduler::stopRoutine(std::uint64_t id) {
  for (Routine& r : routines_) {
    if (r.id == id) r.stopped = true;
  }
}

void Scheduler::runDue(double gameTime, double unscaledTime) {
  // Timed calls: collect the due ones first, so calls scheduled by a running call wait for
  // the next frame even with a zero delay.
  std::vector<Call> due;
  for (auto it = calls_.begin(); it != calls_.end();) {
    const double now = it->unscaled ? unscaledTime : gameTime;
    if (it->due <= now + kDueTolerance) {
      due.push_back(std::move(*it));
      it = calls_.erase(it);
    } else {
      ++it;
    }
  }
  std::stable_sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (Call& c : due) {
    if (Component* owner = c.owner.get()) owner->runOperation(c.operation);
  }

  // Routines: each advances through every step that is due now; steps are checked again after
  // each action so a routine stopped by its own action stops at once.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
    while (true) {
      Routine& r = routines_[i];
      if (r.stopped || r.owner.get() == nullptr || r.next >= r.steps.size()) break;
      const double now = r.unscaled ? unscaledTime : gameTime;
      if (r.due > now + kDueTolerance) break;
      // Copy the action: it may start routines, which can reallocate routines_.
      std::function<void()> action = r.steps[r.next].action;
      r.next++;
      if (r.next < r.steps.size()) r.due = r.due + r.steps[r.next].waitSeconds;
      if (action) action();
    }
  }
  std::erase_if(routines_, [](const Routine& r) {
    return r.stopped || r.owner.get() == nullptr || r.next >= r.steps.size();
  });
}

void Scheduler::dropDead() {
  std::erase_if(calls_, [](const Call& c) { return c.owner.get() == nullptr; });
  std::erase_if(routines_, [](const Routine& r) { return r.owner.get() == nullptr; });
}

}  // namespace eng
