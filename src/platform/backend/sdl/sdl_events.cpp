/*
 * Translates one SDL event at a time into at most one raw input event, or into a change of window
 * state. Window events, quit and F11 only update the state, which the caller must act on. Pointer
 * positions depend on the geometry set beforehand, and finger ids carry over from one call to the
 * next.
 */
#include "platform/backend/sdl/sdl_events.h"

#include <algorithm>

namespace eng::sdl {

void EventTranslator::setGeometry(int windowWidth, int windowHeight, int drawableWidth,
                                  int drawableHeight) {
  // Sizes are divisors in the scaling, so zero or negative ones are raised to 1.
  windowW_ = static_cast<float>(std::max(1, windowWidth));
  windowH_ = static_cast<float>(std::max(1, windowHeight));
  drawableW_ = static_cast<float>(std::max(1, drawableWidth));
  drawableH_ = static_cast<float>(std::max(1, drawableHeight));
}

// With a 400 x 800 window and an 800 x 1600 drawable, point (0, 0) becomes (1, 1599): the half
// point added gives 0.5 * 2 and 799.5 * 2.
Vec2 EventTranslator::fromWindow(float x, float y) const {
  // The centre of the window point, scaled to drawable pixels, y flipped.
  return {(x + 0.5f) * drawableW_ / windowW_, (windowH_ - y - 0.5f) * drawableH_ / windowH_};
}

// Fractions need no window size: on an 800 x 1600 drawable (0.25, 0.25) becomes (200, 1200).
Vec2 EventTranslator::fromNormalized(float x, float y) const {
  return {x * drawableW_, (1.0f - y) * drawableH_};
}

void EventTranslator::translate(const SDL_Event& e, Input& input, WindowState& window) {
  RawInputEvent raw;
  switch (e.type) {
    case SDL_QUIT:
      window.quit = true;
      return;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
          window.minimized = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        // Maximizing a minimized window also brings it back, so it ends the minimized state as
        // well.
        case SDL_WINDOWEVENT_MAXIMIZED:
          window.minimized = false;
          break;
        // Hidden is kept apart from minimized: a window that is both stays away until both flags
        // are cleared.
        case SDL_WINDOWEVENT_HIDDEN:
          window.hidden = true;
          break;
        case SDL_WINDOWEVENT_SHOWN:
          window.hidden = false;
          break;
        case SDL_WINDOWEVENT_CLOSE:
          window.quit = true;
          break;
        default:
          break;
      }
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Applies to press and release alike, so other buttons never leave half a click in the
      // input.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      raw.type = e.type == SDL_MOUSEBUTTONDOWN ? RawInputEvent::Type::MouseDown
                                               : RawInputEvent::Type::MouseUp;
      raw.position = fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      raw.type = RawInputEvent::Type::MouseMove;
      raw.position = fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse made up as a finger
      raw.position = fromNormalized(e.tfinger.x, e.tfinger.y);
      if (e.type == SDL_FINGERDOWN) {
        raw.type = RawInputEvent::Type::FingerDown;
        raw.fingerId = fingers_.press(e.tfinger.fingerId);
      } else {
        // Lifting gives back the finger's id and frees it for a later finger; a move just looks it
        // up, so the id stays the same through the drag.
        raw.fingerId = e.type == SDL_FINGERUP ? fingers_.lift(e.tfinger.fingerId)
                                              : fingers_.find(e.tfinger.fingerId);
        if (raw.fingerId < 0) return;  // a finger that went down before we listened
        raw.type = e.type == SDL_FINGERUP ? RawInputEvent::Type::FingerUp
                                          : RawInputEvent::Type::FingerMove;
      }
      break;
    }
    case SDL_KEYDOWN:
      // A held key sends repeated key downs; without this check holding F11 would keep switching
      // full screen.
      if (e.key.repeat) return;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
        raw.key = Key::Back;
      } else if (e.key.keysym.sym == SDLK_SPACE) {
        raw.key = Key::Space;
      } else if (e.key.keysym.sym == SDLK_F11) {
        // Leaves the switching to the caller, which owns the window, and pushes no input.
        ++window.fullscreenToggles;
        return;
      } else {
        return;
      }
      raw.type = RawInputEvent::Type::KeyDown;
      break;
    default:
      return;
  }
  // Reached by the pointer, finger and key cases that filled in the event; the rest returned
  // earlier.
  input.push(raw);
}

}  // namespace eng::sdl
