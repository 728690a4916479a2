/*
 * Draws the scene's variant and sets up what depends on it. At start-up nail_geneate takes the
 * forced number or a random one, keeps it in temp, picks the picture and copies the matching row
 * of kVariantTools to the brush and the clipper. Name carries the result into the next scene,
 * where a random draw avoids it.
 */
#include "design/Random_reference.h"

#include "design/Random_Main_color.h"
#include "design/design_messages.h"
#include "level/Glitter_working.h"
#include "level/Nail_Working.h"

Random_reference* Random_reference::instance = nullptr;
int Random_reference::Name = 0;

namespace {

// The variant the next draw gives; -1 when it is random.
int chosenVariant = -1;

eng::StaticReset resetStatics([] {
  Random_reference::instance = nullptr;
  Random_reference::Name = 0;
  chosenVariant = -1;
});

// What a variant sets up on the clipper and the sticker brush.
struct VariantTools {
  bool cutted;
  int objects;
  bool objects3;
};
constexpr VariantTools kVariantTools[Random_reference::kVariants] = {
    {false, 1, true},
    {false, 2, false},
    {true, 3, true},
};

}  // namespace

void Random_reference::chooseNextVariant(int variant) {
  // An accepted number later indexes kVariantTools without another check, so 3 has to be refused
  // here.
  if (variant < 0 || variant >= kVariants) {
    eng::Log::warning(msg::NoReferenceVariant, {variant}, "Random_reference");
    return;
  }
  chosenVariant = variant;
}

void Random_reference::onCreate() {
  instance = this;
}

void Random_reference::onStart() {
  nail_geneate();
}

void Random_reference::onDestroy() {
  if (instance == this) instance = nullptr;
}

void Random_reference::onFrame() {
  if (!engine().input().keyDown(eng::Key::Space)) return;
  if (Random_Main_color::instance) Random_Main_color::instance->sprite_off();
  engine().loadScene(kHandOverviewScene);
}

void Random_reference::nail_geneate() {
  if (chosenVariant >= 0) {
    temp = chosenVariant;
    chosenVariant = -1;
  } else {
    // Repeats until the number differs from the last one: with Name at 1, only 0 or 2 ends the
    // loop. While Name still has its starting 0, a random draw cannot give 0.
    do {
      temp = engine().random().range(0, kVariants);
    } while (temp == Name);
  }

  const auto variant = static_cast<std::size_t>(temp);
  if (variant >= ref_icons.size()) {
    eng::Log::warning(msg::ListHasNoEntry, {"ref_icons", temp}, name());
  } else if (auto* sprite = reference ? reference->getComponent<eng::SpriteRenderer>() : nullptr) {
    sprite->sprite = ref_icons[variant];
  } else {
    eng::Log::warning(msg::NoReferencePicture, name());
  }
  // Stored only now because the loop above compares against the previous value.
  Name = temp;

  const VariantTools& tools = kVariantTools[variant];
  if (Glitter_working::instance) {
    Glitter_working::instance->Objects = tools.objects;
    Glitter_working::instance->Objects3 = tools.objects3;
  } else {
    eng::Log::warning(msg::NoStickerBrushForReference, name());
  }
  if (Nail_Working::instance) {
    Nail_Working::instance->cutted = tools.cutted;
  } else {
    eng::Log::warning(msg::NoClipperForReference, name());
  }
}
