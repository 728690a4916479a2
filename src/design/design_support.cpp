/*
 * Answers finger questions from the static state of Hand_working, and switches display-list
 * entries with range and null checks.
 */
#include "design/design_support.h"

#include "design/design_messages.h"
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
  // In a list of three, 0 to 2 pass, while -1 and 3 leave the entry null and lead to the warning.
  const bool inRange = index >= 0 && static_cast<std::size_t>(index) < list.size();
  eng::GameObject* entry = inRange ? list[static_cast<std::size_t>(index)] : nullptr;
  if (entry) {
    entry->setActive(active);
    return;
  }
  const eng::LogText<2>& problem = inRange ? msg::ListEntryNotSet : msg::ListHasNoEntry;
  const eng::LogArgs<2> values{listName, index};
  // The formatted text is the key: insert reports true only the first time, so a repeated problem
  // stays silent.
  if (reported_.insert(eng::formatLog(problem, values)).second) eng::Log::warning(problem, values);
}

std::string fingerListName(std::string_view family, int finger) {
  return std::string(family) + std::to_string(finger);
}

}  // namespace design
