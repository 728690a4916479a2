#include "design/finger_work_recorder.h"

#include "design/Nail_color_stored.h"
#include "design/Random_reference.h"
#include "design/design_support.h"
#include "design/finger_work.h"
#include "level/Glitter_working.h"
#include "level/State_Control.h"

void FingerWorkRecorder::onStart() {
  finger_ = design::firstCurrentFinger();
  replayMended_ = false;
  if (finger_ == 0) return;
  // A later visit mends the replay only from an entry an earlier visit kept.
  revisit_ = Nail_color_stored::oneTime(finger_) && design::fingerWork(finger_).known;
  if (!Nail_color_stored::oneTime(finger_)) design::fingerWork(finger_) = design::FingerWork{};
  design::fingerWork(finger_).known = true;
}

// Runs on the first frame, after every start-up: the replay has been shown by then.
void FingerWorkRecorder::mendReplay() {
  replayMended_ = true;
  if (!revisit_) return;
  const design::FingerWork& work = design::fingerWork(finger_);
  if (work.colourPicked) return;  // the recorded colour covers the nail, as it did
  for (auto* list : {&replayPolish, &replayGlitter})
    for (eng::GameObject* o : *list)
      if (o != nullptr) o->setActive(false);
  const auto k = static_cast<std::size_t>(work.stagePolish);
  if (work.stagePolish >= 0 && k < replayPolish.size() && replayPolish[k] != nullptr)
    replayPolish[k]->setActive(true);
}

void FingerWorkRecorder::onFrame() {
  if (finger_ == 0) return;
  if (!replayMended_) mendReplay();
  design::FingerWork& work = design::fingerWork(finger_);
  for (const eng::GameObject* layer : colourLayers)
    if (layer != nullptr && layer->activeSelf()) work.colourPicked = true;
  const int stage = State_Control::States;
  const auto variant = static_cast<std::size_t>(Random_reference::Name);
  if (stage >= State_Control::Painted && variant < variantPolish.size())
    work.stagePolish = variantPolish[variant];
  if (stage >= State_Control::Glittered && Glitter_working::instance != nullptr)
    work.stickerSet = Glitter_working::instance->Objects;
}
