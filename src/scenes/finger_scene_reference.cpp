// The reference of the finger scene: the picture of the drawn variant on a card, the variant's
// main colour (its icon beside the card and the stage's polish canvas in that colour), and the
// variant's nail shape, which is the nail itself with its overhang pieces.

#include <string>

#include "design/Random_Main_color.h"
#include "design/Random_Nail_Main.h"
#include "design/Random_reference.h"
#include "scenes/assets.h"
#include "scenes/finger_scene.h"

namespace content::finger {

void buildReference(eng::Engine& e, Parts& parts) {
  // The card shows the picture of the variant drawn; the intro pops it in by this name.
  eng::GameObject& card = e.createObject("ReferenceCard", parts.sceneIntro);
  card.transform().setLocalPosition(kReferencePosition);
  card.transform().setLocalScale({0, 0, 1});
  card.addComponent<eng::SpriteRenderer>().sortingOrder = kReferenceOrder;

  auto& reference = e.createObject("Random_reference").addComponent<Random_reference>();
  reference.reference = &card;
  for (int v = 0; v < kVariants; ++v)
    reference.ref_icons.push_back(Assets::get().sprite("reference/reference_" + std::to_string(v)));

  auto& mainColour = e.createObject("Random_Main_color").addComponent<Random_Main_color>();
  mainColour.ref_icons.assign(parts.mainColours.begin(), parts.mainColours.end());

  auto& shape = e.createObject("Random_Nail_Main").addComponent<Random_Nail_Main>();
  shape.Curve = parts.curve;
  shape.Cut = parts.cut;
}

}  // namespace content::finger
