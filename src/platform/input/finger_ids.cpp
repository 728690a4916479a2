/*
 * Keeps a list of the held device fingers and searches it to reuse the numbers that lifted fingers
 * gave back.
 */
#include "platform/input/finger_ids.h"

#include <algorithm>

namespace eng {

int FingerIds::find(std::int64_t deviceFinger) const {
  for (const Held& h : held_) {
    if (h.deviceFinger == deviceFinger) return h.id;
  }
  return -1;
}

int FingerIds::press(std::int64_t deviceFinger) {
  if (const int known = find(deviceFinger); known >= 0) return known;
  // With ids 0 and 2 held the search stops at 1, so a new finger fills the gap.
  int id = 0;
  while (std::any_of(held_.begin(), held_.end(), [id](const Held& h) { return h.id == id; })) ++id;
  held_.push_back({deviceFinger, id});
  return id;
}

int FingerIds::lift(std::int64_t deviceFinger) {
  const int id = find(deviceFinger);
  std::erase_if(held_, [&](const Held& h) { return h.deviceFinger == deviceFinger; });
  return id;
}

}  // namespace eng
