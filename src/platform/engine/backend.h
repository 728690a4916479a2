#pragma once
// What every backend provides. The engine calls these from its frame; game code never does.
//   null: no window, nothing drawn (tests)      sdl: desktop window, GLES 3, OpenAL
//   web: browser canvas, WebGL2, OpenAL
//
// A backend must: report the screen size; feed raw input events into Input; draw the frame;
// render one camera into an off-screen picture of a given size; read the screen back; keep
// audio sources playing as the engine's audio state says.

#include "platform/render/image.h"

namespace eng {

class Engine;
class Camera;
class Input;

class Backend {
 public:
  virtual ~Backend() = default;
  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;
  // Screen pixels per inch (for sizes in dp); 160 means one pixel per dp.
  virtual float screenDpi() const { return 160.0f * screenWidth() / 360.0f; }
  // Feeds this frame's raw events (window, mouse, fingers, keys) into the input queue.
  virtual void pollEvents(Engine& engine, Input& input) = 0;
  virtual void render(Engine& engine) = 0;
  // Renders one camera into a picture of width × height (row 0 at the bottom).
  virtual Image renderCamera(Engine& engine, Camera& camera, int width, int height) = 0;
  // The last rendered frame (row 0 at the bottom).
  virtual Image readScreen(Engine& engine) = 0;
  virtual void syncAudio(Engine& engine) = 0;
  // True while the game should not advance (window minimised, page hidden).
  virtual bool suspended() const { return false; }
};

}  // namespace eng
