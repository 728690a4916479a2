#include "design/hand_design_truth.h"

#include "design/design_support.h"
#include "design/finger_work.h"
#include "shell/game_state.h"

void HandDesignTruth::onStart() {
  // The record shows nothing while paused; neither does this.
  if (game_state::Gameplay_Pause) return;
  for (int n = design::kFirstFinger; n <= design::kLastFinger; ++n) {
    if (!design::wasVisited(n)) continue;
    const design::FingerWork& work = design::fingerWork(n);
    if (!work.known) continue;
    FingerShows& shows = fingers[static_cast<std::size_t>(n - 1)];
    if (!work.colourPicked) {
      for (List* list : shows.colourLists)
        if (list != nullptr)
          for (eng::GameObject* o : *list)
            if (o != nullptr) o->setActive(false);
    }
    // A palette colour covers the whole nail, as it did on the close-up nail.
    const auto k = static_cast<std::size_t>(work.stagePolish);
    if (!work.colourPicked && work.stagePolish >= 0 && k < shows.stagePolish.size() &&
        shows.stagePolish[k] != nullptr)
      shows.stagePolish[k]->setActive(true);
    if (work.stickerSet >= 1 && work.stickerSet <= 3) {
      for (eng::GameObject* o : shows.stickers[static_cast<std::size_t>(work.stickerSet - 1)])
        if (o != nullptr) o->setActive(true);
    }
  }
}
