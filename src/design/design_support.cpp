#include "design/design_support.h"

#include "level/Hand_working.h"

namespace design {

bool isCurrentFinger(int finger) {
  return Hand_working::currentFlag(finger);
}

bool wasVisited(int finger) {
  return Hand_working::visitFlag(finger);
}

int lastTappedFinger() {
  return Hand_working::myhand_tap;
}

int firstCurrentFinger() {
  for (int n = kFirstFinger; n <= kLastFinger; ++n) {
    if (isCurrentFinger(n)) return n;
  }
  return 0;
}

void EntrySwitch::set(const std::vector<eng::GameObject*>& list, std::string_view listName,
                      int index, bool active) {
  const bool inRange = index >= 0 && static_cast<std::size_t>(index) < list.size();
  eng::GameObject* entry = inRange ? list[static_cast<std::size_t>(index)] : nullptr;
  if (entry) {
    entry->setActive(active);
    return;
  }
  const std::string problem = std::string(listName) + (inRange ? " entry " : " has no entry ") +
                              std::to_string(index) + (inRange ? " is not set" : "");
  if (reported_.insert(problem).second) eng::Log::warning(problem);
}

std::string fingerListName(std::string_view family, int finger) {
  return std::string(family) + std::to_string(finger);
}

}  // namespace design
