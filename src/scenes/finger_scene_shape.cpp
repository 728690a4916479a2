/*
 * Chooses a nail layer's rounded or square picture once, at creation, from the clipper's state,
 * and gives it to the object's mesh or else its sprite.
 */
#include "scenes/finger_scene_shape.h"

#include "canvas/TavrinMasking.h"
#include "level/Nail_Working.h"
#include "scenes/assets.h"
#include "scenes/finger_scene.h"
#include "scenes/scenes_messages.h"

namespace content {

// Without a clipper instance the nail counts as rounded.
bool NailShapeLayer::cutNailInPlay() {
  return Nail_Working::instance != nullptr && Nail_Working::instance->cutted;
}

void NailShapeLayer::onCreate() {
  const std::string& art = cutNailInPlay() ? cutArt : curveArt;
  if (art.empty()) {
    eng::Log::warning(msg::NailLayerWithoutPicture, gameObject().name());
    return;
  }
  eng::TexturePtr picture = Assets::get().texture(art);
  if (auto* mesh = gameObject().getComponent<eng::MeshRenderer>()) {
    mesh->material->setTexture("_MainTex", picture);
  } else if (auto* sprite = gameObject().getComponent<eng::SpriteRenderer>()) {
    sprite->sprite = Assets::get().sprite(art);
  }
  // Measured on the picture just chosen, so the rounded and square shapes each get their own
  // threshold.
  if (auto* canvas = gameObject().getComponent<TavrinMasking>())
    canvas->Complete = finger::revealThreshold(picture->image(), revealFraction);
}

}  // namespace content
