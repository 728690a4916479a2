// The browser build's entry point: the same scenes as the desktop game, run on the page, with
// the salon level's stage readable by the page's test hook.

#include "level/State_Control.h"
#include "platform/backend/web/web_app.h"
#include "scenes/scene_builders.h"

int main() {
  eng::web::exposeTestValue("stage", [] { return static_cast<double>(State_Control::States); });
  // The name the stored settings carry, as on the desktop.
  eng::web::runWebGame("nailsalon", content::registerGameScenes);
  return 0;
}
