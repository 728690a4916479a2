/*
 * Opens the window and its GLES context, and closes them again. Opening runs in a fixed order:
 * video subsystem, context attributes, window, a second fit with the real frame, context, version
 * check, library pinning, vsync. A failure on the way is logged and returns null, and whatever was
 * already made is released. The size calculation is separate from SDL, so it can be used without a
 * display.
 */
#include "platform/backend/sdl/sdl_window.h"

#include <algorithm>
#include <cstring>

#include "platform/backend/gles/gl.h"
#include "platform/backend/sdl/library_pin.h"
#include "platform/backend/sdl/sdl_messages.h"
#include "platform/core/log.h"

namespace eng::sdl {

namespace {

// The window's size when none is asked for: the largest portrait window that fits the usable area
// of the display, the window frame included.
WindowSize fittedSize(SDL_Window* window) {
  // With no window yet the first display is assumed; a failed lookup gives a negative index, which
  // is raised to 0.
  const int display = window != nullptr ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0;
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    Log::info(msg::NoDisplaySize, {SDL_GetError()});
    return {540, 960};
  }
  // Borders stay zero before the window exists, so the first fit ignores the frame.
  int top = 0, left = 0, bottom = 0, right = 0;
  if (window != nullptr) SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
  return SdlWindow::fitToDisplay(usable.w - left - right, usable.h - top - bottom);
}

}  // namespace

// Takes the full height if the matching width fits, otherwise the full width. For 1920 x 1040 the
// width is 585, giving 585 x 1040; for 400 x 1040 that is too wide, so the result is 400 x 711.
// Fractions are cut off, which keeps the size inside the area.
WindowSize SdlWindow::fitToDisplay(int usableWidth, int usableHeight) {
  constexpr double kAspect = 9.0 / 16.0;
  const int h = std::max(1, usableHeight);
  const int w = std::max(1, usableWidth);
  const int widthForHeight = static_cast<int>(h * kAspect);
  if (widthForHeight <= w) return {std::max(1, widthForHeight), h};
  return {w, std::max(1, std::min(h, static_cast<int>(w / kAspect)))};
}

bool SdlWindow::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::setFullscreen(bool on) const {
  // Flag 0 returns to a normal window. On failure the window stays as it was and the game goes on.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::warning(msg::FullScreenNotSwitched, {SDL_GetError()});
  }
}

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options) {
  // Touches are the game's input; the mouse must not also arrive as a finger.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::error(msg::NoVideoDriver, {SDL_GetError()});
    return nullptr;
  }
  // The constructor is private, so std::make_unique cannot be used here.
  std::unique_ptr<SdlWindow> w(new SdlWindow);
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // One missing dimension is enough to ignore the other and fit both.
  const bool fit = options.width <= 0 || options.height <= 0;
  const WindowSize size = fit ? fittedSize(nullptr) : WindowSize{options.width, options.height};
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
  if (!w->window_) {
    Log::error(msg::WindowNotCreated, {SDL_GetError()});
    // The destructor skips the subsystems when there is no window, so they are shut down here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  if (fit && !options.fullscreen) {
    // Now the frame and the display the window opened on are known: fit again with them.
    const WindowSize framed = fittedSize(w->window_);
    if (framed.width != size.width || framed.height != size.height) {
      SDL_SetWindowSize(w->window_, framed.width, framed.height);
      SDL_SetWindowPosition(w->window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    Log::error(msg::NoGlesContext, {SDL_GetError()});
    return nullptr;  // the destructor closes the window
  }
  // Creating the context also made it current, which glGetString needs.
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  // Compares the first 11 characters, so 3.0, 3.1 and 3.2 all pass, while ES 2 or desktop GL does
  // not.
  if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
    Log::error(msg::ContextNotGles3, {version ? version : "unknown"});
    return nullptr;
  }
  pinLoadedLibraries();  // the GL driver is loaded now
  // Missing vsync is no reason to fail, and it is logged only if it was asked for.
  if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync) {
    Log::info(msg::NoVsync);
  }
  return w;
}

SdlWindow::~SdlWindow() {
  // The context goes before its window, and the subsystems last. Either pointer may be null when
  // opening stopped halfway.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
}

}  // namespace eng::sdl
