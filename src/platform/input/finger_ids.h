#pragma once
// A device's finger identifiers (SDL finger ids, browser touch identifiers) to the engine's
// finger ids: each finger that goes down takes the lowest id no other held finger has (0, 1, ...)
// and keeps it until it lifts, as on a phone. Every input backend maps its fingers through one.

#include <cstdint>
#include <vector>

namespace eng {

class FingerIds {
 public:
  // The id of a device finger that went down: the one it holds already, else the lowest free one.
  int press(std::int64_t deviceFinger);
  // The id a held device finger has; -1 when it is not held.
  int find(std::int64_t deviceFinger) const;
  // Frees the finger's id and returns it; -1 when the finger was not held.
  int lift(std::int64_t deviceFinger);
  int held() const { return static_cast<int>(held_.size()); }

 private:
  struct Held {
    std::int64_t deviceFinger;
    int id;
  };
  std::vector<Held> held_;
};

}  // namespace eng
