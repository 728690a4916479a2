// The photos through the real renderer: the hand overview after three fingers were done (the
// designs on their nails, the camera button's photo in the share panel, the saved notice), and
// what each capture shows: the subject alone on the photo's backdrop, framed large and whole.
//
// Composition checks paint everything that is not the subject (the tools, the reference card,
// the scene's background, effects, every UI element) in a marker green first: no marker pixel
// may reach the photo. For the subject's extent the backdrop is hidden, so every pixel that is
// not the camera's clear colour belongs to the subject.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "capture/ScreenshotController.h"
#include "capture/album_controller.h"
#include "capture/photo_framing.h"
#include "design/Nail_Match.h"
#include "game_sdl/game_window.h"
#include "level/Hand_working.h"
#include "platform/backend/gles/font_face.h"
#include "platform/backend/gles/text_layout.h"
#include "platform/backend/gles/text_renderer.h"
#include "platform/backend/null/headless_engine.h"
#include "platform/backend/null/null_backend.h"
#include "platform/render/png_codec.h"
#include "scenes/album_popup.h"
#include "scenes/common_pieces.h"
#include "scenes/finger_scene.h"
#include "scenes/finger_scene_photo.h"
#include "scenes/hand_layout.h"
#include "scenes/hand_look.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_kit.h"

