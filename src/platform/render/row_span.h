#pragma once
// The rows [begin, end) a picture has changed in since they were last taken care of (uploaded,
// copied): one span that grows to cover every change, empty when there is none.

#include <algorithm>

namespace eng {

struct RowSpan {
  int begin = 0;
  int end = 0;

  bool empty() const { return begin >= end; }
  // Grows the span to cover rows [first, last); an empty range changes nothing.
  void add(int first, int last) {
    if (first >= last) return;
    if (empty()) {
      begin = first;
      end = last;
    } else {
      begin = std::min(begin, first);
      end = std::max(end, last);
    }
  }
  void clear() { begin = end = 0; }
};

}  // namespace eng
