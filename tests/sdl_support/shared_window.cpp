/*
 * Opens the window at the first request and keeps it in a GoogleTest environment, whose tear-down
 * drops this reference after the tests. The static initialiser and later requests reach that one
 * environment through a function-local static.
 */
#include "sdl_support/shared_window.h"

#include <gtest/gtest.h>

namespace sdl_test {

namespace {

class WindowEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { window.reset(); }
  std::shared_ptr<eng::sdl::SdlWindow> window;
  bool tried = false;
};

WindowEnvironment* environment() {
  // GoogleTest takes ownership of the environment, hence the plain new.
  static WindowEnvironment* env =
      static_cast<WindowEnvironment*>(::testing::AddGlobalTestEnvironment(new WindowEnvironment));
  return env;
}

// Registered before the tests run, so the window closes before the program ends.
[[maybe_unused]] const WindowEnvironment* const kRegistered = environment();

}  // namespace

std::shared_ptr<eng::sdl::SdlWindow> sharedWindow(int width, int height) {
  WindowEnvironment* env = environment();
  if (!env->tried) {
    // Set before opening, so a failed attempt leaves null and is not repeated.
    env->tried = true;
    eng::sdl::WindowOptions o;
    o.width = width;
    o.height = height;
    o.vsync = false;
    env->window = eng::sdl::SdlWindow::open(o);
  }
  return env->window;
}

}  // namespace sdl_test
