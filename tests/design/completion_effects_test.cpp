// What a completed paint canvas does to the game: palette buttons, the polish brush and the
// stage on a polish canvas, the siblings, buttons and design brush on a design canvas.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "design/NailsDes_OnOff.h"
#include "design/completion_effects.h"
#include "design/design_messages.h"
#include "level/Brush_Dragging.h"
#include "level/PaintBrushl_Working1.h"
#include "level/State_Control.h"
#include "level/level_messages.h"
#include "level/terynaam.h"
#include "platform/backend/null/null_backend.h"
#include "platform/engine/scripted_player.h"
#include "shell/sound_controller.h"
#include "support/canvas_fixture.h"

namespace {

// Only used to work out whether one more frame would reach a deadline, so it has to match the step
// that ScriptedPlayer::frames advances by.
constexpr float kFrame = 1.0f / 60.0f;

// The scene's sound player with one source per sound number.
void addSoundPlayer(eng::Engine& e) {
  e.services().settings->setString("sound_on", "on");
  auto clip = std::make_shared<eng::AudioClip>();
  // 6000 samples at 100 per second make a minute of silence. The longest test runs a few seconds,
  // so no started sound reaches its end while its play count is being checked.
  clip->sampleRate = 100;
  clip->samples.assign(6000, 0);
  eng::GameObject& o = e.createObject("Sound");
  auto& player = o.addComponent<sound_controller>();
  // Sources are appended in order, so the list index is the sound number: 0 to 12. The tests read
  // 7 (completion) and 10 (brush picked up).
  for (int i = 0; i < 13; ++i) {
    auto& s = o.addComponent<eng::AudioSource>();
    s.clip = clip;
    player.sounds.emplace_back(&s);
  }
}

// Reads through the static instance, so a scene with a sound player must have been started first.
// The number is not range-checked and has to be 0 to 12.
int plays(int sound) {
  return sound_controller::instance->sounds[static_cast<std::size_t>(sound)]->playCount();
}

eng::ParticleSystem* effect(eng::Engine& e, const char* name) {
  auto& p = e.createObject(name).addComponent<eng::ParticleSystem>();
  // With automatic play left on, particles could exist before the canvas completes and played()
  // would prove nothing.
  p.playOnEnable = false;
  return &p;
}

// Looks for live particles, so it has to be asked soon after the effect starts, before they fade
// out.
bool played(const eng::ParticleSystem* p) {
  return !p->particles().empty();
}

eng::UIButton* button(eng::Engine& e, const std::string& name, eng::GameObject* parent,
                      bool interactable) {
  eng::GameObject& o = e.createObject(name, parent);
  o.addComponent<eng::UIImage>();
  auto& b = o.addComponent<eng::UIButton>();
  b.interactable = interactable;
  return &b;
}

// The nail's paint canvas on a 400 x 400 screen (the nail covers pixels 100 to 300), its coverage
// listener and its completion effects, a polish brush lying on the nail and a design brush.
class CompletedCanvas : public ::testing::Test {
 protected:
  eng::Engine engine{std::make_unique<eng::NullBackend>(400, 400)};
  eng::ScriptedPlayer player{engine};
  TavrinMasking* canvas = nullptr;
  terynaam* listener = nullptr;
  PaintBrushl_Working1* polish = nullptr;
  Brush_Dragging* design = nullptr;
  NailsDes_OnOff* palette = nullptr;

