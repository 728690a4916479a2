/*
 * Searches the engine's LandscapeLayouts for one whose canvas pointer matches, so no separate
 * record of popup canvases is kept.
 */
#include "scenes/popup_layout.h"

namespace content {

LandscapeLayout& popupLayout(eng::Engine& engine, eng::GameObject& canvas) {
  eng::UICanvas* ui = canvas.getComponent<eng::UICanvas>();
  for (LandscapeLayout* layout : engine.findComponents<LandscapeLayout>()) {
    if (layout->canvas == ui) return *layout;
  }
  return addLandscapeLayout(engine, *ui, canvas.name() + "Layout");
}

}  // namespace content
