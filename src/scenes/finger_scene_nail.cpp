// The finger and its nail: the two nail shapes with their overhang pieces, the nail's colour and
// design areas, the stage's polish canvas of each reference variant, the palette's colour and
// glitter canvases, patterns, jewels and the stickers of the glitter brush.

#include <string>

#include "canvas/TavrinMasking.h"
#include "canvas/stroke_join.h"
#include "design/completion_effects.h"
#include "level/Hand_working.h"
#include "level/terynaam.h"
#include "scenes/finger_scene.h"
#include "scenes/finger_scene_shape.h"
#include "scenes/hand_look.h"
#include "scenes/scene_kit.h"
#include "scenes/sticker_order.h"

namespace content::finger {

namespace {

// Overhang pieces: centre offset from the nail centre, collider size (units).
struct PieceLayout {
  const char* name;
  eng::Vec2 offset;
  eng::Vec2 box;
};
constexpr std::array<PieceLayout, 4> kFourPieces{{
    {"cut1", {-0.870f, 1.500f}, {0.94f, 2.26f}},
    {"cut2", {-0.430f, 2.215f}, {0.92f, 1.43f}},
    {"cut3", {0.425f, 2.220f}, {0.93f, 1.44f}},
    {"cut4", {0.865f, 1.570f}, {0.93f, 2.12f}},
}};
constexpr std::array<PieceLayout, 5> kFivePieces{{
    {"cutted1", {-0.985f, 2.010f}, {0.71f, 1.50f}},
    {"cutted2", {-0.440f, 2.240f}, {0.52f, 1.36f}},
    {"cutted3", {-0.005f, 2.250f}, {0.49f, 1.38f}},
    {"cutted4", {0.430f, 2.240f}, {0.52f, 1.36f}},
    {"cutted5", {0.975f, 2.055f}, {0.71f, 1.43f}},
}};

constexpr float kFingerSlideFrom = -11;  // the rig's local y when the intro starts
constexpr float kMainColourIconScale = 0.9f;

eng::MeshPtr layerMesh() {
  static const eng::MeshPtr mesh = eng::Mesh::quad(kLayerSize.x, kLayerSize.y);
  return mesh;
}

eng::GameObject& group(eng::Engine& e, const char* name, eng::GameObject* parent,
                       eng::Vec3 local = {}) {
  eng::GameObject& o = e.createObject(name, parent);
  o.transform().setLocalPosition(local);
  return o;
}

eng::GameObject& piece(SceneKit& kit, const PieceLayout& p, eng::GameObject& parent,
                       bool touchable) {
  eng::SpriteRenderer& s = kit.sprite(p.name, "nails/pieces/" + std::string(p.name),
                                      {p.offset.x, p.offset.y, 0}, kPieceOrder, &parent);
  auto& box = s.gameObject().addComponent<eng::BoxCollider2D>();
  box.size = p.box;
  box.setEnabled(touchable);  // the pieces unlock one after the other
  return s.gameObject();
}

eng::GameObject& sticker(SceneKit& kit, const StickerLayout& l, eng::GameObject& nail,
                         bool touchable) {
  eng::SpriteRenderer& s =
      kit.sprite(l.name, "stickers/" + std::string(l.name), {l.x, l.y, 0}, kStickerOrder, &nail);
  s.color.a = 0;  // appears when the glitter brush touches it
  auto& circle = s.gameObject().addComponent<eng::CircleCollider2D>();
  circle.radius = l.radius;
  circle.setEnabled(touchable);
  return s.gameObject();
}

// A nail area the tools recognise by name; on from the end of the finger's intro.
eng::GameObject& area(eng::Engine& e, const char* name, eng::GameObject& nail) {
  eng::GameObject& o = group(e, name, &nail);
  auto& box = o.addComponent<eng::BoxCollider2D>();
  box.size = kPlateSize;
  box.setEnabled(false);
  return o;
}

// A paint canvas on the nail: a quad over a nail layer's picture that starts transparent and
// reveals the picture where its brush passes (the brush is wired with the tools). The picture
// is the nail in play's shape of the layer, taken when the canvas is first shown, so the layers
// a visit never shows cost no memory; the shape component therefore comes first.
TavrinMasking& nailCanvas(eng::Engine& e, const std::string& name, eng::GameObject& parent,
                          eng::Vec3 local, const std::string& curveArt, const std::string& cutArt,
                          int order) {
  eng::GameObject& o = group(e, name.c_str(), &parent, local);
  auto& shape = o.addComponent<NailShapeLayer>();
  shape.curveArt = curveArt;
  shape.cutArt = cutArt;
  shape.revealFraction = kRevealFraction;
  o.addComponent<eng::MeshFilter>().mesh = layerMesh();
  o.addComponent<eng::MeshCollider>();
  o.addComponent<eng::MeshRenderer>().sortingOrder = order;
  auto& canvas = o.addComponent<TavrinMasking>();
  canvas.paintColor = {255, 255, 255, 255};  // painting reveals the picture
  canvas.brushSize = kBrushRadius;
  // Strokes are joined by StrokeJoin (the same lines, without the setting's start-up warning
  // about wrapping mesh borders, which a quad has none of).
  canvas.connectBrushStokes = false;
  canvas.isFollowObject = true;  // the canvas paints under its brush's working point
  o.addComponent<StrokeJoin>();
  o.addComponent<terynaam>();
  o.addComponent<CompletionEffects>();
  o.setActive(false);  // shown by the reference or a palette button
  return canvas;
}

eng::GameObject& decoration(SceneKit& kit, const std::string& name, const std::string& art,
                            eng::GameObject& nail, int order) {
  eng::SpriteRenderer& s = kit.sprite(name, art, {}, order, &nail);
  s.gameObject().setActive(false);
  return s.gameObject();
}

}  // namespace

std::string polishArt(int colour, bool cutNail) {
  return std::string("nails/polish/") + (cutNail ? "cut_" : "curve_") +
         itemFile(colour, kPolishColours[static_cast<std::size_t>(colour)]);
}

std::string glitterArt(int colour, bool cutNail) {
  return std::string("nails/glitter/") + (cutNail ? "cut_" : "curve_") +
         itemFile(colour, kGlitterColours[static_cast<std::size_t>(colour)]);
}

float revealThreshold(const eng::Image& picture, float fraction) {
  const std::size_t pixels = picture.rgba.size() / 4;
  if (pixels == 0) return -100;
  std::size_t visible = 0;
  for (std::size_t i = 3; i < picture.rgba.size(); i += 4) visible += picture.rgba[i] != 0;
  const double revealed = static_cast<double>(visible) * fraction;
  const double total = static_cast<double>(pixels);
  return static_cast<float>(100.0 * (total - 2.0 * revealed) / total);
}

void buildNail(eng::Engine& e, Parts& parts) {
  SceneKit kit(e);

  // The finger and its nail slide in together at the start (the intro moves the rig).
  eng::GameObject& rig = group(e, "FingerRig", nullptr, {0, kFingerSlideFrom, 0});
  parts.rig = &rig;
  kit.sprite("Finger", HandLook::closeUpArt(Hand_working::myhand_tap), kNailCentre, kFingerOrder,
             &rig, kCloseUpPivot);
  eng::GameObject& nail = group(e, "Nail", &rig, kNailCentre);
  parts.nail = &nail;

  // The two nail shapes; the reference shows one of them.
  parts.curve = &group(e, "Curve", &nail);
  kit.sprite("plate_curve", "nails/plate_curve", {}, kPlateOrder, parts.curve);
  for (std::size_t i = 0; i < kFourPieces.size(); ++i)
    parts.fourPieces[i] = &piece(kit, kFourPieces[i], *parts.curve, i == 0);
  parts.curve->setActive(false);
  parts.cut = &group(e, "Cut", &nail);
  kit.sprite("plate_cut", "nails/plate_cut", {}, kPlateOrder, parts.cut);
  for (std::size_t i = 0; i < kFivePieces.size(); ++i)
    parts.fivePieces[i] = &piece(kit, kFivePieces[i], *parts.cut, i == 0);
  parts.cut->setActive(false);

  parts.colourArea = &area(e, "Color_collider", nail);
  parts.designArea = &area(e, "Nails_colliders", nail);

  // The stage's polish: the reference's main colour, on its nail shape. Each variant's group
  // holds the colour's icon and its canvas; the reference shows the group of the variant drawn.
  for (int v = 0; v < kVariants; ++v) {
    const auto k = static_cast<std::size_t>(v);
    eng::GameObject& colour = group(e, ("MainColour" + std::to_string(v)).c_str(), nullptr);
    parts.mainColours[k] = &colour;
    eng::SpriteRenderer& icon =
        kit.sprite("MainColourIcon", std::string("reference/ref_icon_").append(std::to_string(v)),
                   kMainColourIconPosition, kReferenceOrder, &colour);
    icon.transform().setLocalScale({kMainColourIconScale, kMainColourIconScale, 1});
    // The variant fixes its polish's shape: the same picture whichever nail is in play.
    const std::string art = polishArt(kVariantPolish[k], kVariantCut[k]);
    TavrinMasking& canvas =
        nailCanvas(e, "NailPolish", colour, kNailCentre, art, art, kPolishOrder);
    canvas.gameObject().setActive(true);
    canvas.Brush_working = true;  // completing it finishes the painting stage
    parts.polishCanvases[k] = &canvas;
    colour.setActive(false);
  }

  // The palette's layers: one canvas per polish colour and per glitter colour.
  eng::GameObject& polishLayers = group(e, "PolishLayers", &nail);
  eng::GameObject& glitterLayers = group(e, "GlitterLayers", &nail);
  for (int i = 0; i < kColours; ++i) {
    const auto k = static_cast<std::size_t>(i);
    parts.polishLayers.push_back(&nailCanvas(e, "polish_" + itemFile(i, kPolishColours[k]),
                                             polishLayers, {}, polishArt(i, false),
                                             polishArt(i, true), kDesignLayerOrder)
                                      .gameObject());
    parts.glitterLayers.push_back(&nailCanvas(e, "glitter_" + itemFile(i, kGlitterColours[k]),
                                              glitterLayers, {}, glitterArt(i, false),
                                              glitterArt(i, true), kDesignLayerOrder)
                                       .gameObject());
  }
  // Patterns and jewels fit either shape (they lie inside the rounded plate).
  for (int i = 0; i < kDecorations; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const std::string pattern = itemFile(i, kPatterns[k]);
    const std::string jewel = itemFile(i, kJewels[k]);
    parts.patterns.push_back(&decoration(kit, "pattern_" + pattern, "nails/patterns/" + pattern,
                                         nail, kDesignLayerOrder));
    parts.jewels.push_back(
        &decoration(kit, "jewel_" + jewel, "nails/jewels/" + jewel, nail, kJewelOrder));
  }

  // The stickers of the glitter brush: set 1's colliders are switched on by the brush itself.
  Parts::Stickers& s = parts.stickers;
  std::array<eng::GameObject*, kStickers.size()> made{};
  for (std::size_t i = 0; i < kStickers.size(); ++i)
    made[i] = &sticker(kit, kStickers[i], nail, kStickers[i].set != 1);
  s.dots = made[0];
  s.starFish = made[1];
  s.flower = made[2];
  s.smallPattern = made[3];
  s.cartoon = made[4];
  s.fishes = made[5];
  s.fishes2 = made[6];

  // The stickers stay under the jewel the palette shows and above its colours and patterns.
  auto& order = e.createObject("StickerOrder").addComponent<StickerOrder>();
  for (eng::GameObject* o : made) order.stickers.push_back(o->getComponent<eng::Renderer>());
  order.jewels = parts.jewels;
}

}  // namespace content::finger