  void SetUp() override {
    // The lambda runs when startScene builds the scene, so the fixture's pointers stay null until
    // then. They point into that scene and hold only while it is loaded.
    engine.registerScene(5, [this](eng::Engine& e) {
      canvas_test::addMainCamera(e);
      canvas_test::addEventSystem(e);
      addSoundPlayer(e);
      eng::GameObject& nail = canvas_test::addNailQuad(e, canvas_test::knownTexture(100, 100));
      canvas = &nail.addComponent<TavrinMasking>();
      canvas->paintColor = {255, 255, 255, 255};
      canvas->Complete = 100;  // the first count completes
      listener = &nail.addComponent<terynaam>();
      nail.addComponent<CompletionEffects>();

      eng::GameObject& brush = e.createObject("Paint_brush");
      brush.transform().setPosition({0.5f, 0.5f, 0});
      brush.addComponent<eng::SpriteRenderer>().sortingOrder = 10;
      auto& box = brush.addComponent<eng::BoxCollider2D>();
      box.size = {0.3f, 0.3f};
      box.isTrigger = true;
      polish = &brush.addComponent<PaintBrushl_Working1>();
      polish->Completion_particles = effect(e, "polish_done");

      eng::GameObject& designBrush = e.createObject("Brush");
      designBrush.transform().setPosition({1.5f, -1.5f, 0});
      design = &designBrush.addComponent<Brush_Dragging>();
      design->Particles = effect(e, "design_done");
      palette = &e.createObject("palette").addComponent<NailsDes_OnOff>();
    });
    engine.startScene(5);
    // One frame lets the components start up before a test changes their fields. The stage is set
    // afterwards, so that whatever the first frame did, each test begins in Painting.
    player.frames(1);
    State_Control::States = State_Control::Painting;
  }

