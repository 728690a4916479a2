#pragma once
// The finger scene (scene 5): the tapped finger's nail up close, the reference to follow, the
// clipper, the polish brush and the glitter brush taking their turns under the stage machine, and
// the palette adding colours, glitter, patterns and jewels. docs/finger-scene.md describes the
// arrangement; the builder is split by area:
//
//   finger_scene.cpp            the order in which the areas are built, the top buttons
//   finger_scene_nail.cpp       the finger, the two nail shapes with their overhang pieces, the
//                               nail's areas, the paint canvases, decorations and stickers
//   finger_scene_shape.cpp      the palette's layers take the shape of the nail in play
//   finger_scene_tools.cpp      the three tools, the design brushes, the icons with their hints,
//                               the stage machine and the intro
//   finger_scene_reference.cpp  the reference picture, its main colour and nail shape
//   finger_scene_replay.cpp     an earlier design of the finger shown again
//   finger_scene_palette.cpp    the palette's tabs and bars, back, tick and white flash
//   finger_scene_photo.cpp      the photo capture and share panel (also used by scene 6)
//
// Every area builder only creates objects and sets fields, as a scene file would.

#include <array>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "scenes/common_pieces.h"
#include "scenes/design_catalogue.h"

class Brush_Dragging;
class Nail_Working;
class State_Control;
class TavrinMasking;
namespace content {
class LandscapeLayout;
}

namespace content::finger {

// ---- where things are (world units, the camera at the origin, 10.24 units wide)
inline constexpr eng::Vec3 kNailCentre{0, 1.8f, 0};
// The nail plate in nail-local units, and the pictures of the nail layers that cover it.
inline constexpr eng::Vec2 kPlateSize{2.6f, 3.2f};
inline constexpr eng::Vec2 kLayerSize{2.8f, 3.4f};
// Where the clipper, the polish brush and the glitter brush work, and where they wait until their
// icon slides them in (off screen to the left, so the slide moves x only).
inline constexpr eng::Vec3 kToolRest{-3.58f, 1.5f, 0};
inline constexpr float kToolParkedX = -7.0f;
inline constexpr eng::Vec3 kDesignBrushRest{3.86f, 1.14f, 0};
// The tool icons, top to bottom: clipper, polish brush, glitter brush.
inline constexpr std::array<eng::Vec3, 3> kIconPositions{
    {{4.1f, 5.0f, 0}, {4.1f, 3.5f, 0}, {4.1f, 2.0f, 0}}};
inline constexpr eng::Vec3 kReferencePosition{-3.7f, 4.6f, 0};
inline constexpr float kReferenceScale = 0.7f;
inline constexpr eng::Vec3 kMainColourIconPosition{-3.7f, 2.4f, 0};
// The photo's view when it finds no subject to frame (it frames the nail; finger_scene_photo.h).
inline constexpr eng::Vec3 kPhotoCentre{-1.3f, 3.0f, 0};
inline constexpr float kPhotoHalfHeight = 3.2f;

// ---- draw order (sorting order of the renderers)
inline constexpr int kBackgroundOrder = kBackgroundSortingOrder;
inline constexpr int kFingerOrder = 0;
inline constexpr int kPlateOrder = 1;
inline constexpr int kPieceOrder = 2;
inline constexpr int kReplayOrder = 4;     // an earlier design shown again, under today's work
inline constexpr int kReferenceOrder = 5;  // the reference card and its colour icon
inline constexpr int kPolishOrder = 10;    // the stage's polish; the palette's layers come above
inline constexpr int kDesignLayerOrder = 11;
inline constexpr int kGlossOrder = 30;  // the wet glints of fresh polish, above every layer
// The order the stickers and jewels are made with; once the palette orders its layers, the
// stickers follow it just under the jewel (sticker_order.h).
inline constexpr int kStickerOrder = 60;
inline constexpr int kJewelOrder = 61;
inline constexpr int kBrushBodyOrder = 20;
inline constexpr int kBrushTipOrder = 21;
inline constexpr int kToolOrder = 100;
inline constexpr int kEffectOrder = 110;

// ---- the palette's lists, in palette order (design_catalogue.h)
inline constexpr int kColours = static_cast<int>(kPolishColours.size());
inline constexpr int kDecorations = static_cast<int>(kPatterns.size());
// The reference variants' main polish colour (a polish index) and nail shape.
inline constexpr int kVariants = 3;
inline constexpr std::array<int, kVariants> kVariantPolish{1, 4, 6};  // pink, mint, purple
inline constexpr std::array<bool, kVariants> kVariantCut{false, false, true};

// The share of the nail a canvas needs painted to complete.
inline constexpr float kRevealFraction = 0.8f;

// The paint canvases' brush radius in canvas pixels (100 pixels per world unit).
inline constexpr int kBrushRadius = 28;

// What the area builders make and the later areas wire to.
struct Parts {
  PlaySceneBasics basics;
  // Moves the UI pieces registered with it for a phone turned to landscape.
  LandscapeLayout* landscape = nullptr;

