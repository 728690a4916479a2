// Every scene and every popup in windows of every shape the game meets, from a 9:21 phone to a
// 21:9 desktop: each state the player can see is checked by layout_check.h (buttons and texts
// inside the safe area, no target over another or over a title, finger-sized targets, the key
// world objects on screen and large enough).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "capture/ScreenshotController.h"
#include "level/OverAll_btn.h"
#include "level/tool_drag.h"
#include "scenes/layout_check.h"
#include "scenes/scene_fixture.h"
#include "support/finger_game.h"
#include "support/scene_numbers.h"

namespace {

using layout_test::KeyObject;
using touch_test::Screen;
using touch_test::Target;

const Screen kShapes[] = {
    {"phone_360x640", 360, 640},       {"phone_360x800", 360, 800},
    {"phone_390x844", 390, 844},       {"phone_412x915", 412, 915},
    {"phone_1080x2400", 1080, 2400},   {"phone_9x21_1080x2520", 1080, 2520},
    {"tablet_820x1180", 820, 1180},    {"tablet_1024x1366", 1024, 1366},
    {"window_600x700", 600, 700},      {"landscape_640x360", 640, 360},
    {"landscape_760x360", 760, 360},   {"landscape_800x360", 800, 360},
    {"landscape_844x390", 844, 390},   {"landscape_915x412", 915, 412},
    {"desktop_1280x720", 1280, 720},   {"desktop_1366x768", 1366, 768},
    {"desktop_1920x1080", 1920, 1080}, {"desktop_3440x1440", 3440, 1440},
    {"desktop_3840x2160", 3840, 2160},
};

// The share of the play area the key objects cover at least: the hand cards of the carousel, each
// finger of the hand overview (its touch area), the nail plate of the finger scene.
constexpr float kFrontCardShare = 0.08f;
constexpr float kBackCardShare = 0.04f;
constexpr float kFingerShare = 0.005f;
constexpr float kNailShare = 0.03f;
constexpr float kCardShare = 0.01f;  // the reference card of the finger scene

std::vector<KeyObject> fiveFingers() {
  std::vector<KeyObject> out;
  for (const char* name : {"lil_finger", "ring_finger", "middle_finger", "left_finger", "thumb"})
    out.push_back({name, kFingerShare});
  return out;
}

// Every enabled 2D collider on a shown object.
std::vector<Target> colliderTargets(eng::Engine& e) {
  std::vector<Target> out;
  const eng::Camera& camera = *e.mainCamera();
  for (eng::Collider2D* c : e.findComponents<eng::Collider2D>()) {
    if (!c->isActiveAndEnabled()) continue;
    out.push_back({c->gameObject().name(), touch_test::onScreen(camera, *c)});
  }
  return out;
}

// The tool icons, and the tools and design brushes where the player picks them up.
std::vector<Target> fingerTargets(eng::Engine& e) {
  std::vector<Target> out;
  const eng::Camera& camera = *e.mainCamera();
  for (OverAll_btn* icon : e.findComponents<OverAll_btn>()) {
    if (!icon->isActiveAndEnabled()) continue;
    out.push_back({icon->name(), touch_test::onScreen(
                                     camera, *icon->gameObject().getComponent<eng::Collider2D>())});
  }
  const eng::Rect area = touch_test::worldArea(e);
  for (ToolDrag* tool : e.findComponents<ToolDrag>()) {
    // The tools take turns at one rest position; the others wait out of sight.
    const eng::Vec3 now = camera.worldToScreenPoint(tool->transform().position());
    if (!tool->isActiveAndEnabled() || !area.contains({now.x, now.y})) continue;
    out.push_back({tool->name(), touch_test::atRest(camera, *tool)});
  }
  return out;
}

eng::GameObject* newest(eng::Engine& e, const std::string& name) {
  eng::GameObject* found = nullptr;
  for (eng::GameObject* o : e.objects())
    if (o->name() == name) found = o;
  return found;
}

// A popup of the scene shown on its own (as its button or key would show it), checked, hidden.
void checkPopups(eng::Engine& e, const std::vector<std::string>& popups, const std::string& where) {
  for (const std::string& name : popups) {
    eng::GameObject* popup = newest(e, name);
    ASSERT_NE(popup, nullptr) << where << " has no " << name;
    const bool was = popup->activeSelf();
    popup->setActive(true);
    layout_test::expectSoundLayout(e, {}, {}, where + " with " + name);
    popup->setActive(was);
  }
}

// The saved notice where it stops after sliding up.
void checkNotice(eng::Engine& e, const std::string& where) {
  eng::GameObject* notice = newest(e, "SavedText");
  ASSERT_NE(notice, nullptr) << where;
  const eng::Vec3 rest = notice->transform().localPosition();
  notice->transform().setLocalPosition({rest.x, ScreenshotController::kNoticeShownY, 0});
  notice->setActive(true);
  layout_test::expectSoundLayout(e, {}, {}, where + " with the saved notice");
  notice->transform().setLocalPosition(rest);
}

// Each bar of the finger scene's palette shown on its own, as its tab shows it, with the design
// brush a pick from it brings to its rest beside the nail, checked with the scene's world
// targets, hidden again.
void checkBars(eng::Engine& e, const std::vector<KeyObject>& keys, const std::string& where) {
  const std::pair<const char*, const char*> bars[] = {{"PolishBar", "Brush"},
                                                      {"GlitterBar", "Glitter_Brush"},
                                                      {"BrushBar", "Brush"},
                                                      {"PatternBar", nullptr},
                                                      {"JewelBar", nullptr}};
  for (const auto& [name, brushName] : bars) {
    eng::GameObject* bar = newest(e, name);
    ASSERT_NE(bar, nullptr) << where << " has no " << name;
    eng::GameObject* brush = brushName != nullptr ? newest(e, brushName) : nullptr;
    bar->setActive(true);
    if (brush != nullptr) brush->setActive(true);
    layout_test::expectSoundLayout(e, fingerTargets(e), keys, where + " with its " + name);
    bar->setActive(false);
    if (brush != nullptr) brush->setActive(false);
  }
}

// Each stage tool at the rest where its icon slides it in (they take turns there), checked with
// the scene's world targets, parked again.
void checkTools(eng::Engine& e, const std::vector<KeyObject>& keys, const std::string& where) {
  for (const char* name : {"Nail_cutter", "Paint_brush", "Glitter_brush"}) {
    eng::GameObject* tool = newest(e, name);
    ASSERT_NE(tool, nullptr) << where << " has no " << name;
    const eng::Vec2 rest = tool->getComponent<ToolDrag>()->Initial;
    const eng::Vec3 parked = tool->transform().position();
    tool->transform().setPosition({rest.x, rest.y, parked.z});
    layout_test::expectSoundLayout(e, fingerTargets(e), keys, where + " with the " + name);
    tool->transform().setPosition(parked);
  }
}

class ShapeTable : public ::testing::TestWithParam<Screen> {};

TEST_P(ShapeTable, EveryMenuSceneAndPopupIsLaidOutSoundly) {
  const Screen screen = GetParam();
  scenes_test::Game game(screen.width, screen.height);
  eng::Engine& e = game.engine();
  const std::string at = std::string(" at ") + screen.name;

  game.start(kFirstScreen);
  layout_test::expectSoundLayout(e, colliderTargets(e), {}, "first screen" + at);
  game.start(kLoading);
  layout_test::expectSoundLayout(e, colliderTargets(e), {}, "loading screen" + at);

  // First launch: the consent panel, and its privacy panel over it.
  game.start(kMainMenu);
  ASSERT_TRUE(game.player().shown("ConsentPanel"));
  newest(e, "PrivacyPopup")->setActive(false);
  layout_test::expectSoundLayout(e, {}, {}, "main menu with the consent panel" + at);
  checkPopups(e, {"ConsentPrivacyPanel"}, "main menu" + at);
  newest(e, "ConsentPanel")->setActive(false);
  layout_test::expectSoundLayout(e, colliderTargets(e), {}, "main menu" + at);
  checkPopups(e, {"SettingsPopup", "RatePopup", "PrivacyPopup", "ExitPopup", "AlbumPopup"},
              "main menu" + at);

  game.start(kHandSelection);
  game.player().frames(1);
  layout_test::expectSoundLayout(
      e, colliderTargets(e),
      {{"Obj2", kFrontCardShare}, {"Obj1", kBackCardShare}, {"Obj3", kBackCardShare}},
      "hand selection" + at);
  checkPopups(e, {"SettingsPopup", "ExitPopup"}, "hand selection" + at);

  game.start(kHandOverview);
  game.player().frames(1);
  layout_test::expectSoundLayout(e, colliderTargets(e), fiveFingers(), "hand overview" + at);
  // The leave and camera buttons, as after the first finger is done.
  newest(e, "backing_btn")->setActive(true);
  newest(e, "camera_btn")->setActive(true);
  layout_test::expectSoundLayout(e, colliderTargets(e), fiveFingers(),
                                 "hand overview with its buttons" + at);
  checkPopups(e, {"SettingsPopup", "ExitPopup", "SharePanel", "AlbumPopup"}, "hand overview" + at);
  checkNotice(e, "hand overview" + at);
}

INSTANTIATE_TEST_SUITE_P(Windows, ShapeTable, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

class FingerShapeTable : public finger_test::FingerGame,
                         public ::testing::WithParamInterface<Screen> {
 protected:
  FingerShapeTable() {
    screenWidth = GetParam().width;
    screenHeight = GetParam().height;
  }
};

TEST_P(FingerShapeTable, TheFingerScenesAndTheirPopupsAreLaidOutSoundly) {
  const std::string at = std::string(" at ") + GetParam().name;
  enterFingerScene(1);
  waitForTheIntro();
  eng::Engine& e = engine();
  const std::vector<KeyObject> keys{{"plate_curve", kNailShare}, {"ReferenceCard", kCardShare}};
  layout_test::expectSoundLayout(e, fingerTargets(e), keys, "finger scene" + at);
  checkBars(e, keys, "finger scene" + at);
  checkTools(e, keys, "finger scene" + at);
  checkPopups(e, {"SettingsPopup", "ExitPopup", "SharePanel"}, "finger scene" + at);
  checkNotice(e, "finger scene" + at);

  e.startScene(kFingerVisit);
  player().frames(2);
  layout_test::expectSoundLayout(e, fingerTargets(e), {}, "finished finger" + at);
  checkPopups(e, {"SettingsPopup", "ExitPopup"}, "finished finger" + at);
}

INSTANTIATE_TEST_SUITE_P(Windows, FingerShapeTable, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