  // Turns a pixel of the 100 x 100 nail texture into a screen position. The nail is 200 screen
  // pixels wide, so one texture pixel is two screen pixels, offset by 100: (20, 50) becomes (140,
  // 200).
  eng::Vec2 screenAtPixel(float px, float py) const { return {100 + 2 * px, 100 + 2 * py}; }
  // Drags the polish brush over the nail, one stamp a frame, until the canvas completes.
  void paintUntilComplete(int maxFrames = 60) {
    // A failed ASSERT leaves only this helper, not the calling test, which is why callers check
    // canvas->completed themselves.
    ASSERT_TRUE(player.press(polish->gameObject()));
    for (int i = 0; i < maxFrames && !canvas->completed; ++i) {
      // The modulo keeps long runs on the nail: x goes from 20 to 79 and then starts again at 20,
      // along the row y = 50. The finger is still down when the loop ends, so a caller that needs
      // a release must send it.
      player.input().touchMove(0, screenAtPixel(20.0f + static_cast<float>(i % 60), 50));
      player.frames(1);
    }
  }
};

TEST_F(CompletedCanvas, PolishCompletionLocksTheBrushAndTheStageMovesOnAfterTheSlideOut) {
  // Selects the polish behaviour. The design tests leave this flag as built and expect the polish
  // brush to stay unlocked.
  canvas->Brush_working = true;
  paintUntilComplete();
  ASSERT_TRUE(canvas->completed);
  // The loop in paintUntilComplete stops right after the frame that completed the canvas, so this
  // is the time from which the half-second slide-out is measured.
  const double completedAt = engine.timeExact();
  EXPECT_EQ(plays(10), 1) << "the brush was picked up and dragged over the nail";
  EXPECT_TRUE(polish->target_lock);
  EXPECT_FALSE(polish->dragging);
  EXPECT_TRUE(played(polish->Completion_particles));
  EXPECT_EQ(plays(7), 1);
  EXPECT_EQ(State_Control::States, State_Control::Painting) << "not at the moment of completion";

  // Still held and then pressed again while sliding out: the locked brush stays put.
  player.input().touchUp(0, screenAtPixel(50, 50));
  player.frames(1);
  // The press itself still lands on the brush. What the lock prevents is the drag and the second
  // pick-up sound.
  ASSERT_TRUE(player.press(polish->gameObject()));
  EXPECT_FALSE(polish->dragging);
  EXPECT_EQ(plays(10), 1) << "no second grab";

  while (engine.timeExact() + kFrame < completedAt + 0.5 - 1e-6) player.frames(1);
  // The loop above stops once one more frame would reach 0.5 s after completion. The 1e-6 makes a
  // frame that lands on the mark, give or take rounding, count as reached. The stage is therefore
  // checked on both sides of a single frame.
  EXPECT_EQ(State_Control::States, State_Control::Painting);
  player.frames(1);
  EXPECT_EQ(State_Control::States, State_Control::Painted);
  EXPECT_FLOAT_EQ(polish->transform().position().x, 17);
  EXPECT_EQ(plays(7), 1);
}

TEST_F(CompletedCanvas, CanvasWithoutAnEnabledListenerNeverCompletes) {
  canvas->Brush_working = true;
  listener->setEnabled(false);
  // 200 frames are more than three sweeps of the row, while Complete is set so that the very first
  // coverage count would finish the canvas.
  paintUntilComplete(200);
  EXPECT_FALSE(canvas->completed);
  EXPECT_FALSE(polish->target_lock);
  EXPECT_EQ(plays(7), 0);
  listener->setEnabled(true);
  paintUntilComplete(40);
  EXPECT_TRUE(canvas->completed) << "listening again lets it complete";
}

// Kind 2 opens colour and closes glitter, kind 1 does the opposite, and both open jewels and
// pattern. Their starting values are the reverse of the expected ones, so all four buttons have to
// change. Kind 0 starts from a mixed state and must leave it alone.
TEST_F(CompletedCanvas, PaletteButtonsFollowTheCanvasKind) {
  struct Case {
    int kind;
    bool before[4];  // colour, glitter, jewels, pattern
    bool after[4];
  };
  const Case cases[] = {
      {2, {false, true, false, false}, {true, false, true, true}},
      {1, {true, false, false, false}, {false, true, true, true}},
      {0, {true, false, true, false}, {true, false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    canvas->color_chk_fun = c.kind;
    // Every case gets new buttons, so no state carries over from the case before.
    canvas->color_btn_fun = button(engine, "colour", nullptr, c.before[0]);
    canvas->glitter_btn_fun = button(engine, "glitter", nullptr, c.before[1]);
    canvas->Jewels = button(engine, "jewels", nullptr, c.before[2]);
    canvas->Pattern = button(engine, "pattern", nullptr, c.before[3]);
    CompletionEffects::run(*canvas);
    EXPECT_EQ(canvas->color_btn_fun->interactable, c.after[0]);
    EXPECT_EQ(canvas->glitter_btn_fun->interactable, c.after[1]);
    EXPECT_EQ(canvas->Jewels->interactable, c.after[2]);
    EXPECT_EQ(canvas->Pattern->interactable, c.after[3]);
  }
}

// A design canvas among siblings named A, B, A, with one palette button per sibling.
class DesignCompletion : public CompletedCanvas {
 protected:
  eng::GameObject *siblingB = nullptr, *secondA = nullptr, *buttons = nullptr;
  std::vector<eng::UIButton*> siblingButtons;

  // Child order matters: the canvas becomes child 0, B child 1 and the second A child 2, and
  // bottle k belongs to child k. Only button 1 starts locked, so the expected result (the A
  // buttons locked, B's open) differs from the start for each button. Call it before the canvas
  // completes.
  void arrange(int buttonCount) {
    eng::GameObject& designs = engine.createObject("designs");
    canvas->gameObject().setName("A");
    canvas->gameObject().setParent(&designs);
    siblingB = &engine.createObject("B", &designs);
    secondA = &engine.createObject("A", &designs);
    siblingB->setActive(false);  // as left by an earlier pick
    buttons = &engine.createObject("bottles");
    for (int k = 0; k < buttonCount; ++k)
      siblingButtons.push_back(button(engine, "bottle" + std::to_string(k), buttons, k != 1));
    canvas->bootle_parent = buttons;
  }
};

TEST_F(DesignCompletion, KeepsSameNamedSiblingsAndLocksTheirButtons) {
  arrange(3);
  // Both siblings start opposite to what is expected, so B must really be hidden and the second A
  // really be shown.
  siblingB->setActive(true);
  secondA->setActive(false);
  CompletionEffects::run(*canvas);
  EXPECT_TRUE(canvas->gameObject().activeSelf());
  EXPECT_TRUE(secondA->activeSelf());
  EXPECT_FALSE(siblingB->activeSelf());
  EXPECT_FALSE(siblingButtons[0]->interactable);
  EXPECT_TRUE(siblingButtons[1]->interactable);
  EXPECT_FALSE(siblingButtons[2]->interactable);
  EXPECT_EQ(TavrinMasking::masking_obj.get(), &canvas->gameObject());
}

TEST_F(DesignCompletion, FewerButtonsThanSiblingsAreSkippedWithOneWarning) {
  // Buttons 0 and 1 exist but child 2 has none. The second A must still be shown, since only its
  // button is skipped.
  arrange(2);
  // Drops earlier messages so that the count below covers this run alone.
  eng::Log::clear();
  CompletionEffects::run(*canvas);
  EXPECT_FALSE(siblingButtons[0]->interactable);
  EXPECT_TRUE(siblingButtons[1]->interactable);
  EXPECT_TRUE(secondA->activeSelf());
  EXPECT_EQ(eng::Log::count(eng::LogLevel::Warning), 1);
  // Three siblings with two buttons leave one without, hence 1 and 3.
  EXPECT_TRUE(eng::Log::contains(eng::LogLevel::Warning, msg::BottleButtonsMissing, {1, 3}));
}

TEST_F(DesignCompletion, HidesTheBrushesAndBottlesAndSendsTheDesignBrushHome) {
  arrange(3);
  eng::GameObject& brushWork = engine.createObject("Brush_work");
  eng::GameObject& glitterWork = engine.createObject("Glitter_brush_work");
  eng::GameObject& bottle = engine.createObject("bottle colour");
  eng::GameObject& glitterBottle = engine.createObject("glitter colour");
  eng::GameObject& back = engine.createObject("back");
  eng::GameObject& tick = engine.createObject("tick");
  back.setActive(false);
  tick.setActive(false);
  canvas->Brush_work = &brushWork;
  canvas->Glitter_brush_work = &glitterWork;
  canvas->bottle_Colrs = {&bottle};
  canvas->glitter_Colrs = {&glitterBottle};
  canvas->galitters = true;  // governs bottle_Colrs
  // Governs glitter_Colrs. With one flag on and the other off, the test shows that the lists are
  // handled separately: bottle is hidden while glitterBottle stays.
  canvas->color_bottle_fun = false;
  canvas->Back_button = true;
  canvas->Back_butn = &back;
  palette->tick_btn = &tick;
  palette->tick_chk = false;
  // Set by hand, as no finger holds this brush. Completion has to end the drag, or the brush could
  // not travel back to Initial.
  design->dragging = true;
  design->Initial = {3.86f, 1.14f};

  paintUntilComplete();
  ASSERT_TRUE(canvas->completed);
  EXPECT_FALSE(brushWork.activeSelf());
  EXPECT_FALSE(glitterWork.activeSelf());
  EXPECT_FALSE(bottle.activeSelf());
  EXPECT_TRUE(glitterBottle.activeSelf());
  EXPECT_TRUE(back.activeSelf());
  EXPECT_FALSE(tick.activeSelf()) << "this scene does not use the tick";
  EXPECT_TRUE(played(design->Particles));
  EXPECT_EQ(plays(7), 1);
  EXPECT_FALSE(design->dragging);
  EXPECT_FALSE(polish->target_lock) << "the polish brush is not touched";
  // Twelve frames, 0.2 s at 60 per second, are enough for the brush to get from (1.5, -1.5) to
  // Initial.
  player.frames(12);
  EXPECT_NEAR(design->transform().position().x, 3.86f, 1e-5f);
  EXPECT_NEAR(design->transform().position().y, 1.14f, 1e-5f);
  EXPECT_EQ(State_Control::States, State_Control::Painting);
}

TEST_F(DesignCompletion, ShowsTheTickWhenTheSceneUsesIt) {
  arrange(3);
  eng::GameObject& tick = engine.createObject("tick");
  tick.setActive(false);
  palette->tick_btn = &tick;
  // The counterpart of the test above, where the flag is off and the tick stays hidden.
  palette->tick_chk = true;
  CompletionEffects::run(*canvas);
  EXPECT_TRUE(tick.activeSelf());
}

}  // namespace
