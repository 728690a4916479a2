#pragma once
// The desktop window and its OpenGL ES 3.0 context. Resizable and high-DPI aware: the drawable
// (pixels the renderer fills) may be larger than the window's logical size. Without a size it
// opens as the largest 9:16 portrait window that fits the usable area of the display it opens on
// (never larger than the screen); nothing about the window is remembered between runs. With
// SDL_VIDEODRIVER=offscreen the same code gets an EGL pbuffer context and no display.

#include <SDL.h>

#include <memory>
#include <string>

namespace eng::sdl {

struct WindowOptions {
  int width = 0;  // logical size; 0 (either): fit the screen it opens on
  int height = 0;
  std::string title = "Nail Salon";
  bool vsync = true;
  bool fullscreen = false;  // desktop full screen at the display's own size
};

struct WindowSize {
  int width = 0, height = 0;
};

class SdlWindow {
 public:
  // The largest 9:16 portrait size inside a usable display area of usableWidth × usableHeight
  // (logical pixels); at least 1 × 1.
  static WindowSize fitToDisplay(int usableWidth, int usableHeight);

  // Null (with the reason logged) when there is no video driver or no GLES 3 context.
  static std::unique_ptr<SdlWindow> open(const WindowOptions& options = {});
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  void windowSize(int& w, int& h) const { SDL_GetWindowSize(window_, &w, &h); }
  // A new logical size (as the player's resizing would; the next event poll reports it).
  void setSize(int w, int h) const { SDL_SetWindowSize(window_, w, h); }
  void drawableSize(int& w, int& h) const { SDL_GL_GetDrawableSize(window_, &w, &h); }
  bool fullscreen() const;
  // Desktop full screen at the display's own size, or back to the window.
  void setFullscreen(bool on) const;
  void makeCurrent() const { SDL_GL_MakeCurrent(window_, context_); }
  void swap() const { SDL_GL_SwapWindow(window_); }

 private:
  SdlWindow() = default;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace eng::sdl
