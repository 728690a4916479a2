// Start-up of the paint canvas: validation messages, sizing, derived brush values, the enable
// reset and release; and the canvas registry.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas/OverrideTestForUI.h"
#include "canvas/TavrinMaskingManager.h"
#include "canvas/canvas_messages.h"
#include "platform/backend/null/null_backend.h"
#include "support/canvas_fixture.h"

namespace {

using canvas_test::CanvasScene;
using canvas_test::CanvasSceneOptions;
using eng::Log;
using eng::LogLevel;

// Leaves the material without a picture, so the size comes from the screen share or from an
// override and there is nothing to copy as a clear image. Tests that need the plain path start
// from these options and change only what they are about.
CanvasSceneOptions plain(std::function<void(TavrinMasking&)> configure = {}) {
  CanvasSceneOptions o;
  o.picture = nullptr;
  o.configure = std::move(configure);
  return o;
}

// The picture wins over both other sources of size. Neither the override width of 64 nor half of
// the screen shows up in the result, each ignored setting leaves a warning, and the scaler is put
// back to 1 so that the stored setting matches what was used.
TEST(CanvasStartup, TheMaterialPictureDecidesTheSizeWhateverTheOtherSettings) {
  CanvasSceneOptions o;
  o.picture = canvas_test::knownTexture(256, 512);
  o.configure = [](TavrinMasking& c) {
    c.overrideResolution = true;
    c.overrideWidth = 64;
    c.resolutionScaler = 0.5f;
  };
  CanvasScene s(o);
  EXPECT_EQ(s.canvas->texWidth, 256);
  EXPECT_EQ(s.canvas->texHeight, 512);
  EXPECT_TRUE(s.canvas->usingClearingImage);
  EXPECT_EQ(s.canvas->pixels().size(), 256u * 512 * 4);
  EXPECT_EQ(s.canvas->drawingTexture->width(), 256);
  EXPECT_EQ(s.canvas->drawingTexture->filter(), eng::FilterMode::Point);
  EXPECT_EQ(s.canvas->drawingTexture->wrap(), eng::WrapMode::Clamp);
  // The material now shows the canvas's own texture, and the clear image is the picture.
  EXPECT_EQ(s.nail->getComponent<eng::MeshRenderer>()->material->texture("_MainTex"),
            s.canvas->drawingTexture);
  EXPECT_EQ(s.canvas->clearPixels(), canvas_test::knownPicture(256, 512).rgba);
  EXPECT_TRUE(Log::contains(LogLevel::Warning, msg::OverrideIgnoredForTexture));
  EXPECT_TRUE(Log::contains(LogLevel::Warning, msg::ScalerWithOverride));
  EXPECT_EQ(s.canvas->resolutionScaler, 1);
}

// A size passes two stages. Validation replaces a value it rejects by 1 and logs the value that
// was asked for; sizing then brings the result into 4..4096. So 9000 becomes 1 and then 4 with
// only the validation warning, while 5000 is accepted first and cut to 4096 with only the sizing
// message.
TEST(CanvasStartup, OverrideSizesAreValidatedThenClamped) {
  struct Case {
    int width, height;
    int texWidth, texHeight;
    bool invalidWidth, sizingError;
  };
  const Case cases[] = {
      {2, 10, 4, 10, false, false},         // 0..3 are raised to 4 without a message
      {5000, 100, 4096, 100, false, true},  // passes validation, clamped at sizing
      {9000, 100, 4, 100, true, false},     // replaced by 1, then raised to 4
      {-5, 100, 4, 100, true, false},      {300, 200, 300, 200, false, false},
  };
  for (const Case& c : cases) {
    // Building a scene does not empty the log, so without this the counts below would include
    // messages from the cases before.
    Log::clear();
    CanvasScene s(plain([&](TavrinMasking& m) {
      m.overrideResolution = true;
      m.overrideWidth = c.width;
      m.overrideHeight = c.height;
    }));
    SCOPED_TRACE(c.width);
    EXPECT_EQ(s.canvas->texWidth, c.texWidth);
    EXPECT_EQ(s.canvas->texHeight, c.texHeight);
    EXPECT_EQ(Log::count(msg::InvalidOverrideWidth, {c.width}), c.invalidWidth ? 1 : 0);
    EXPECT_EQ(Log::count(msg::OverrideSizeClamped), c.sizingError ? 1 : 0);
    EXPECT_EQ(s.canvas->pixels().size(), static_cast<std::size_t>(c.texWidth) * c.texHeight * 4);
  }
  Log::clear();
  // The height goes through the same two stages as the width: 8193 is rejected, replaced by 1 and
  // raised to 4.
  CanvasScene tall(plain([](TavrinMasking& m) {
    m.overrideResolution = true;
    m.overrideHeight = 8193;
  }));
  EXPECT_TRUE(Log::contains(LogLevel::Warning, msg::InvalidOverrideHeight, {8193}));
  EXPECT_EQ(tall.canvas->texHeight, 4);
}

// With these numbers the factor is 1.5 * 400 / 480 = 1.25, so the adjustment (12, 24) becomes (15,
// 30) and the canvas is about 200 + 15 = 215 wide and 200 + 30 = 230 high.
TEST(CanvasStartup, ThePlainPathTakesAShareOfTheScreenPlusTheRescaledAdjustment) {
  // Screen 400 x 400: the adjustment is multiplied by scaleAdjust * 400 / 480 at every start-up.
  CanvasScene s(plain([](TavrinMasking& m) {
    m.resolutionScaler = 0.5f;
    m.canvasSizeAdjust = {12, 24};
    m.scaleAdjust = 1.5f;
  }));
  const float factor = 1.5f * (400.0f * 0.0020833334f);
  EXPECT_FLOAT_EQ(s.canvas->canvasSizeAdjust.x, 12 * factor);
  EXPECT_EQ(s.canvas->texWidth, static_cast<int>(0.5f * 400 + 12 * factor));
  EXPECT_EQ(s.canvas->texHeight, static_cast<int>(0.5f * 400 + 24 * factor));
  EXPECT_FALSE(s.canvas->usingClearingImage);
  // Starting up again multiplies the adjustment again; the material now shows the canvas's own
  // texture, so that texture decides the size and becomes the clear image.
  const int width = s.canvas->texWidth;
  // The point has to reach the texture before the restart, because the restart takes its clear
  // image from the texture. UpdateTexture therefore comes between DrawPoint and
  // InitializeEverything.
  s.canvas->SetPaintColor({1, 2, 3, 200});
  s.canvas->DrawPoint(3, 4);
  s.canvas->UpdateTexture();
  s.canvas->InitializeEverything();
  // The factor is applied to the stored setting itself, so a second start-up gives 12 * 1.25 *
  // 1.25 = 18.75. The width checked next stays the same only because the texture now decides it.
  EXPECT_FLOAT_EQ(s.canvas->canvasSizeAdjust.x, 12 * factor * factor);
  EXPECT_EQ(s.canvas->texWidth, width);
  EXPECT_TRUE(s.canvas->usingClearingImage);
  // The painted alpha survives the restart, and the pixel beside it is still transparent from the
  // enable reset of the first start.
  EXPECT_EQ(s.alphaAt(3, 4), 200);
  EXPECT_EQ(s.alphaAt(4, 4), 0);
}

// The negative adjustment pushes the width below 1 while the height stays in range, so exactly one
// message is expected.
TEST(CanvasStartup, AScreenShareOutsideOneTo4096IsClampedWithAnError) {
  CanvasScene s(plain([](TavrinMasking& m) { m.canvasSizeAdjust = {-1000, 0}; }));
  EXPECT_EQ(s.canvas->texWidth, 1);
  EXPECT_EQ(Log::countPrefix(msg::CanvasSizeClamped), 1);
}

// Several faults are set up in one scene to show that none of them stops start-up or hides the
// message of another. Half are settings on the canvas, the others are objects left out of the
// scene.
TEST(CanvasStartup, EachSetUpProblemLogsItsMessage) {
  CanvasSceneOptions o = plain([](TavrinMasking& m) {
    m.getAreaSize = true;
    m.useThreshold = true;
    m.paintLayerMask = 0;
    m.targetTexture = "_BumpMap";
  });
  o.eventSystem = false;
  o.camera = false;
  o.meshCollider = false;
  CanvasScene s(o);
  EXPECT_TRUE(Log::contains(LogLevel::Error, msg::EventSystemMissing));
  EXPECT_TRUE(Log::contains(LogLevel::Error, msg::MainCameraNotFound));
  EXPECT_TRUE(Log::contains(LogLevel::Error, msg::ShaderLacksProperty, {"_BumpMap"}));
  EXPECT_TRUE(Log::contains(LogLevel::Warning, msg::AreaSizeNeedsMask));
  EXPECT_TRUE(Log::contains(LogLevel::Warning, msg::PaintLayerMaskNothing));
  EXPECT_TRUE(Log::contains(LogLevel::Error, msg::MeshColliderMissing));
  // Start-up carried on: the canvas has its buffers and paints.
  EXPECT_EQ(s.canvas->pixels().size(), 400u * 400 * 4);
}

// A default scene logs no errors and a single warning, and that warning comes once per start-up,
// not once per canvas: the explicit restart raises the count from 1 to 2.
TEST(CanvasStartup, AWellSetUpCanvasOnlyWarnsAboutConnectedStrokesAtEveryStartUp) {
  CanvasScene s;
  EXPECT_EQ(Log::count(LogLevel::Error), 0);
  const eng::LogText<0>& strokes = msg::CustomMeshConnectsStrokes;
  EXPECT_EQ(Log::count(LogLevel::Warning), 1);
  EXPECT_EQ(Log::count(strokes), 1);
  s.canvas->InitializeEverything();
  EXPECT_EQ(Log::count(strokes), 2);
  // This scene writes to the same log, so a count that stays at 2 means that turning connected
  // strokes off adds no warning.
  CanvasScene quiet({.configure = [](TavrinMasking& m) { m.connectBrushStokes = false; }});
  EXPECT_EQ(Log::count(strokes), 2);
}

TEST(CanvasStartup, AMeshlessObjectIsWarnedAbout) {
  CanvasScene s;
  // The mesh is removed after the first start, so only the restart on the next line can notice
  // that it is missing.
  s.nail->getComponent<eng::MeshFilter>()->mesh = nullptr;
  s.canvas->InitializeEverything();
  EXPECT_TRUE(Log::contains(LogLevel::Warning, msg::MeshMissing));
}

TEST(CanvasStartup, AnUnreadablePictureIsReportedAndTheCanvasPaintsWithoutIt) {
  // The pixels of this texture cannot be read back, so it can serve neither as clear image nor as
  // source of the size. The canvas ends up 400 wide, not 32, and its clear image stays empty.
  eng::TexturePtr hidden = std::make_shared<eng::Texture>(
      eng::TextureDesc{.width = 32, .height = 32, .readable = false, .name = "gpu only"});
  CanvasSceneOptions o;
  o.picture = hidden;
  CanvasScene s(o);
  EXPECT_TRUE(Log::contains(LogLevel::Error, msg::NoClearImage, {"gpu only", "_MainTex"}));
  EXPECT_FALSE(s.canvas->usingClearingImage);
  EXPECT_EQ(s.canvas->texWidth, 400);  // the screen decides, as on the plain path
  EXPECT_TRUE(s.canvas->clearPixels().empty());
}

// For size 40 the derived values are 2 * 40, 40 * 40 and 4 * 40 * 40. The line spacing would be 10
// but stays at 6, the value that belongs to size 24, until SetBrushSize is called. Stroke results
// depend on this difference.
TEST(CanvasStartup, StartUpDerivesAllBrushValuesButTheLineSpacing) {
  CanvasScene s({.configure = [](TavrinMasking& m) { m.brushSize = 40; }});
  EXPECT_EQ(s.canvas->brushSizeX1, 80);
  EXPECT_EQ(s.canvas->brushSizeXbrushSize, 1600);
  EXPECT_EQ(s.canvas->brushSizeX4, 6400);
  EXPECT_EQ(s.canvas->brushSizeDiv4, 6);
}

// The size is first brought into 1..999 and everything is derived from the clamped value: 2000
// gives 999, 4 * 999 * 999 = 3992004 and 999 / 4 = 249. The quarter is an integer division, so
// size 7 gives 1 and size 1 gives 0.
TEST(CanvasStartup, SetBrushSizeClampsAndDerivesEverything) {
  struct Case {
    int asked, size, x4, div4;
  };
  const Case cases[] = {{0, 1, 4, 0}, {2000, 999, 3992004, 249}, {7, 7, 196, 1}, {24, 24, 2304, 6}};
  // One canvas runs through all cases, so a derived value left over from the size before would be
  // caught.
  CanvasScene s;
  for (const Case& c : cases) {
    s.canvas->SetBrushSize(c.asked);
    EXPECT_EQ(s.canvas->brushSize, c.size);
    EXPECT_EQ(s.canvas->brushSizeX1, 2 * c.size);
    EXPECT_EQ(s.canvas->brushSizeXbrushSize, c.size * c.size);
    EXPECT_EQ(s.canvas->brushSizeX4, c.x4);
    EXPECT_EQ(s.canvas->brushSizeDiv4, c.div4);
  }
}

TEST(CanvasStartup, AConfiguredBrushSizeOutOfRangeIsClampedWithAWarning) {
  CanvasScene s({.configure = [](TavrinMasking& m) { m.brushSize = -3; }});
  EXPECT_EQ(s.canvas->brushSize, 1);
  // The message carries the size that was asked for and the size used in its place.
  EXPECT_TRUE(Log::contains(LogLevel::Warning, msg::BrushSizeOutOfRange, {-3, 1}));
}

// Snapping divides by the grid size, drops the fraction and multiplies back: 21 / 8 is 2, which
// gives 16. A canvas narrower than the grid resolution gets grid size 0, and SnapToGrid must then
// skip the division.
TEST(CanvasStartup, GridSizeIsTheWidthOverTheResolutionTruncated) {
  CanvasScene wide({.picture = canvas_test::knownTexture(1024, 8)});
  EXPECT_EQ(wide.canvas->gridSize, 8);
  EXPECT_EQ(wide.canvas->SnapToGrid(21), 16);
  EXPECT_EQ(wide.canvas->SnapToGrid(-21), -16);  // toward zero
  CanvasScene narrow({.picture = canvas_test::knownTexture(100, 8)});
  EXPECT_EQ(narrow.canvas->gridSize, 0);
  EXPECT_EQ(narrow.canvas->SnapToGrid(37), 37);  // no grid: the value stays as it is
}

TEST(CanvasStartup, StartUpClearsTheSharedInputStop) {
  // The flag is static and so outlives any single canvas. It is set before the scene exists, to
  // stand for a stop left behind by an earlier one.
  TavrinMasking::stopTouch = true;
  CanvasScene s;
  EXPECT_FALSE(TavrinMasking::stopTouch);
}

// The clear image keeps the picture; a picture that can be read again from its file holds no
// second copy of its pixels once the canvas has started.
TEST(CanvasStartup, APictureFromAFileIsHeldOnlyAsTheClearImage) {
  const eng::TexturePtr known = canvas_test::knownTexture(40, 30);
  int reads = 0;
  const eng::TexturePtr picture =
      eng::Texture::fromSource(40, 30, [known, &reads](eng::Image& out) {
        // The counter is captured by reference and must outlive the picture; the known texture is
        // held by value, so the source stays readable.
        ++reads;
        out = known->image();
        return true;
      });
  CanvasScene s({.picture = picture});
  EXPECT_EQ(s.canvas->clearPixels(), known->image().rgba);
  EXPECT_FALSE(picture->holdsPixels());
  EXPECT_EQ(picture->image().rgba, known->image().rgba);  // read again when asked
  // One read fills the clear image at start-up and the other answers the image() call above. A
  // third would mean that start-up reads the file more than once.
  EXPECT_EQ(reads, 2);
}

TEST(CanvasStartup, ThePlainPathStartsFlatWhite) {
  CanvasScene s(plain([](TavrinMasking& m) { m.Enable_is = true; }));
  for (std::uint8_t b : s.canvas->pixels()) ASSERT_EQ(b, 255);
  EXPECT_EQ(s.canvas->drawingTexture->image().rgba, s.canvas->pixels());
}

// SetCanvasImage repeats start-up only, so the enable reset cannot be what makes the canvas
// transparent here. The second scene is the control: without the flag the new picture stays fully
// visible.
TEST(CanvasStartup, InitialAlphaZeroEndsEveryStartUpTransparent) {
  CanvasScene s({.configure = [](TavrinMasking& m) {
    m.Enable_is = true;
    m.isInitialAlphaZero = true;
  }});
  // A new picture runs the start-up again, without an enable reset after it.
  s.canvas->SetCanvasImage(canvas_test::knownTexture(40, 30));
  EXPECT_EQ(s.transparentPixels(), 40 * 30);
  CanvasScene shown({.configure = [](TavrinMasking& m) { m.Enable_is = true; }});
  shown.canvas->SetCanvasImage(canvas_test::knownTexture(40, 30));
  EXPECT_EQ(shown.canvas->pixels(), canvas_test::knownPicture(40, 30).rgba);
}

TEST(CanvasEnableReset, EnableIsShowsThePictureAndKeepsCompletion) {
  CanvasScene s({.configure = [](TavrinMasking& m) { m.Enable_is = true; }});
  EXPECT_EQ(s.canvas->pixels(), s.canvas->clearPixels());
  EXPECT_EQ(s.canvas->TotalPainted, 34);
  s.canvas->completed = true;
  // Switching the object off and on runs the enable reset again without a new start-up.
  s.nail->setActive(false);
  s.nail->setActive(true);
  EXPECT_EQ(s.canvas->pixels(), s.canvas->clearPixels());
  EXPECT_TRUE(s.canvas->completed);
  EXPECT_EQ(s.canvas->drawingTexture->image().rgba, s.canvas->clearPixels());
}

// Without Enable_is the reset hides the picture by alpha alone. It wipes the circle drawn before
// it and clears the completed flag, which the reset with Enable_is leaves as it was.
TEST(CanvasEnableReset, EnableIsClearStartsTransparentAndReadyToCompleteAgain) {
  CanvasScene s;
  EXPECT_EQ(s.transparentPixels(), 100 * 100);
  EXPECT_EQ(s.canvas->TotalPainted, 94);
  s.canvas->completed = true;
  s.canvas->DrawCircle(50, 50);
  s.nail->setActive(false);
  s.nail->setActive(true);
  EXPECT_EQ(s.transparentPixels(), 100 * 100);
  EXPECT_FALSE(s.canvas->completed);
  // Colour bytes are those of the picture.
  for (std::size_t i = 0; i < s.canvas->pixels().size(); ++i) {
    if (i % 4 != 3) {
      ASSERT_EQ(s.canvas->pixels()[i], s.canvas->clearPixels()[i]);
    }
  }
}

TEST(CanvasRelease, DestroyingTheObjectReleasesTexturesAndBuffers) {
  CanvasScene s;
  // A weak pointer watches the texture without keeping it alive. The material shows the same
  // texture and holds a reference of its own, so that one is dropped first; otherwise the check
  // could not tell whether the canvas let go.
  std::weak_ptr<eng::Texture> texture = s.canvas->drawingTexture;
  s.nail->getComponent<eng::MeshRenderer>()->material->setTexture("_MainTex", nullptr);
  s.engine.destroy(*s.nail);
  // A frame runs before the check so that the destruction is complete. The scene's nail and canvas
  // pointers must not be used from here on.
  s.player.frames(1);
  EXPECT_TRUE(texture.expired());
}

TEST(CanvasKinds, TheUITestCanvasBehavesLikeTheCanvas) {
  eng::Engine e(std::make_unique<eng::NullBackend>(400, 400));
  // The pointer is filled in when the scene function runs, so it may be used only after
  // startScene.
  OverrideTestForUI* c = nullptr;
  e.registerScene(0, [&](eng::Engine& en) {
    canvas_test::addMainCamera(en);
    canvas_test::addEventSystem(en);
    c = &canvas_test::addNailQuad(en, canvas_test::knownTexture(20, 10))
             .addComponent<OverrideTestForUI>();
  });
  e.startScene(0);
  EXPECT_EQ(c->texWidth, 20);
  EXPECT_EQ(c->pixels().size(), 20u * 10 * 4);
}

// The published canvas is static and each manager overwrites it when it starts. The manager
// without a canvas starts last, so it replaces the first one's canvas by null, and a later call to
// SetTavrinMaskingLayer can publish one again.
TEST(CanvasManager, PublishesItsCanvasAndComplainsWithoutOne) {
  eng::Engine e(std::make_unique<eng::NullBackend>(400, 400));
  TavrinMasking* canvas = nullptr;
  TavrinMaskingManager* withCanvas = nullptr;
  TavrinMaskingManager* without = nullptr;
  e.registerScene(0, [&](eng::Engine& en) {
    canvas_test::addMainCamera(en);
    canvas_test::addEventSystem(en);
    canvas = &canvas_test::addNailQuad(en, canvas_test::knownTexture(8, 8))
                  .addComponent<TavrinMasking>();
    withCanvas = &en.createObject("layers").addComponent<TavrinMaskingManager>();
    withCanvas->TavrinMaskingReference = canvas;
    without = &en.createObject("empty manager").addComponent<TavrinMaskingManager>();
  });
  e.startScene(0);
  e.step(0.016f);
  EXPECT_EQ(TavrinMaskingManager::instance.get(), without);  // the one that started last
  EXPECT_EQ(TavrinMaskingManager::tavrinMasking.get(), nullptr);
  EXPECT_EQ(Log::count(msg::NoCanvasAssigned, {"empty manager"}), 1);
  // Counting by prefix ignores the object name, so this shows that the manager with a canvas did
  // not complain.
  EXPECT_EQ(Log::countPrefix(msg::NoCanvasAssigned), 1);
  TavrinMaskingManager::SetTavrinMaskingLayer(canvas);
  EXPECT_EQ(TavrinMaskingManager::tavrinMasking.get(), canvas);
}

}  // namespace
