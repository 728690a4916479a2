/*
 * Builds a small finger scene in code and drives it with a simulated touch, so that stage logic
 * can be tested on known positions and sizes. SetUp registers the scene and starts it; build
 * creates the objects, wires the components to each other by pointer and keeps those pointers in
 * the fixture for tests to read. The input helpers queue a touch event and then step the engine,
 * so its effect can be checked on return. They share held_, the last touch point, which ties a
 * press or move to the later lift.
 */
#include "level/finger_scene.h"

#include <string>

namespace {

// Makes a sprite with a 0.4 by 0.4 box, used for nail pieces, designs and icons alike. Visibility
// and touch are set separately: an alpha of 0 hides the sprite but leaves the collider as
// colliderOn says.
eng::GameObject& piece(eng::Engine& e, const std::string& name, eng::Vec3 position, bool colliderOn,
                       float spriteAlpha = 1) {
  eng::GameObject& o = e.createObject(name);
  o.transform().setPosition(position);
  auto& sprite = o.addComponent<eng::SpriteRenderer>();
  sprite.sortingOrder = 1;
  sprite.color.a = spriteAlpha;
  auto& box = o.addComponent<eng::BoxCollider2D>();
  box.size = {0.4f, 0.4f};
  box.setEnabled(colliderOn);
  return o;
}

// A draggable tool: a sprite drawn above the nail and a trigger collider, off at start.
eng::GameObject& tool(eng::Engine& e, const std::string& name, eng::Vec3 position,
                      float spriteAlpha) {
  eng::GameObject& o = e.createObject(name);
  o.transform().setPosition(position);
  auto& sprite = o.addComponent<eng::SpriteRenderer>();
  sprite.sortingOrder = 10;
  sprite.color.a = spriteAlpha;
  auto& box = o.addComponent<eng::BoxCollider2D>();
  box.size = {0.6f, 0.6f};
  box.isTrigger = true;
  box.setEnabled(false);
  return o;
}

// The effect does not start by itself when its object becomes active; something has to play it.
// Completion effects are created active, the stage hints inactive.
eng::ParticleSystem* effect(eng::Engine& e, const std::string& name, bool shown) {
  eng::GameObject& o = e.createObject(name);
  auto& p = o.addComponent<eng::ParticleSystem>();
  p.playOnEnable = false;
  o.setActive(shown);
  return &p;
}

}  // namespace

void FingerSceneTest::SetUp() {
  engine.registerScene(kFingerScene, [this](eng::Engine& e) { build(e); });
  engine.registerScene(1, [](eng::Engine& e) { e.createObject("loading"); });
  engine.startScene(kFingerScene);
}

