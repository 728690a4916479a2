// The tools of the finger scene and what drives them: the clipper, the polish brush and the
// glitter brush with their icons and hint effects, the two design brushes of the palette, the
// stage machine, and the intro that brings the finger, the reference and the icons in.

#include <string>

#include "canvas/TavrinMasking.h"
#include "level/Anim_sound.h"
#include "level/Animation_script.h"
#include "level/Big_Animation_Control.h"
#include "level/Brush_Dragging.h"
#include "level/Glitter_working.h"
#include "level/NailAnimation_script1.h"
#include "level/Nail_Working.h"
#include "level/OverAll_btn.h"
#include "level/PaintBrushl_Working1.h"
#include "level/State_Control.h"
#include "level/glitter_twinkle.h"
#include "level/wet_gloss.h"
#include "scenes/assets.h"
#include "scenes/finger_scene.h"
#include "scenes/scene_kit.h"
#include "scenes/stage_brush_look.h"

namespace content::finger {

namespace {

// A tool picture has its pivot at the working point; its collider covers the body below it and
// reaches just above the working point, so a touch on the working point picks the tool up.
struct ToolLook {
  const char* art;
  eng::Vec2 pivot;
  eng::Vec2 box;
  eng::Vec2 boxOffset;
};
// The clipper's box reaches 0.45 above its blades and is as wide as the widest piece, so one
// sweep along the free edge takes every piece in turn and no thin piece is out of reach.
constexpr ToolLook kClipper{"tools/clipper", {0.5f, 0.9394f}, {1.5f, 3.3f}, {0, -1.2f}};
// The brushes' boxes are 1.4 across, wider than their handles: 48 dp on a 360-dp phone.
constexpr ToolLook kPolishBrush{"tools/polish_brush", {0.5f, 0.9611f}, {1.4f, 3.3f}, {0, -1.55f}};
// The wand's box reaches 0.5 above its star, so one sweep across the nail finds every sticker.
constexpr ToolLook kGlitterBrush{"tools/glitter_brush", {0.5f, 0.9556f}, {1.6f, 3.8f}, {0, -1.4f}};
constexpr ToolLook kDesignBrush{"tools/design_brush", {0.5f, 0.9722f}, {1.4f, 3.3f}, {0, -1.6f}};
constexpr ToolLook kDesignGlitterBrush{
    "tools/design_glitter_brush", {0.5f, 0.9722f}, {1.4f, 3.3f}, {0, -1.6f}};

constexpr float kIconRadius = 0.73f;  // 48 dp across on a 360-dp phone; the icons are 1.5 apart
constexpr int kWetGlints = 24;
constexpr int kTwinkles = 6;  // the badges are 1.3 units across
constexpr eng::Vec3 kOverhangCentre{0, 4.0f, 0};

// The intro (seconds): the finger slides up, the reference card pops in, then the icons.
constexpr float kFingerSlideEnd = 1.0f;
constexpr float kCardPop = 0.9f;
constexpr float kIconPop = 1.5f;
constexpr float kIconPopStep = 0.3f;
constexpr float kSceneIntroLength = 2.6f;

eng::GameObject& tool(SceneKit& kit, const char* name, const ToolLook& look, eng::Vec3 at,
                      float alpha, bool touchable) {
  eng::SpriteRenderer& s = kit.sprite(name, look.art, at, kToolOrder, nullptr, look.pivot);
  s.color.a = alpha;
  auto& box = s.gameObject().addComponent<eng::BoxCollider2D>();
  box.size = look.box;
  box.offset = look.boxOffset;
  box.isTrigger = true;
  box.setEnabled(touchable);
  return s.gameObject();
}

// A burst played when a stage or a colour is done.
eng::ParticleSystem& burst(eng::Engine& e, const char* name, const char* art, eng::Vec3 at) {
  eng::GameObject& o = e.createObject(name);
  o.transform().setPosition(at);
  auto& p = o.addComponent<eng::ParticleSystem>();
  p.sprite = Assets::get().sprite(art);
  p.playOnEnable = false;
  p.burst = 40;
  p.ratePerSecond = 0;
  p.duration = 0.1f;
  p.lifetime = 1.0f;
  p.speedMin = 1.5f;
  p.speedMax = 4;
  p.spreadRadius = 0.8f;
  p.sortingOrder = kEffectOrder;
  return p;
}

// The sparkle over an icon whose tool's turn has come; shown by activating it.
eng::ParticleSystem& hint(eng::Engine& e, const char* name, eng::Vec3 at) {
  eng::GameObject& o = e.createObject(name);
  o.transform().setPosition(at);
  auto& p = o.addComponent<eng::ParticleSystem>();
  p.sprite = Assets::get().sprite("particles/star");
  p.loop = true;
  p.burst = 6;
  p.ratePerSecond = 10;
  p.lifetime = 0.7f;
  p.speedMin = 0.4f;
  p.speedMax = 1.2f;
  p.gravity = 0;
  p.spreadRadius = kIconRadius;
  p.sortingOrder = kEffectOrder;
  o.setActive(false);
  return p;
}

// A stage tool slides out to the right when its job is done (the clipper to x 15, the brushes
// to 17), past the portrait view's edge; a landscape window shows that far, so a tool that has
// slid out is hidden there and shows again should it come back.
class SlidOutTools : public eng::Component {
 public:
  static constexpr float kGoneX = 14.99f;
  std::vector<eng::SpriteRenderer*> tools;

