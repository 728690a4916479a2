#pragma once
// Small helpers shared by the design components: the finger statics of the hand navigation by
// finger number and safe access to the display lists.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "shell/scene_numbers.h"

namespace design {

constexpr int kFirstFinger = 1;
constexpr int kLastFinger = 5;
constexpr int kHandSelectionScene = scene_numbers::kHandSelection;

// The current-finger flag of finger 1..5 (false for any other number).
bool isCurrentFinger(int finger);
// The visit flag HandN of finger 1..5 (false for any other number).
bool wasVisited(int finger);
// The finger tapped last on the hand overview, 0 when none.
int lastTappedFinger();
// The first finger whose current-finger flag is set, in the order 1 to 5; 0 when none.
int firstCurrentFinger();

// Finger N's static among five (N = 1..5), or a scratch value, reset on each call, for any other
// number: a bad number reads false / 0 and writes nowhere that matters.
template <class T>
T& byFinger(int finger, T& f1, T& f2, T& f3, T& f4, T& f5) {
  static T scratch{};
  switch (finger) {
    case 1:
      return f1;
    case 2:
      return f2;
    case 3:
      return f3;
    case 4:
      return f4;
    case 5:
      return f5;
    default:
      scratch = T{};
      return scratch;
  }
}

// The four display lists of one finger: entry k of each shows item k on that finger's nail.
struct FingerLists {
  std::vector<eng::GameObject*>& colours;   // polish colour k
  std::vector<eng::GameObject*>& glitters;  // glitter colour k
  std::vector<eng::GameObject*>& patterns;  // pattern k
  std::vector<eng::GameObject*>& jewels;    // jewel k
};

// Shows or hides display-list entries by a recorded number. A number outside the list or an
// unset entry touches nothing and logs one warning naming the list and the number; the same
// list and number are reported only once per owner (a scene's component), however often asked.
class EntrySwitch {
 public:
  void set(const std::vector<eng::GameObject*>& list, std::string_view listName, int index,
           bool active);

 private:
  std::set<std::string> reported_;
};

// The name of finger N's list of a family: ("Colors_Matching", 3) gives "Colors_Matching3".
std::string fingerListName(std::string_view family, int finger);

}  // namespace design
