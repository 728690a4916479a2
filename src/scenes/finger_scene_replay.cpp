// The replay of the finger's earlier design: when the player comes back to a finger that already
// received a design in this hand, the recorded colour, pattern and jewel show on the nail again,
// under today's work. The first visit of a finger in a hand only marks it visited.

#include <string>

#include "design/Nail_color_stored.h"
#include "design/finger_work_recorder.h"
#include "scenes/finger_scene.h"
#include "scenes/finger_scene_shape.h"
#include "scenes/scene_kit.h"

namespace content::finger {

namespace {

eng::GameObject& replayLayer(SceneKit& kit, const std::string& name, eng::GameObject& parent,
                             const std::string& curveArt, const std::string& cutArt, int order) {
  eng::GameObject& o = kit.engine().createObject(name, &parent);
  auto& shape = o.addComponent<NailShapeLayer>();
  shape.curveArt = curveArt;
  shape.cutArt = cutArt;
  // The picture comes with the shape, when the replay first shows the layer.
  o.addComponent<eng::SpriteRenderer>().sortingOrder = order;
  o.setActive(false);
  return o;
}

eng::GameObject& replayDecoration(SceneKit& kit, const std::string& name, const std::string& art,
                                  eng::GameObject& parent, int order) {
  eng::SpriteRenderer& s = kit.sprite(name, art, {}, order, &parent);
  s.gameObject().setActive(false);
  return s.gameObject();
}

}  // namespace

void buildReplay(eng::Engine& e, Parts& parts) {
  SceneKit kit(e);
  eng::GameObject& replay = e.createObject("Replay", parts.nail);
  std::vector<eng::GameObject*> polish, glitter, patterns, jewels;
  for (int i = 0; i < kColours; ++i) {
    const auto k = static_cast<std::size_t>(i);
    polish.push_back(&replayLayer(kit, "replay_polish_" + itemFile(i, kPolishColours[k]), replay,
                                  polishArt(i, false), polishArt(i, true), kReplayOrder));
    glitter.push_back(&replayLayer(kit, "replay_glitter_" + itemFile(i, kGlitterColours[k]), replay,
                                   glitterArt(i, false), glitterArt(i, true), kReplayOrder));
  }
  for (int i = 0; i < kDecorations; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const std::string pattern = itemFile(i, kPatterns[k]);
    const std::string jewel = itemFile(i, kJewels[k]);
    patterns.push_back(&replayDecoration(kit, "replay_pattern_" + pattern,
                                         "nails/patterns/" + pattern, replay, kReplayOrder + 1));
    jewels.push_back(&replayDecoration(kit, "replay_jewel_" + jewel, "nails/jewels/" + jewel,
                                       replay, kReplayOrder + 2));
  }

  // Before the replay starts: it reads whether this is the finger's first visit in the hand.
  auto& work = e.createObject("FingerWorkRecorder").addComponent<FingerWorkRecorder>();
  for (int v = 0; v < kVariants; ++v)
    work.variantPolish[static_cast<std::size_t>(v)] = kVariantPolish[static_cast<std::size_t>(v)];
  work.colourLayers = parts.polishLayers;
  work.colourLayers.insert(work.colourLayers.end(), parts.glitterLayers.begin(),
                           parts.glitterLayers.end());
  work.replayPolish = polish;
  work.replayGlitter = glitter;

  // The close-up nail is the current finger's whichever it is: every finger's lists name the
  // same layers.
  auto& stored = e.createObject("Nail_color_stored").addComponent<Nail_color_stored>();
  for (auto* list : {&stored.Colors_Matching1, &stored.Colors_Matching2, &stored.Colors_Matching3,
                     &stored.Colors_Matching4, &stored.Colors_Matching5})
    *list = polish;
  for (auto* list :
       {&stored.Gli_Colors_Matching1, &stored.Gli_Colors_Matching2, &stored.Gli_Colors_Matching3,
        &stored.Gli_Colors_Matching4, &stored.Gli_Colors_Matching5})
    *list = glitter;
  for (auto* list :
       {&stored.ptrn_Colors_Matching1, &stored.ptrn_Colors_Matching2, &stored.ptrn_Colors_Matching3,
        &stored.ptrn_Colors_Matching4, &stored.ptrn_Colors_Matching5})
    *list = patterns;
  for (auto* list :
       {&stored.ring_Colors_Matching1, &stored.ring_Colors_Matching2, &stored.ring_Colors_Matching3,
        &stored.ring_Colors_Matching4, &stored.ring_Colors_Matching5})
    *list = jewels;
}

}  // namespace content::finger
