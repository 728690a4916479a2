// The browser build's entry point: the same scenes as the desktop game, run on the page.

#include "app/game_scenes.h"
#include "platform/backend/web/web_app.h"

int main() {
  eng::web::runWebGame(registerGameScenes);
  return 0;
}
