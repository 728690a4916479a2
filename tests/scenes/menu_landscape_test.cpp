// The menus on a phone turned while they run, which the shape table (each scene built in one
// shape) cannot see: turned to landscape, at the phones' shapes from 19:9 to 21:9 each is laid
// out soundly (layout_check.h), nothing stands over the logo, the main menu shows whole shelves
// of bottles with no piece over them and the floor below them left for the banner, and the
// loading screen's advert label is laid out as soundly as its plain one; shorter phones keep the
// portrait layout; turned back, every piece of the first screen, the loading screen and the main
// menu is where it was built, and so is the view.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/null/null_backend.h"
#include "scenes/layout_check.h"
#include "scenes/scene_fixture.h"
#include "support/scene_numbers.h"

namespace {

using scenes_test::Game;

// The shelf of the main menu's background picture (1080 x 2400 in its drawing, 100 to a world
// unit, centred): from the bottle caps (y 1718) to the shelf's foot (1942), the shelf 960 wide.
constexpr float kShelfHalfWidth = 4.8f;
constexpr float kShelfTop = -5.18f, kShelfFoot = -7.42f;
// A banner's height: the floor under the shelf keeps at least this much of the window.
constexpr float kBannerDp = 50;

void resize(Game& game, int width, int height) {
  static_cast<eng::NullBackend&>(game.engine().backend()).setScreenSize(width, height);
  game.player().frames(1);
}

// The pieces of the scene's canvas "Canvas" (shown or not), each as its name and its place
// (anchor, offset, size; Play's breathing scales its rectangle on screen).
std::vector<std::string> canvasPieces(eng::Engine& e) {
  std::vector<std::string> out;
  for (eng::UIElement* piece : e.findComponents<eng::UIElement>()) {
    const eng::UICanvas* canvas = piece->canvas();
    if (canvas == nullptr || canvas->gameObject().name() != "Canvas") continue;
    const eng::Vec3 at = piece->transform().localPosition();
    const auto pair = [](float a, float b) {
      return "(" + std::to_string(a) + ", " + std::to_string(b) + ")";
    };
    out.push_back(piece->gameObject().name() + " anchor " + pair(piece->anchor.x, piece->anchor.y) +
                  " offset " + pair(at.x, at.y) + " size " + pair(piece->size.x, piece->size.y));
  }
  return out;
}

bool overlap(const eng::Rect& a, const eng::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Nothing of the canvas, shown or not, lies over the logo: the words, the bar and both of the
// loading screen's labels take their own landscape places beside it.
void expectClearOfTheLogo(eng::Engine& e, const std::string& where) {
  const eng::UIElement* logo = nullptr;
  std::vector<const eng::UIElement*> others;
  for (const eng::UIElement* piece : e.findComponents<eng::UIElement>()) {
    const eng::UICanvas* canvas = piece->canvas();
    if (canvas == nullptr || canvas->gameObject().name() != "Canvas") continue;
    if (piece->gameObject().name() == "Logo") {
      logo = piece;
    } else {
      others.push_back(piece);
    }
  }
  ASSERT_NE(logo, nullptr) << where;
  for (const eng::UIElement* piece : others)
    EXPECT_FALSE(overlap(piece->screenRect(), logo->screenRect()))
        << where << ": " << piece->gameObject().name() << " lies over the logo";
}

// Each shelf of the background's copies is wholly in the window or wholly out of it, at least
// three are shown, none lies under a shown piece of the menu, and the floor under them keeps a
// banner's height.
void expectWholeShelves(Game& game, const std::string& where) {
  eng::Engine& e = game.engine();
  const eng::Camera& camera = *e.mainCamera();
  const float w = static_cast<float>(e.screenWidth()), h = static_cast<float>(e.screenHeight());
  int shown = 0;
  for (eng::GameObject* o : e.objects()) {
    if (o->name() != "Background" && o->name() != "BackgroundSide") continue;
    const float x = o->transform().position().x;
    const eng::Vec3 a = camera.worldToScreenPoint({x - kShelfHalfWidth, kShelfFoot, 0});
    const eng::Vec3 b = camera.worldToScreenPoint({x + kShelfHalfWidth, kShelfTop, 0});
    const eng::Rect shelf{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                          std::abs(b.y - a.y)};
    const bool in = shelf.x >= 0 && shelf.x + shelf.w <= w;
    EXPECT_TRUE(in || shelf.x >= w || shelf.x + shelf.w <= 0)
        << where << ": a shelf is cut at the window's edge (" << shelf.x << " .. "
        << shelf.x + shelf.w << ")";
    if (!in) continue;
    ++shown;
    for (eng::UIElement* piece : e.findComponents<eng::UIElement>()) {
      const eng::UICanvas* canvas = piece->canvas();
      if (canvas == nullptr || canvas->gameObject().name() != "Canvas" || piece->coversWindow)
        continue;
      EXPECT_FALSE(overlap(piece->screenRect(), shelf))
          << where << ": " << piece->gameObject().name() << " lies over the shelf";
    }
  }
  EXPECT_GE(shown, 3) << where;
  const float pixelsPerUnit = h / (2 * camera.orthographicSize);
  const float windowFoot = camera.transform().position().y - camera.orthographicSize;
  EXPECT_GE((kShelfFoot - windowFoot) * pixelsPerUnit, kBannerDp)
      << where << ": no room for a banner";
}

// Phones turned to landscape: the shape table's two, and 19:9, 20:9 and 21:9 ones; 16:9, 18:9
// and 18.5:9 ones are too short for the landscape layout and keep the portrait play area.
constexpr std::pair<int, int> kTurnedPhones[] = {
    {844, 390}, {915, 412}, {760, 360}, {800, 360}, {840, 360}};
constexpr std::pair<int, int> kShortTurnedPhones[] = {{667, 375}, {720, 360}, {740, 360}};

TEST(MenusTurned, AtEveryPhoneShapeTheyAreSoundAndATurnBackRestoresEveryPlace) {
  for (const int scene : {kFirstScreen, kLoading, kMainMenu}) {
    const std::string name = "scene " + std::to_string(scene);
    Game game(390, 844);
    game.start(scene);
    eng::Engine& e = game.engine();
    const auto portrait = canvasPieces(e);
    const eng::Camera& camera = *e.mainCamera();
    const float portraitSize = camera.orthographicSize;
    const eng::Vec3 portraitAt = camera.transform().position();

    // The first launch's consent questions belong to the popups, checked on their own.
    for (const char* popup : {"ConsentPanel", "PrivacyPopup"})
      if (eng::GameObject* o = game.player().shownObject(popup)) o->setActive(false);

    for (const auto& [width, height] : kTurnedPhones) {
      resize(game, width, height);
      const std::string at = name + " at " + std::to_string(width) + "x" + std::to_string(height);
      EXPECT_NE(canvasPieces(e), portrait) << at << " did not turn";
      layout_test::expectSoundLayout(e, {}, {}, at);
      expectClearOfTheLogo(e, at);
      if (scene == kMainMenu) expectWholeShelves(game, at);
      if (scene == kLoading) {
        // The label the table does not see, the other of the plain and the advert one, and back.
        const auto swapLabels = [&game] {
          for (const char* label : {"LoadingText", "AdsLoadingText"}) {
            eng::GameObject* o = game.player().object(label);
            ASSERT_NE(o, nullptr) << label;
            o->setActive(!o->activeSelf());
          }
        };
        swapLabels();
        layout_test::expectSoundLayout(e, {}, {}, at + " with the other label");
        swapLabels();
      }
    }

    for (const auto& [width, height] : kShortTurnedPhones) {
      resize(game, width, height);
      const std::string at = name + " at " + std::to_string(width) + "x" + std::to_string(height);
      EXPECT_EQ(canvasPieces(e), portrait) << at << " left the portrait layout";
      layout_test::expectSoundLayout(e, {}, {}, at);
    }

    resize(game, 390, 844);
    EXPECT_EQ(canvasPieces(e), portrait) << name << ": a piece kept a landscape place";
    EXPECT_FLOAT_EQ(camera.orthographicSize, portraitSize) << name;
    EXPECT_FLOAT_EQ(camera.transform().position().x, portraitAt.x) << name;
    EXPECT_FLOAT_EQ(camera.transform().position().y, portraitAt.y) << name;
  }
}

}  // namespace
