#pragma once
// Listeners of a canvas event: an object and one of its methods. Subscribing the same object and
// method twice calls it twice; unsubscribing removes the last such subscription (an object and
// method never subscribed are ignored). raise() calls the listeners in the order they subscribed;
// one may unsubscribe (itself or another) while it runs, and a listener added during a raise is
// called from the next raise on. Raising allocates nothing.

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <vector>

template <class... Args>
class ListenerList {
 public:
  template <class T>
  void add(T* target, void (T::*method)(Args...)) {
    entries_.push_back(Entry{target, keyOf(method),
                             [target, method](Args... args) { (target->*method)(args...); }});
  }

  template <class T>
  void remove(T* target, void (T::*method)(Args...)) {
    const MethodKey key = keyOf(method);
    for (std::size_t i = entries_.size(); i-- > 0;) {
      Entry& e = entries_[i];
      if (!e.call || e.target != target || e.method != key) continue;
      if (raising_ > 0) {
        e.call = nullptr;  // dropped when the raise ends
      } else {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return;
    }
  }

  bool empty() const { return size() == 0; }
  std::size_t size() const {
    std::size_t n = 0;
    for (const Entry& e : entries_) n += e.call ? 1 : 0;
    return n;
  }

  void raise(Args... args) {
    ++raising_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (entries_[i].call) entries_[i].call(args...);
    }
    if (--raising_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.call; });
  }

 private:
  // A member-function pointer compared by its bytes (two pointer-sized words on every target).
  using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
  template <class M>
  static MethodKey keyOf(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey), "member-function pointer larger than expected");
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof method);
    return key;
  }

  struct Entry {
    const void* target;
    MethodKey method;
    std::function<void(Args...)> call;  // empty once unsubscribed during a raise
  };
  std::vector<Entry> entries_;
  int raising_ = 0;
};