 protected:
  void onFrame() override {
    for (eng::SpriteRenderer* t : tools) t->setEnabled(t->transform().position().x < kGoneX);
  }
};

Brush_Dragging& designBrush(SceneKit& kit, const char* name, const ToolLook& look,
                            const char* tipFamily, const std::array<const char*, kColours>& colours,
                            std::vector<eng::GameObject*>& tips, eng::ParticleSystem& done) {
  eng::GameObject& o = tool(kit, name, look, kDesignBrushRest, 1, true);
  o.getComponent<eng::SpriteRenderer>()->sortingOrder = kBrushBodyOrder;
  auto& drag = o.addComponent<Brush_Dragging>();
  drag.Initial = {kDesignBrushRest.x, kDesignBrushRest.y};
  drag.Particles = &done;
  // The coloured tips are drawn on the body, on the same pivot; the palette shows one.
  for (int i = 0; i < kColours; ++i) {
    const std::string colour =
        std::string(tipFamily) + "_" + itemFile(i, colours[static_cast<std::size_t>(i)]);
    eng::SpriteRenderer& tip =
        kit.sprite("tip_" + colour, "tools/tips/" + colour, {}, kBrushTipOrder, &o, look.pivot);
    tip.gameObject().setActive(false);
    tips.push_back(&tip.gameObject());
  }
  o.setActive(false);  // shown by a colour pick
  return drag;
}

eng::AnimTrack track(std::string path, eng::AnimProperty property, std::vector<eng::AnimKey> keys) {
  eng::AnimTrack t;
  t.path = std::move(path);
  t.property = property;
  t.keys = std::move(keys);
  return t;
}

// A pop from nothing to `size` with a small overshoot, starting at `t`.
void pop(eng::AnimClip& clip, const std::string& path, float t, float size) {
  const std::vector<eng::AnimKey> keys{{0, 0}, {t, 0}, {t + 0.25f, size * 1.15f}, {t + 0.4f, size}};
  clip.tracks.push_back(track(path, eng::AnimProperty::ScaleX, keys));
  clip.tracks.push_back(track(path, eng::AnimProperty::ScaleY, keys));
}

void buildIntro(Parts& parts, eng::GameObject& sceneIntro) {
  // The finger: its rig slides up from below; the nail areas switch on when it has arrived.
  eng::Animator& slide = parts.rig->addComponent<eng::Animator>();
  eng::AnimClip rise;
  rise.name = "finger_in";
  rise.length = kFingerSlideEnd;
  rise.tracks.push_back(track("", eng::AnimProperty::PositionY,
                              {{0, parts.rig->transform().localPosition().y},
                               {0.6f * kFingerSlideEnd, -1.2f},
                               {kFingerSlideEnd, 0}}));
  slide.clips.push_back(std::move(rise));
  auto& nailIntro = parts.rig->addComponent<NailAnimation_script1>();
  nailIntro.Main_Ani = &slide;
  nailIntro.Nails = {parts.colourArea->getComponent<eng::Collider2D>(),
                     parts.designArea->getComponent<eng::Collider2D>()};

  // The reference card and the icons pop in, each with a tap of sound.
  eng::Animator& popIn = sceneIntro.addComponent<eng::Animator>();
  eng::AnimClip clip;
  clip.name = "scene_in";
  clip.length = kSceneIntroLength;
  pop(clip, "ReferenceCard", kCardPop, kReferenceScale);
  clip.events.push_back({kCardPop, "sound_ani"});
  const char* icons[] = {"Nail_icon", "Paint_brush_icon", "Glitter_icon"};
  const char* iconSounds[] = {"Ani_sound", "Ani_sound", "sound_ani2"};
  for (int i = 0; i < 3; ++i) {
    const float t = kIconPop + kIconPopStep * static_cast<float>(i);
    pop(clip, icons[i], t, 1);
    clip.events.push_back({t, iconSounds[i]});
  }
  popIn.clips.push_back(std::move(clip));
  sceneIntro.addComponent<Animation_script>().Main_Ani = &popIn;
  sceneIntro.addComponent<Big_Animation_Control>().Nail_cutter =
      parts.clipper->gameObject().getComponent<eng::Collider2D>();
  sceneIntro.addComponent<Anim_sound>();
}

}  // namespace

void buildTools(eng::Engine& e, Parts& parts) {
  SceneKit kit(e);
  const eng::Vec3 parked{kToolParkedX, kToolRest.y, 0};

  eng::ParticleSystem& clipped = burst(e, "ClipperDone", "particles/star", kOverhangCentre);
  eng::ParticleSystem& painted = burst(e, "PolishDone", "particles/sparkle", kNailCentre);
  eng::ParticleSystem& glittered = burst(e, "GlitterDone", "particles/heart", kNailCentre);
  eng::ParticleSystem& coloured = burst(e, "DesignDone", "particles/sparkle", kNailCentre);

  // The clipper: touchable once the intro is over.
  eng::GameObject& cutter = tool(kit, "Nail_cutter", kClipper, parked, 1, false);
  auto& clipper = cutter.addComponent<Nail_Working>();
  clipper.Cut1 = parts.fourPieces[0];
  clipper.Cut2 = parts.fourPieces[1];
  clipper.Cut3 = parts.fourPieces[2];
  clipper.Cut4 = parts.fourPieces[3];
  clipper.cutted1 = parts.fivePieces[0];
  clipper.cutted2 = parts.fivePieces[1];
  clipper.cutted3 = parts.fivePieces[2];
  clipper.cutted4 = parts.fivePieces[3];
  clipper.cutted5 = parts.fivePieces[4];
  clipper.Completion_particles = &clipped;
  parts.clipper = &clipper;

  // The brushes fade in and become touchable when their stage comes.
  eng::GameObject& brush = tool(kit, "Paint_brush", kPolishBrush, parked, 0, false);
  auto& look = brush.addComponent<StageBrushLook>();
  look.brush = brush.getComponent<eng::SpriteRenderer>();
  for (int v = 0; v < StageBrushLook::kVariants; ++v)
    look.looks[static_cast<std::size_t>(v)] =
        Assets::get().sprite("tools/polish_brush_" + std::to_string(v), kPolishBrush.pivot);
  auto& polish = brush.addComponent<PaintBrushl_Working1>();
  polish.Completion_particles = &painted;

  // Fresh polish looks wet under the brush and shines once when it is complete.
  auto& gloss = e.createObject("WetGloss").addComponent<WetGloss>();
  gloss.brushPoint = &brush.transform();
  gloss.nailCentre = {kNailCentre.x, kNailCentre.y};
  gloss.nailHalfSize = kPlateSize * 0.5f;
  for (int i = 0; i < kWetGlints; ++i) {
    eng::SpriteRenderer& glint =
        kit.sprite("wet_glint", "nails/wet_glint", kNailCentre, kGlossOrder, &gloss.gameObject());
    glint.gameObject().setActive(false);
    gloss.glints.push_back(&glint);
  }

  // Glitter on the nail twinkles.
  auto& twinkle = e.createObject("GlitterTwinkle").addComponent<GlitterTwinkle>();
  for (eng::GameObject* layer : parts.glitterLayers)
    twinkle.glitterLayers.push_back(layer->getComponent<TavrinMasking>());
  twinkle.nailCentre = {kNailCentre.x, kNailCentre.y};
  twinkle.layerSize = kLayerSize;
  for (int i = 0; i < kTwinkles; ++i) {
    eng::SpriteRenderer& star = kit.sprite("glitter_twinkle", "particles/sparkle", kNailCentre,
                                           kGlossOrder, &twinkle.gameObject());
    star.gameObject().setActive(false);
    twinkle.sparkles.push_back(&star);
  }

  eng::GameObject& sparkle = tool(kit, "Glitter_brush", kGlitterBrush, parked, 0, false);
  auto& glitter = sparkle.addComponent<Glitter_working>();
  const Parts::Stickers& s = parts.stickers;
  glitter.Dots = s.dots;
  glitter.Star_fish = s.starFish;
  glitter.flower = s.flower;
  glitter.dots_ptrn = s.smallPattern;
  glitter.Cartoon = s.cartoon;
  glitter.Fishes = s.fishes;
  glitter.fishes2 = s.fishes2;
  glitter.Completion_particles = &glittered;

  // The palette's two design brushes; each paints on the layers of its kind.
  parts.designBrush = &designBrush(kit, "Brush", kDesignBrush, "polish", kPolishColours,
                                   parts.polishTips, coloured);
  parts.designGlitterBrush = &designBrush(kit, "Glitter_Brush", kDesignGlitterBrush, "glitter",
                                          kGlitterColours, parts.glitterTips, coloured);
  for (TavrinMasking* canvas : parts.polishCanvases) canvas->objectToFollow = &brush.transform();
  const auto designLayer = [&](eng::GameObject* layer, Brush_Dragging* painter) {
    auto* canvas = layer->getComponent<TavrinMasking>();
    canvas->objectToFollow = &painter->transform();
    canvas->Brush_work = &parts.designBrush->gameObject();
    canvas->Glitter_brush_work = &parts.designGlitterBrush->gameObject();
  };
  for (eng::GameObject* layer : parts.polishLayers) designLayer(layer, parts.designBrush);
  for (eng::GameObject* layer : parts.glitterLayers) designLayer(layer, parts.designGlitterBrush);

  // The icons sit under the intro object, which pops them in.
  eng::GameObject& sceneIntro = e.createObject("SceneIntro");
  const char* iconNames[] = {"Nail_icon", "Paint_brush_icon", "Glitter_icon"};
  const char* iconArt[] = {"tools/icon_clipper", "tools/icon_polish_brush",
                           "tools/icon_glitter_brush"};
  std::array<eng::GameObject*, 3> icons{};
  for (std::size_t i = 0; i < icons.size(); ++i) {
    eng::SpriteRenderer& icon =
        kit.sprite(iconNames[i], iconArt[i], kIconPositions[i], kToolOrder, &sceneIntro);
    icon.transform().setLocalScale({0, 0, 1});
    icon.gameObject().addComponent<eng::CircleCollider2D>().radius = kIconRadius;
    icons[i] = &icon.gameObject();
  }
  for (std::size_t i = 0; i < icons.size(); ++i) {
    auto& button = icons[i]->addComponent<OverAll_btn>();
    button.Number = static_cast<int>(i) + 1;
    button.Nail_cutter = &cutter;
    button.Paint_brush = &brush;
    button.Glitter_brush = &sparkle;
    button.Nail_icon = icons[0];
    button.Paint_brush_icon = icons[1];
    button.Glitter_icon = icons[2];
  }

  eng::GameObject& machine = e.createObject("State_Control");
  auto& stages = machine.addComponent<State_Control>();
  stages.off.assign(4, false);
  stages.Nail_cutter = &cutter;
  stages.Paint_brush = &brush;
  stages.Glitter_brush = &sparkle;
  stages.Particle1 = &hint(e, "ClipperHint", kIconPositions[0]);
  stages.Particle2 = &hint(e, "PolishHint", kIconPositions[1]);
  stages.Particle3 = &hint(e, "GlitterHint", kIconPositions[2]);
  parts.stages = &stages;
  parts.sceneIntro = &sceneIntro;
  parts.icons = icons;
  parts.tools = {&cutter, &brush, &sparkle};
  auto& slidOut = e.createObject("SlidOutTools").addComponent<SlidOutTools>();
  for (eng::GameObject* t : parts.tools)
    slidOut.tools.push_back(t->getComponent<eng::SpriteRenderer>());

  buildIntro(parts, sceneIntro);
}

}  // namespace content::finger