namespace game_sdl_test {
namespace {

constexpr eng::Color kMarker{0, 1, 0, 1};

// How many different colours a picture holds (sampled): a photo of the hand has many.
std::size_t colourCount(const eng::Image& image) {
  std::set<std::uint32_t> colours;
  for (int y = 0; y < image.height; y += 5) {
    for (int x = 0; x < image.width; x += 5) {
      const eng::Color32 c = image.pixel(x, y);
      colours.insert(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 |
                     c.b);
    }
  }
  return colours.size();
}

bool isMarker(eng::Color32 c) {
  return c.g > 150 && c.r < 40 && c.b < 60;
}

int markerPixels(const eng::Image& photo) {
  int n = 0;
  for (int y = 0; y < photo.height; ++y)
    for (int x = 0; x < photo.width; ++x) n += isMarker(photo.pixel(x, y));
  return n;
}

// Paints every world renderer, particle system and UI graphic outside the capture's subject in
// solid marker green (sprites become a white picture of the same size, tinted).
void paintAllButTheSubjectInMarker(eng::Engine& e, const ScreenshotController& capture) {
  const auto inSubject = [&capture](const eng::GameObject& o) {
    if (capture.backdrop != nullptr && &o == &capture.backdrop->gameObject()) return true;
    return std::any_of(capture.subject.begin(), capture.subject.end(),
                       [&o](const eng::GameObject* root) { return isInside(o, *root); });
  };
  const eng::TexturePtr white =
      eng::Texture::fromImage(eng::Image::filled(64, 64, {255, 255, 255, 255}), "marker");
  for (eng::Renderer* r : e.renderers()) {
    if (inSubject(r->gameObject())) continue;
    if (auto* s = dynamic_cast<eng::SpriteRenderer*>(r)) {
      if (s->sprite.valid()) {
        const eng::Vec2 size = s->sprite.worldSize();
        s->transform().setLocalScale({s->transform().localScale().x * size.x / 0.64f,
                                      s->transform().localScale().y * size.y / 0.64f, 1});
        s->sprite = eng::Sprite::whole(white, 100, s->sprite.pivot);
      }
      s->color = kMarker;
    } else if (auto* m = dynamic_cast<eng::MeshRenderer*>(r)) {
      m->material = std::make_shared<eng::Material>();
      m->material->color = kMarker;
    }
  }
  for (eng::ParticleSystem* p : e.particleSystems()) {
    if (!inSubject(p->gameObject())) p->color = kMarker;
  }
  for (eng::GameObject* o : e.objects()) {
    if (auto* g = o->getComponent<eng::UIImage>()) g->color = kMarker;
  }
}

// The rectangle of pixels that differ from the camera's clear colour (the backdrop hidden).
struct Extent {
  int left = 0, bottom = 0, right = -1, top = -1;  // inclusive; right < left when empty
  int width() const { return right - left + 1; }
  int height() const { return top - bottom + 1; }
};

Extent subjectExtent(const eng::Image& photo, eng::Color clear) {
  const eng::Color32 bg{static_cast<std::uint8_t>(clear.r * 255 + 0.5f),
                        static_cast<std::uint8_t>(clear.g * 255 + 0.5f),
                        static_cast<std::uint8_t>(clear.b * 255 + 0.5f), 255};
  Extent e{photo.width, photo.height, -1, -1};
  for (int y = 0; y < photo.height; ++y) {
    for (int x = 0; x < photo.width; ++x) {
      const eng::Color32 c = photo.pixel(x, y);
      if (std::abs(c.r - bg.r) + std::abs(c.g - bg.g) + std::abs(c.b - bg.b) <= 6) continue;
      e.left = std::min(e.left, x);
      e.right = std::max(e.right, x);
      e.bottom = std::min(e.bottom, y);
      e.top = std::max(e.top, y);
    }
  }
  return e;
}

ScreenshotController& captureOf(eng::Engine& e) {
  ScreenshotController* capture = e.findComponent<ScreenshotController>();
  EXPECT_NE(capture, nullptr);
  return *capture;
}

// One capture, with the capture camera's object on as the camera button has it.
eng::Image photoOf(ScreenshotController& capture) {
  capture.gameObject().setActive(true);
  eng::TexturePtr photo = capture.GettingScreenShot();
  capture.gameObject().setActive(false);
  EXPECT_NE(photo, nullptr);
  return photo != nullptr ? photo->image() : eng::Image{};
}

class PhotoOfTheHand : public GameWindow {
 protected:
  void SetUp() override {
    content::HandLook::chosen = content::SkinTone::Dark;
    // Little finger: pink polish with polka dots; middle: gold glitter with a diamond; thumb:
    // blue polish with a french tip. The thumb was the last finger, already recorded.
    Hand_working::counter = 3;
    Hand_working::Hand1 = Hand_working::Hand3 = Hand_working::Hand5 = true;
    Nail_Match::color1 = true;
    Nail_Match::hand_1_done = 1;
    Nail_Match::ptrn1 = true;
    Nail_Match::ptrn_1_done = 2;
    Nail_Match::hand_3_done = 0;
    Nail_Match::ring3 = true;
    Nail_Match::ring_3_done = 0;
    Nail_Match::color5 = true;
    Nail_Match::hand_5_done = 5;
    Nail_Match::ptrn5 = true;
    Nail_Match::ptrn_5_done = 0;
    GameWindow::SetUp();
    launch(kHandOverview);
    player().frames(5);
  }
};

TEST_F(PhotoOfTheHand, ShowsTheDesignsThenPhotographsTheHandAndSavesIt) {
  EXPECT_TRUE(player().shown("lil_finger_polish_1_pink"));
  EXPECT_TRUE(player().shown("lil_finger_patterns_2_polka"));
  EXPECT_TRUE(player().shown("middle_finger_glitter_0_gold"));
  EXPECT_TRUE(player().shown("middle_finger_jewels_0_diamond"));
  EXPECT_TRUE(player().shown("thumb_polish_5_blue"));
  EXPECT_TRUE(player().shown("camera_btn"));
  screenshot("4_hand_overview_designs");

  player().tap("camera_btn");
  ASSERT_TRUE(player().shown("SharePanel"));
  const eng::Sprite& preview =
      player().object("SharingReference")->getComponent<eng::UIImage>()->sprite;
  ASSERT_TRUE(preview.valid());
  EXPECT_GT(colourCount(preview.texture->image()), 40u);
  player().frames(30);  // the flash is over
  screenshot("4_share_panel");

  player().tap("SaveButton");
  player().frames(40);  // the notice slides in
  ASSERT_EQ(gallery().pictures().size(), 1u);
  EXPECT_EQ(gallery().pictures()[0].fileName, "Plumvale0.png");
  EXPECT_EQ(player().object("SavedLabel")->getComponent<eng::UIText>()->text,
            "Saved to your album");
  screenshot("4_photo_saved");
}

TEST_F(PhotoOfTheHand, ShowsTheWholeHandAloneWithAllFiveNailsInside) {
  ScreenshotController& capture = captureOf(engine());
  ASSERT_FALSE(capture.subject.empty());
  paintAllButTheSubjectInMarker(engine(), capture);
  const eng::Image photo = photoOf(capture);
  ASSERT_EQ(photo.width, 1018);
  ASSERT_EQ(photo.height, 656);
  EXPECT_EQ(markerPixels(photo), 0);

  // Every nail centre lies inside the photo, at least a nail's width from each edge.
  const eng::Camera& camera = *capture.myCamera;
  const eng::Vec3 at = camera.transform().position();
  const float pixelsPerUnit = photo.height / (2 * camera.orthographicSize);
  const eng::Mat4 hand = player().object("Hand")->transform().localToWorld();
  for (const content::FingerLayout& f : content::kFingers) {
    const eng::Vec3 nail = hand.transformPoint({f.nailCentre.x, f.nailCentre.y, 0});
    const float x = (nail.x - at.x) * pixelsPerUnit + photo.width / 2.0f;
    const float y = (nail.y - at.y) * pixelsPerUnit + photo.height / 2.0f;
    const float room = f.nailWidth * hand.transformVector({1, 0, 0}).x * pixelsPerUnit;
    EXPECT_GT(x, room) << f.colliderName;
    EXPECT_LT(x, photo.width - room) << f.colliderName;
    EXPECT_GT(y, room) << f.colliderName;
    EXPECT_LT(y, photo.height - room) << f.colliderName;
  }

  // The hand touches the bottom edge only (the palm below the fingers), clear of the others.
  capture.backdrop->color.a = 0;
  const Extent hand2 = subjectExtent(photoOf(capture), camera.backgroundColor);
  EXPECT_EQ(hand2.bottom, 0);
  EXPECT_GE(hand2.left, 10);
  EXPECT_LE(hand2.right, photo.width - 11);
  EXPECT_LE(hand2.top, photo.height - 11);
  // Large: the fingers fill most of the photo's height.
  EXPECT_GT(hand2.height(), photo.height * 0.85);
}

class PhotoOfTheNail : public GameWindow {
 protected:
  void SetUp() override {
    GameWindow::SetUp();
    content::registerGameScenes(engine());
    engine().startScene(kFingerScene);
    player().seconds(4);  // the finger has slid in, the intro is over
    // As when the camera button shows: every overhang piece clipped, a design on the nail (a
    // polish colour, a pattern and a jewel).
    for (eng::GameObject* o : engine().objects()) {
      if (o->name().rfind("cut", 0) == 0 && o->getComponent<eng::BoxCollider2D>() != nullptr)
        o->setActive(false);
    }
    player().object("Nail")->findChild("PolishLayers")->children()[1]->setActive(true);
    for (eng::GameObject* o : engine().objects()) {
      if (o->name() == "pattern_2_polka" || o->name() == "jewel_0_diamond") o->setActive(true);
    }
    // The clipper right over the nail: the photo must still show the nail alone.
    player()
        .object("Nail_cutter")
        ->transform()
        .setPosition(player().object("Nail")->transform().position());
  }
};

TEST_F(PhotoOfTheNail, ShowsTheWholeNailAloneCentredAndLarge) {
  ScreenshotController& capture = captureOf(engine());
  ASSERT_FALSE(capture.subject.empty());
  paintAllButTheSubjectInMarker(engine(), capture);
  const eng::Image photo = photoOf(capture);
  ASSERT_EQ(photo.width, 1018);
  ASSERT_EQ(photo.height, 656);
  EXPECT_EQ(markerPixels(photo), 0);

  // The finger runs out of the bottom edge only.
  capture.backdrop->color.a = 0;
  const eng::Color clear = capture.myCamera->backgroundColor;
  const Extent finger = subjectExtent(photoOf(capture), clear);
  EXPECT_EQ(finger.bottom, 0);
  EXPECT_GE(finger.left, 10);
  EXPECT_LE(finger.right, photo.width - 11);
  EXPECT_LE(finger.top, photo.height - 11);

  // The nail alone (the finger hidden): inside with a margin, centred, a quarter of the photo.
  player().object("Finger")->getComponent<eng::SpriteRenderer>()->color.a = 0;
  const Extent nail = subjectExtent(photoOf(capture), clear);
  const int margin = photo.height / 20;
  EXPECT_GE(nail.left, margin);
  EXPECT_GE(nail.bottom, margin);
  EXPECT_LE(nail.right, photo.width - 1 - margin);
  EXPECT_LE(nail.top, photo.height - 1 - margin);
  EXPECT_NEAR((nail.left + nail.right) / 2.0, photo.width / 2.0, photo.width * 0.03);
  EXPECT_GE(static_cast<double>(nail.width()) * nail.height(), 0.25 * photo.width * photo.height);
}

// Scene 6, the finished finger: the hand alone on the backdrop, the confetti and the title left
// out, nothing cut but the palm below the fingers.
TEST_F(PhotoOfTheNail, TheFinishedFingerScenePhotographsTheHandAlone) {
  engine().startScene(kFingerVisit);
  player().frames(30);
  ScreenshotController& capture = captureOf(engine());
  ASSERT_FALSE(capture.subject.empty());
  const eng::Image look = photoOf(capture);
  ASSERT_TRUE(eng::writePngFile(look, screenshotDir() / "photo_finished_finger.png"));
  paintAllButTheSubjectInMarker(engine(), capture);
  EXPECT_EQ(markerPixels(photoOf(capture)), 0);
  capture.backdrop->color.a = 0;
  const Extent hand = subjectExtent(photoOf(capture), capture.myCamera->backgroundColor);
  EXPECT_EQ(hand.bottom, 0);
  EXPECT_GE(hand.left, 10);
  EXPECT_LE(hand.right, look.width - 11);
  EXPECT_LE(hand.top, look.height - 11);
}

// Width of one line of `text` in the bold face at `fontSize` (canvas units, as the label's).
float lineWidth(const eng::gles::FontFace& face, const std::string& text, float fontSize) {
  const float scale = face.scaleForEm(fontSize);
  float width = 0;
  int previous = -1;
  for (char32_t c : eng::gles::decodeUtf8(text)) {
    const int glyph = face.glyphIndex(c);
    if (previous >= 0) width += face.kerning(previous, glyph, scale);
    width += face.advance(glyph, scale);
    previous = glyph;
  }
  return width;
}

// Every wording of the saved notice (the galleries' Gallery::savedNotice on the desktop and in
// the browser, and the capture's failure) fits the notice's label on one line.
TEST(SavedNotice, EveryWordingFitsOnOneLine) {
  eng::gles::FontFace bold;
  ASSERT_TRUE(bold.loadFile(std::filesystem::path(eng::gles::kDefaultFontDirectory) /
                            "DejaVuSans-Bold.ttf"));
  eng::HeadlessEngine e;
  content::SceneKit kit(e);
  eng::GameObject& notice = content::addSavedNotice(kit, kit.canvas());
  const eng::UIText& label = *notice.getComponentInChildren<eng::UIText>(true);
  ASSERT_TRUE(label.bold);
  for (const std::string& wording :
       {eng::RecordingGallery().savedNotice(), std::string("Saved"),
        std::string("Saved to downloads"), std::string("Saved (oldest removed)"),
        ScreenshotController().failedNoticeText}) {
    EXPECT_LE(lineWidth(bold, wording, label.fontSize), label.size.x) << wording;
  }
}

// "My photos" in a scene of its own, on the main menu's background, after photos of the hand
// and of the nail were saved: the grid, a photo large, the delete confirmation.
TEST_F(PhotoOfTheHand, TheAlbumShowsTheSavedPhotosNewestFirst) {
  const eng::Image hand = photoOf(captureOf(engine()));
  content::registerGameScenes(engine());
  engine().startScene(kFingerScene);
  player().seconds(4);
  player().object("Nail")->findChild("PolishLayers")->children()[5]->setActive(true);
  for (eng::GameObject* o : engine().objects()) {
    if (o->name().rfind("cut", 0) == 0 && o->getComponent<eng::BoxCollider2D>() != nullptr)
      o->setActive(false);
    if (o->name() == "pattern_2_polka" || o->name() == "jewel_0_diamond") o->setActive(true);
  }
  const eng::Image nail = photoOf(captureOf(engine()));
  for (int i = 0; i < 7; ++i) {
    ASSERT_TRUE(
        gallery()
            .save(i % 2 == 0 ? hand : nail, "Saffrine", "Plumvale" + std::to_string(i) + ".png")
            .ok());
  }

  constexpr int kAlbumScene = 20;
  engine().registerScene(kAlbumScene, [](eng::Engine& e) {
    content::SceneKit kit(e);
    kit.camera(5);
    kit.background("backgrounds/scene2_main_menu");
    eng::GameObject& canvas = kit.canvas("Canvas");
    eng::GameObject& popups = kit.canvas("PopupCanvas", 100);
    content::addAlbum(kit, popups, canvas, {1, 1},
                      {-(content::safe::kSide + 50), -(content::safe::kTop + 50)});
  });
  engine().startScene(kAlbumScene);
  player().frames(2);
  player().tap("AlbumButton");
  player().frames(3);
  const AlbumController& album = *engine().findComponent<AlbumController>();
  ASSERT_EQ(album.photos().size(), 7u);
  EXPECT_EQ(album.photos().front().fileName, "Plumvale6.png");
  screenshot("album");

  player().tap("AlbumCell1");
  player().frames(3);
  EXPECT_EQ(album.shownPhoto(), "Plumvale5.png");
  screenshot("album_photo");
  player().tap("AlbumDelete");
  player().frames(2);
  screenshot("album_delete");
  player().tap("AlbumDeleteYes");
  player().frames(2);
  EXPECT_EQ(album.photos().size(), 6u);
  EXPECT_FALSE(gallery().exists("Saffrine", "Plumvale5.png"));
}

}  // namespace
}  // namespace game_sdl_test
