// Popups on a phone turned to landscape where the shape table does not look: the album's large
// photo and its delete confirmation (laid over the grid, which the table's overlap rule would
// count), a photo shown while the phone turns, and the saved notice beside the open share panel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capture/ScreenshotController.h"
#include "capture/album_fixture.h"
#include "platform/backend/null/null_backend.h"
#include "scenes/layout_check.h"
#include "scenes/scene_fixture.h"
#include "scenes/touch_target_check.h"
#include "support/finger_game.h"
#include "support/scene_numbers.h"

namespace popup_landscape_test {
namespace {

const touch_test::Screen kTurnedPhones[] = {
    {"760x360", 760, 360}, {"844x390", 844, 390}, {"915x412", 915, 412}};

// The cast is unchecked, so the engine must run on the null backend. Callers run a frame after
// this before they measure, so that the layout can follow the new size.
void setWindow(eng::Engine& e, int width, int height) {
  static_cast<eng::NullBackend&>(e.backend()).setScreenSize(width, height);
}

// Gives the last object of this name in the engine's list, active or not, and null if there is
// none. Panels that are still hidden can therefore be fetched and switched on.
eng::GameObject* newest(eng::Engine& e, const std::string& name) {
  eng::GameObject* found = nullptr;
  for (eng::GameObject* o : e.objects())
    if (o->name() == name) found = o;
  return found;
}

// Finds hidden pieces as well, as it goes by newest. The name must belong to an object of the
// scene that carries a UIElement.
eng::UIElement& element(eng::Engine& e, const std::string& name) {
  eng::GameObject* o = newest(e, name);
  EXPECT_NE(o, nullptr) << name;
  return *o->getComponent<eng::UIElement>();
}

bool inside(const eng::Rect& outer, const eng::Rect& r) {
  // Each edge may stand out by up to half a pixel: against a right edge at 100, one at 100.4 is
  // inside and one at 100.6 is not.
  constexpr float kEps = 0.5f;
  return r.x >= outer.x - kEps && r.y >= outer.y - kEps && r.x + r.w <= outer.x + outer.w + kEps &&
         r.y + r.h <= outer.y + outer.h + kEps;
}

// Being clear along one axis is enough, and a shared strip of one pixel is allowed: with a ending
// at x 100, b may start at 99 (100 <= 100) but not at 98 (100 <= 99 fails).
bool apart(const eng::Rect& a, const eng::Rect& b) {
  return a.x + a.w <= b.x + 1 || b.x + b.w <= a.x + 1 || a.y + a.h <= b.y + 1 ||
         b.y + b.h <= a.y + 1;
}

// The shown buttons among `names`: finger-sized and safe on the area of their canvas, each inside
// `panel` (the viewer or the confirmation they belong to) and clear of each other.
void expectButtonsOf(eng::Engine& e, const std::string& panel,
                     const std::vector<std::string>& names, const std::string& where) {
  const eng::Rect within = element(e, panel).screenRect();
  std::vector<touch_test::Target> targets;
  for (const std::string& name : names) {
    eng::UIElement& b = element(e, name);
    // A hidden button is passed over without a failure, so a list of hidden names would pass with
    // nothing checked. The tests therefore check first that the panel itself is shown.
    if (!b.isActiveAndEnabled()) continue;
    const eng::Rect r = b.screenRect();
    targets.push_back({name,
                       {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}},
                       touch_test::canvasArea(*b.canvas())});
    EXPECT_TRUE(inside(within, r)) << where << " " << name << " leaves " << panel;
  }
  touch_test::expectFingerSizedAndSafe(targets, e.screenWidth(), e.screenHeight(), where);
  // Starting j after i compares each pair once and no button with itself. The rectangles are
  // measured again by name, and no frame runs in between, so they match the outlines gathered
  // above.
  for (std::size_t i = 0; i < targets.size(); ++i) {
    for (std::size_t j = i + 1; j < targets.size(); ++j) {
      EXPECT_TRUE(
          apart(element(e, targets[i].name).screenRect(), element(e, targets[j].name).screenRect()))
          << where << " " << targets[i].name << " lies over " << targets[j].name;
    }
  }
}

// An album with enough photos for its pager, shared by the tests that turn the phone. The photos
// are added before the launch, so the game starts with them in place.
class TurnedAlbum : public capture_test::AlbumScene {
 protected:
  void SetUp() override {
    AlbumScene::SetUp();
    // Two pages: the pager shows.
    for (int i = 0; i < 14; ++i) addPhoto("Plumvale" + std::to_string(i) + ".png", i);
    launch();
  }
  // Measures anew at each call. A place that is to be compared across a turn must be copied
  // beforehand, as portraitBack is below.
  eng::Rect rect(const std::string& name) { return element(*engine, name).screenRect(); }
  // Both buttons must start at or after the photo's right edge: for a photo at x 100 and 300 wide,
  // at 400 or more. The share button is not held to this.
  void expectViewerButtonsRightOfThePhoto(const std::string& where) {
    const eng::Rect photo = rect("AlbumPhoto");
    for (const char* name : {"AlbumBack", "AlbumDelete"})
      EXPECT_GE(rect(name).x, photo.x + photo.w) << where << " " << name;
  }
};

// One running album goes through all the sizes, so each round must close what it opened before the
// next one turns the window.
TEST_F(TurnedAlbum, TheGridThePhotoAndTheConfirmationFitEveryTurnedPhone) {
  for (const touch_test::Screen& s : kTurnedPhones) {
    const std::string at = std::string(" at ") + s.name;
    // The window is turned while the album is closed, so here the album opens in landscape; the
    // next test turns it with a photo up.
    setWindow(*engine, s.width, s.height);
    player->frames(1);
    ASSERT_TRUE(
        player->object("PopupCanvas")->getComponent<eng::UICanvas>()->coversWindowAtMinScale())
        << at;
    openAlbum();
    // Run while only the grid is open. The photo and the confirmation get their own button checks
    // below.
    layout_test::expectSoundLayout(*engine, {}, {}, "album" + at);
    const eng::Rect lastCell = rect("AlbumCell11");
    EXPECT_GE(rect("AlbumNext").x, lastCell.x + lastCell.w) << "the pager beside the cells" << at;

    player->tap("AlbumCell1");
    player->frames(2);
    ASSERT_TRUE(player->shown("AlbumViewer")) << at;
    EXPECT_TRUE(inside(
        touch_test::safeAreaOf(touch_test::canvasArea(*element(*engine, "AlbumViewer").canvas())),
        rect("AlbumViewer")))
        << at;
    expectButtonsOf(*engine, "AlbumViewer", {"AlbumBack", "AlbumShare", "AlbumDelete"},
                    "album's photo" + at);
    expectViewerButtonsRightOfThePhoto("album's photo" + at);

    player->tap("AlbumDelete");
    player->frames(1);
    ASSERT_TRUE(player->shown("AlbumConfirm")) << at;
    expectButtonsOf(*engine, "AlbumConfirm", {"AlbumDeleteYes", "AlbumDeleteNo"},
                    "album's delete confirmation" + at);
    // Closed in the reverse order of opening. Answering no keeps the photo, so the next size finds
    // the same album.
    player->tap("AlbumDeleteNo");
    player->tap("AlbumBack");
    player->tap("AlbumClose");
    player->frames(1);
    // An assertion, since a popup left open would disturb the checks at the next size.
    ASSERT_FALSE(player->shown("AlbumPopup")) << at;
  }
}

TEST_F(TurnedAlbum, APhotoShownWhileThePhoneTurnsStaysShownAndIsLaidOutBothWays) {
  setWindow(*engine, 390, 844);
  player->frames(1);
  openAlbum();
  player->tap("AlbumCell1");
  player->frames(2);
  // Kept to tell after the turn whether it is still the same photo. It must not be empty, or two
  // empty names would pass as equal.
  const std::string shown = controller->shownPhoto();
  ASSERT_FALSE(shown.empty());
  const eng::Rect portraitBack = rect("AlbumBack");

  setWindow(*engine, 844, 390);
  player->frames(1);
  EXPECT_TRUE(player->shown("AlbumViewer"));
  EXPECT_EQ(controller->shownPhoto(), shown);
  expectButtonsOf(*engine, "AlbumViewer", {"AlbumBack", "AlbumShare", "AlbumDelete"},
                  "album's photo turned to 844x390");
  expectViewerButtonsRightOfThePhoto("album's photo turned to 844x390");

  setWindow(*engine, 390, 844);
  player->frames(1);
  EXPECT_TRUE(player->shown("AlbumViewer"));
  // All four values are compared, so a button that returns to its place but keeps a landscape size
  // fails too.
  const eng::Rect back = rect("AlbumBack");
  EXPECT_FLOAT_EQ(back.x, portraitBack.x);
  EXPECT_FLOAT_EQ(back.y, portraitBack.y);
  EXPECT_FLOAT_EQ(back.w, portraitBack.w);
  EXPECT_FLOAT_EQ(back.h, portraitBack.h);
}

// The notice where it stops after sliding up, while the share panel is still open (it closes
// after the notice): inside the window's safe area and clear of the panel.
void expectNoticeBesideThePanel(eng::Engine& e, const std::vector<std::string>& buttons,
                                const std::string& where) {
  eng::GameObject* notice = newest(e, "SavedText");
  // This leaves only the helper, not the test that called it.
  ASSERT_NE(notice, nullptr) << where;
  const eng::Vec3 rest = notice->transform().localPosition();
  // Only the height is set by hand. The x is left as the layout chose it, since that is what puts
  // the notice beside the panel, and no frame runs before the measuring that could move it on.
  notice->transform().setLocalPosition({rest.x, ScreenshotController::kNoticeShownY, rest.z});
  const eng::UIElement& shown = *notice->getComponent<eng::UIElement>();
  const eng::Rect r = shown.screenRect();
  EXPECT_TRUE(inside(touch_test::safeAreaOf(touch_test::canvasArea(*shown.canvas())), r))
      << where << " the notice leaves the safe area";
  EXPECT_TRUE(apart(r, element(e, "SharePanelFrame").screenRect()))
      << where << " the notice lies over the share panel";
  // The buttons are checked apart from the frame, as one may reach out past the frame's edge.
  for (const std::string& b : buttons)
    EXPECT_TRUE(apart(r, element(e, b).screenRect())) << where << " the notice lies over " << b;
  // Puts the notice back where it was, so that a test can go on with it after the check.
  notice->transform().setLocalPosition(rest);
}

// A new game is built for each size, so the scene starts out in landscape; the turn during play is
// the next test's matter.
TEST(TurnedSharePanel, TheSavedNoticeStopsBesideTheHandOverviewsPanel) {
  for (const touch_test::Screen& s : kTurnedPhones) {
    scenes_test::Game game(s.width, s.height);
    game.start(kHandOverview);
    game.player().frames(1);
    // The panel is switched on directly instead of by a tap, so nothing here depends on how the
    // scene opens it.
    newest(game.engine(), "SharePanel")->setActive(true);
    expectNoticeBesideThePanel(game.engine(), {"SaveButton", "ShareClose"},
                               std::string("hand overview at ") + s.name);
  }
}

// Turned while the notice slides: it goes on from the height it had, beside the panel.
TEST(TurnedSharePanel, ANoticeSlidingWhileThePhoneTurnsKeepsItsHeight) {
  scenes_test::Game game(390, 844);
  game.start(kHandOverview);
  game.player().frames(1);
  newest(game.engine(), "SharePanel")->setActive(true);
  eng::Transform& notice = newest(game.engine(), "SavedText")->transform();
  // Stands for a moment in the middle of the slide: 60 is the height that the turn must leave
  // alone, while x may change with the layout.
  notice.setLocalPosition({0, 60, 0});
  setWindow(game.engine(), 844, 390);
  game.player().frames(1);
  EXPECT_FLOAT_EQ(notice.localPosition().y, 60);
  expectNoticeBesideThePanel(game.engine(), {"SaveButton", "ShareClose"},
                             "hand overview turned to 844x390");
  setWindow(game.engine(), 390, 844);
  game.player().frames(1);
  // Turned back, the notice must drop any sideways shift that landscape gave it and return to the
  // x of 0 set above.
  EXPECT_FLOAT_EQ(notice.localPosition().x, 0);
}

class TurnedFingerScene : public finger_test::FingerGame {
 protected:
  // Set in the constructor, which gtest runs before SetUp and the test body, so the size is known
  // before the scene is entered.
  TurnedFingerScene() {
    screenWidth = 844;
    screenHeight = 390;
  }
};

TEST_F(TurnedFingerScene, TheSavedNoticeStopsBesideItsSharePanel) {
  enterFingerScene(1);
  // The intro is let to its end before the panel is opened, so that the notice is measured in the
  // scene at play.
  waitForTheIntro();
  newest(engine(), "SharePanel")->setActive(true);
  // The close button has another name here than in the hand overview, so each caller passes its
  // own list.
  expectNoticeBesideThePanel(engine(), {"SaveButton", "ShareCloseButton"},
                             "finger scene at 844x390");
}

}  // namespace
}  // namespace popup_landscape_test
