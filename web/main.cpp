// The browser build's entry point: the same scenes as the desktop game, run on the page.

#include "platform/backend/web/web_app.h"
#include "scenes/scene_builders.h"

int main() {
  eng::web::runWebGame(content::registerGameScenes);
  return 0;
}