  // nail
  eng::GameObject* rig = nullptr;  // the finger with its nail; slides in with the intro
  eng::GameObject* nail = nullptr;
  eng::GameObject* curve = nullptr;  // the rounded nail with "cut1" .. "cut4"
  eng::GameObject* cut = nullptr;    // the square nail with "cutted1" .. "cutted5"
  std::array<eng::GameObject*, 4> fourPieces{};
  std::array<eng::GameObject*, 5> fivePieces{};
  eng::GameObject* colourArea = nullptr;  // "Color_collider"
  eng::GameObject* designArea = nullptr;  // "Nails_colliders"
  // Per variant: its main colour's icon and the stage's polish canvas in that colour and shape.
  std::array<eng::GameObject*, kVariants> mainColours{};
  std::array<TavrinMasking*, kVariants> polishCanvases{};
  std::vector<eng::GameObject*> polishLayers;   // design canvases, palette order
  std::vector<eng::GameObject*> glitterLayers;  // design canvases, palette order
  std::vector<eng::GameObject*> patterns, jewels;
  struct Stickers {
    eng::GameObject *dots = nullptr, *starFish = nullptr, *flower = nullptr;
    eng::GameObject* smallPattern = nullptr;
    eng::GameObject *cartoon = nullptr, *fishes = nullptr, *fishes2 = nullptr;
  } stickers;

  // tools
  Nail_Working* clipper = nullptr;
  Brush_Dragging* designBrush = nullptr;         // "Brush": polish colours
  Brush_Dragging* designGlitterBrush = nullptr;  // "Glitter_Brush": glitter colours
  std::vector<eng::GameObject*> polishTips, glitterTips;
  State_Control* stages = nullptr;
  eng::GameObject* sceneIntro = nullptr;    // pops the reference card and the icons in
  std::array<eng::GameObject*, 3> icons{};  // "Nail_icon", "Paint_brush_icon", "Glitter_icon"
  std::array<eng::GameObject*, 3> tools{};  // "Nail_cutter", "Paint_brush", "Glitter_brush"
};

// On a phone turned to landscape the scene's buttons stand in one row above the palette's tabs,
// anchored to the window's bottom right (canvas units): back and the ways out at its left, the
// gear, the camera and leave at its right. One row leaves the height a 360-pixel-tall window has
// to the bar, the tabs and the row.
namespace landscape_row {
inline constexpr float kY = 385;  // the row's middle above the window's bottom edge
inline constexpr float kBackX = -529;
inline constexpr float kFinishX = -399;  // the done and show-off pair
inline constexpr float kGearX = -271;
inline constexpr float kCameraX = -176;
inline constexpr float kLeaveX = -81;
}  // namespace landscape_row

// The layout for a phone turned to landscape: first, so the builders register their UI pieces
// with parts.landscape; the view after them (finger_scene_landscape.cpp).
void addLandscapeLayout(eng::Engine& engine, Parts& parts);
void addLandscapeView(eng::Engine& engine, Parts& parts);
void buildNail(eng::Engine& engine, Parts& parts);
void buildTools(eng::Engine& engine, Parts& parts);
void buildReference(eng::Engine& engine, Parts& parts);
void buildPalette(eng::Engine& engine, Parts& parts);
void buildReplay(eng::Engine& engine, Parts& parts);
// The first-time player's guide: the pointing hand, its caption and the stage's progress cue.
void buildGuide(eng::Engine& engine, Parts& parts);

// Picture names of the nail layers: "nails/polish/curve_1_pink" and the like.
std::string polishArt(int colour, bool cutNail);
std::string glitterArt(int colour, bool cutNail);

// The coverage threshold at which a canvas on `picture` completes, on the canvas's scale
// (-100 nothing transparent .. +100 all): the value once `fraction` of the picture's visible
// pixels is revealed. Transparent pixels of the picture always count as transparent.
float revealThreshold(const eng::Image& picture, float fraction);

}  // namespace content::finger