void FingerSceneTest::build(eng::Engine& e) {
  eng::GameObject& cam = e.createObject("Main Camera");
  cam.addComponent<eng::Camera>().orthographicSize = 10;
  cam.transform().setPosition({0, 0, -10});
  SoundBank::build(e);

  eng::GameObject& area = e.createObject("Color_collider");
  area.transform().setPosition({0, 4, 0});
  area.addComponent<eng::BoxCollider2D>().size = {5, 3};
  colourArea = &area;

  // Emptied first, so that building the scene again does not leave pointers to the previous
  // objects at the front.
  fourPieces.clear();
  fivePieces.clear();
  // The four centres are x = -1.5, -0.5, 0.5 and 1.5; with boxes 0.4 wide, 0.6 stays free between
  // neighbours. Only the first piece starts with its collider on, as in the row of five below.
  for (int i = 0; i < 4; ++i)
    fourPieces.push_back(
        &piece(e, "cut" + std::to_string(i + 1), {-1.5f + static_cast<float>(i), 4.5f, 0}, i == 0));
  for (int i = 0; i < 5; ++i)
    fivePieces.push_back(&piece(e, "cutted" + std::to_string(i + 1),
                                {-2.0f + static_cast<float>(i), 5.5f, 0}, i == 0));

  eng::GameObject& cutter = tool(e, "Nail_cutter", kParked, 1);
  clipper = &cutter.addComponent<Nail_Working>();
  clipper->Cut1 = fourPieces[0];
  clipper->Cut2 = fourPieces[1];
  clipper->Cut3 = fourPieces[2];
  clipper->Cut4 = fourPieces[3];
  clipper->cutted1 = fivePieces[0];
  clipper->cutted2 = fivePieces[1];
  clipper->cutted3 = fivePieces[2];
  clipper->cutted4 = fivePieces[3];
  clipper->cutted5 = fivePieces[4];
  clipper->Completion_particles = effect(e, "clip_done", true);

  eng::GameObject& brush = tool(e, "Paint_brush", kParked, 0);
  polish = &brush.addComponent<PaintBrushl_Working1>();
  polish->Completion_particles = effect(e, "paint_done", true);

  eng::GameObject& sparkle = tool(e, "Glitter_brush", kParked, 0);
  glitter = &sparkle.addComponent<Glitter_working>();
  // All seven designs start transparent. The first three also have their colliders off, while the
  // other four start with them on.
  glitter->Dots = &piece(e, "dots", {-1, 1, 0}, false, 0);
  glitter->Star_fish = &piece(e, "star_fish", {0, 1, 0}, false, 0);
  glitter->flower = &piece(e, "flower_design", {1, 1, 0}, false, 0);
  glitter->dots_ptrn = &piece(e, "small_patrn", {0, -2, 0}, true, 0);
  glitter->Cartoon = &piece(e, "Cartoon", {-1, -4, 0}, true, 0);
  glitter->Fishes = &piece(e, "fishes", {0, -4, 0}, true, 0);
  glitter->fishes2 = &piece(e, "fishes2", {1, -4, 0}, true, 0);
  glitter->Completion_particles = effect(e, "glitter_done", true);

  eng::GameObject& machine = e.createObject("State_Control");
  stages = &machine.addComponent<State_Control>();
  stages->off.assign(4, false);
  stages->Nail_cutter = &cutter;
  stages->Paint_brush = &brush;
  stages->Glitter_brush = &sparkle;
  stages->Particle1 = effect(e, "hint_clipper", false);
  stages->Particle2 = effect(e, "hint_brush", false);
  stages->Particle3 = effect(e, "hint_glitter", false);
  cameraButton = &e.createObject("Camera_btn");
  leaveButton = &e.createObject("Scene_out");
  stages->Camera_btn = cameraButton;
  stages->Scene_out = leaveButton;

  icons.clear();
  const char* iconNames[] = {"Nail_icon", "Paint_brush_icon", "Glitter_icon"};
  std::vector<eng::GameObject*> iconObjects;
  for (int i = 0; i < 3; ++i)
    iconObjects.push_back(
        &piece(e, iconNames[i], {4.5f, 6.0f - 2.0f * static_cast<float>(i), 0}, true));
  // A second loop, because each icon needs pointers to all three icon objects, which must exist
  // first. Number runs from 1 to 3, top to bottom at y = 6, 4 and 2.
  for (int i = 0; i < 3; ++i) {
    auto& icon = iconObjects[static_cast<std::size_t>(i)]->addComponent<OverAll_btn>();
    icon.Number = i + 1;
    icon.Nail_cutter = &cutter;
    icon.Paint_brush = &brush;
    icon.Glitter_brush = &sparkle;
    icon.Nail_icon = iconObjects[0];
    icon.Paint_brush_icon = iconObjects[1];
    icon.Glitter_icon = iconObjects[2];
    icons.push_back(&icon);
  }

  eng::GameObject& intro_object = e.createObject("Big_Animation");
  intro = &intro_object.addComponent<Big_Animation_Control>();
  intro->Nail_cutter = cutter.getComponent<eng::Collider2D>();

  // Comes last, when the pointers set above are ready to use.
  buildExtras(e);
}

void FingerSceneTest::seconds(float s) {
  // The microsecond taken off absorbs rounding in the summed frame times; without it, a span of
  // whole frames could run one frame too long.
  const double until = engine.timeExact() + s - 1e-6;
  while (engine.timeExact() < until) engine.step(kFrame);
}

// The clipper's collider starts off and is handed to the intro, so finding it on shows that the
// intro has run its course.
void FingerSceneTest::pastIntro() {
  frames(1);
  seconds(3.02f);
  ASSERT_TRUE(colliderOn(&clipper->gameObject()));
}

// If the object has no screen point, the assertion returns from this helper before a touch is
// sent.
void FingerSceneTest::press(const eng::GameObject& object) {
  eng::Vec2 p;
  ASSERT_TRUE(input.screenPointOf(object, p)) << object.name();
  held_ = p;
  input.touchDown(0, p);
  frames(1);
}

void FingerSceneTest::moveTo(eng::Vec3 world) {
  held_ = screenAt(world);
  input.touchMove(0, held_);
  frames(1);
}

// The start point itself is not sent: with n = 10 the first move lands a tenth of the way and the
// last exactly on the end. It takes n frames, and a finger should already be down.
void FingerSceneTest::glide(eng::Vec3 from, eng::Vec3 to, int n) {
  for (int i = 1; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    moveTo(from + (to - from) * t);
  }
}

// Releases at the last point pressed or moved to, so the lift adds no movement of its own.
void FingerSceneTest::lift() {
  input.touchUp(0, held_);
  frames(1);
}

void FingerSceneTest::tap(const eng::GameObject& object) {
  press(object);
  lift();
}

bool FingerSceneTest::colliderOn(const eng::GameObject* object) {
  const auto* c = object->getComponent<eng::Collider2D>();
  return c != nullptr && c->enabled();
}

// Returns -1 when there is no sprite, which cannot be confused with a fully transparent one at 0.
float FingerSceneTest::alpha(const eng::GameObject* object) {
  const auto* s = object->getComponent<eng::SpriteRenderer>();
  return s != nullptr ? s->color.a : -1;
}
