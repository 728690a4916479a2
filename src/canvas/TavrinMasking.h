#pragma once
// The paint canvas of a nail layer. It sits on a mesh object, owns a drawing texture on that mesh
// and a CPU copy of its pixels, and paints the alpha channel under the finger: with a paint alpha
// of 255 a stamp reveals the picture the material showed at start-up (the clear image), with any
// other alpha it writes that alpha. It measures how much of itself is transparent and completes
// its painting stage once its threshold `Complete` is reached.
//
// Life: created (start-up: validation, sizing, buffers, the reset to the picture), then the
// enable reset each time the object is enabled, painting every frame while enabled, release when
// destroyed. Pixel buffers: 4 bytes per pixel (red, green, blue, alpha), row 0 at v = 0, exactly
// the raw layout of the texture upload. The working buffer is the drawing texture's own pixels:
// the brushes paint the rows the upload sends, and UpdateTexture marks the rows painted since
// the last one for the upload. They change only through the operations below, which keep the
// transparent-pixel count that coverage reads, so counting never rescans the canvas.
//
// Completion effects: on the reveal rule the canvas restores its picture, logs "part1" and then
// raises `RevealCompleted`, still inside the stamp that completed it. The game's completion
// effects (palette buttons, brushes, stage) live in their own file and attach there, for example
// from a component on the canvas object: `canvas->RevealCompleted.add(this, &Effects::run);`.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "canvas/kernels/canvas_buffers.h"
#include "canvas/kernels/circle_stamp.h"
#include "canvas/listener_list.h"
#include "platform/engine.h"
#include "platform/render/row_span.h"

enum class DrawMode : std::int32_t {
  Default = 0,      // the round brush
  CustomBrush = 1,  // a brush image
  FloodFill = 2,    // accepted, paints nothing
  Pattern = 3,      // accepted, paints nothing
  ShapeLines = 4,   // straight lines with a preview
  Eraser = 5,       // accepted, paints nothing
};

// Coverage listeners: listener(precentage), -100 (nothing transparent) to +100 (all).
using onAlphaChange = ListenerList<float>;
// Area listeners: listener(fullArea, filledArea, percentageFilled, point). Offered, never raised.
using AreaWasPainted = ListenerList<int, int, float, eng::Vec3>;

class TavrinMasking : public eng::Component {
 public:
  // ---- what completion does to the game (scene settings; read by the completion effects)
  eng::GameObject* Brush_work = nullptr;
  eng::GameObject* Glitter_brush_work = nullptr;
  eng::UIButton* color_btn_fun = nullptr;
  eng::UIButton* glitter_btn_fun = nullptr;
  eng::UIButton* Pattern = nullptr;
  eng::UIButton* Jewels = nullptr;
  int color_chk_fun = 0;
  std::vector<eng::GameObject*> bottle_Colrs;
  bool galitters = false;
  std::vector<eng::GameObject*> glitter_Colrs;
  bool color_bottle_fun = false;
  static eng::Weak<eng::GameObject> masking_obj;  // last canvas completed on the design path
  bool Back_button = false;
  eng::GameObject* Back_butn = nullptr;
  eng::GameObject* bootle_parent = nullptr;
  bool Brush_working = false;

  // ---- behaviour settings
  bool Enable_is = false;    // enabling resets to the picture (true) or to transparent (false)
  bool enableTouch = false;  // read the touches (true) or the primary pointer (false)
  static bool stopTouch;     // while true no canvas reads input or uploads; start-up clears it
  static float total_paint;  // copy of TotalPainted, written every frame by each enabled canvas
  bool isInitialAlphaZero = false;
  std::uint32_t paintLayerMask = 1;  // layers the pointer ray may hit (bit n = layer n)
  bool isFollowObject = false;
  eng::Transform* objectToFollow = nullptr;
  bool connectBrushStokes = true;
  eng::Color32 paintColor{0, 0, 0, 0};
  int brushSize = 24;  // radius in pixels
  int brushSizeX1 = 48;
  int brushSizeXbrushSize = 576;
  int brushSizeX4 = 96;
  int brushSizeDiv4 = 6;  // a line stamps every brushSizeDiv4 + 1 steps; only SetBrushSize sets it
  bool realTimeTexUpdate = true;
  float textureUpdateSpeed = 0.1f;  // seconds of game time between throttled uploads
  float nextTextureUpdate = 0;
  float brushAlphaStrength = 0.01f;
  DrawMode drawMode = DrawMode::Default;
  bool useLockArea = false;
  bool useMaskLayerOnly = false;
  bool useThreshold = false;
  bool getAreaSize = false;
  AreaWasPainted AreaPaintedEvent;
  std::vector<std::uint8_t> lockMaskPixels;  // first byte of an entry 1 = the image brush may paint
  eng::Vec2 canvasSizeAdjust{0, 0};
  std::string targetTexture = "_MainTex";
  eng::FilterMode filterMode = eng::FilterMode::Point;
  eng::Color32 clearColor{255, 255, 255, 255};
  std::vector<eng::TexturePtr> customBrushes;
  int selectedBrush = 0;
  std::vector<std::uint8_t> customBrushBytes;
  int customBrushWidth = 0;
  int customBrushHeight = 0;
  int customBrushWidthHalf = 0;
  int texWidthMinusCustomBrushWidth = 0;
  int texHeightMinusCustomBrushHeight = 0;
  eng::GameObject* previewLineCircle = nullptr;  // template of the line-mode markers
  eng::GameObject* previewLineCircleStart = nullptr;
  eng::GameObject* previewLineCircleEnd = nullptr;
  bool haveStartedLine = false;
  int firstClickX = 0;
  int firstClickY = 0;
  bool snapLinesToGrid = false;
  int gridResolution = 128;
  int gridSize = 10;
  float scaleAdjust = 1;
  static constexpr float BASE_HEIGHT = 480;
  float resolutionScaler = 1;
  bool overrideResolution = false;
  int overrideWidth = 1024;
  int overrideHeight = 768;
  int texWidth = 0;
  int texHeight = 0;
  bool wasTouching = false;
  bool wentOutside = false;
  bool usingClearingImage = false;
  eng::Vec2 pixelUV{0, 0};
  eng::Vec2 pixelUVOld{0, 0};
  static constexpr int kFingerSlots = 20;
  std::array<eng::Vec2, kFingerSlots> pixelUVs{};
  std::array<eng::Vec2, kFingerSlots> pixelUVOlds{};
  bool textureNeedsUpdate = false;
  onAlphaChange OnPrecentageAlphaChange;
  eng::Weak<eng::Camera> cam;
  eng::RaycastHit hit;
  eng::MeshRenderer* myRenderer = nullptr;
  eng::LineRenderer* lineRenderer = nullptr;
  eng::TexturePtr drawingTexture;
  eng::Weak<eng::EventSystem> eventSystem;
  eng::Touch touch;
  int i = 0;
  int checkAlphaValue = 30;  // stamps left before the next coverage count
  float Complete = 0;        // coverage threshold, on the scale of the percentage
  float TotalPainted = 0;
  bool completed = false;
  bool IsSelected = false;
  // Raised on completion by the reveal rule, after the picture is restored and "part1" logged.
  ListenerList<> RevealCompleted;

  // ---- the buffers (changed only through the operations below)
  // The working buffer: the drawing texture's pixels (empty without a drawing texture).
  const std::vector<std::uint8_t>& pixels() const;
  const std::vector<std::uint8_t>& clearPixels() const { return clearPixels_; }

  // ---- start-up and settings
  void StartupValidation();
  void InitializeEverything();
  void SetBrushSize(int newSize);  // clamped to 1..999
  void SetPaintColor(eng::Color32 newColor);
  void SetDrawModeLine();
  void SetDrawModeBrush();
  void SetDrawModeFill();
  void SetDrawModeShapes();  // the custom brush; reads the selected brush image
  void SetDrawModePattern();
  void SetDrawModeEraser();

  // ---- input and upload (every frame)
  void TouchPaint();
  void MousePaint();
  // Hands the whole working buffer to the texture upload: marks the rows painted since the last
  // call, which the engine sends.
  void UpdateTexture();

  // ---- brushes; positions in canvas pixels, stamps are clipped at the edges
  void DrawCircle(int x, int y);
  void DrawLine(int startX, int startY, int endX, int endY);
  void DrawLine(eng::Vec2 start, eng::Vec2 end);
  void DrawShapeLinePreview(int x, int y);
  eng::Vec3 PixelToWorld(int x, int y) const;
  int SnapToGrid(int val) const;
  void DrawPatternCircle(int x, int y);  // paints nothing
  void ReadCurrentCustomBrush();
  void DrawCustomBrush(int px, int py);
  void DrawLineWithBrush(eng::Vec2 start, eng::Vec2 end);
  void EraseWithImage(int x, int y);
  void DrawPoint(int x, int y);  // ignored outside the canvas
  void DrawPoint(int pixel);     // at a byte index; ignored unless all four bytes are inside

  // ---- coverage
  void CheckAlphaPrecentage();

  // ---- whole-canvas images
  void ReadClearingImage();
  void ClearImage();
  void ClearImage(bool updateUndoBuffer);
  void ClearImageWithImage();
  void ClearImageWithAlphaZero();
  void SetCanvasImage(eng::TexturePtr newTexture);
  eng::TexturePtr GetCanvasAsTexture();  // a new texture the caller owns
  eng::TexturePtr GetScreenshot();       // a new texture the caller owns; null when impossible

 protected:
  void onCreate() override;
  void onEnable() override;
  void onFrame() override;
  void onDestroy() override;

 private:
  void deriveBrushValues();
  void UpdateLineModePreviewObjects();
  void parkPreview();
  eng::GameObject& copyMarker(eng::GameObject& marker);
  void allocateBuffers(int width, int height);
  bool takeClearImage(const eng::Texture& source);
  void dropClearImage();
  eng::Texture* materialTexture() const;
  void recreateDrawingTexture(int width, int height);

  bool castFrom(eng::Vec2 screen, eng::Vec2& pixel);
  eng::Vec2 mouseAim() const;
  bool pointerBlockedByUI() const;
  void paintAt(eng::Vec2 position);
  void joinStroke(eng::Vec2 from, eng::Vec2 to);
  void finishMouseLine();
  void uploadIfDue();

  canvas::kernels::CanvasBuffers buffers();
  canvas::kernels::PaintAlpha brushAlpha() const;
  canvas::kernels::Count countMode();
  void changed(std::int64_t transparentDelta, std::int64_t rowBegin, std::int64_t rowEnd);
  void resetCount(std::int64_t transparent);
  void uploadWhole();
  // The working buffer, while the drawing texture has the canvas's size; otherwise none (null,
  // 0 bytes), so nothing paints out of bounds.
  bool textureFits() const;
  std::uint8_t* workPixels();
  std::size_t workSize() const;
  bool ensureCustomBrush();
  void revealCompletion();

  // Canvas size of the buffers (texWidth / texHeight are public settings and may be changed).
  int bufferWidth_ = 0, bufferHeight_ = 0;
  std::vector<std::uint8_t> clearPixels_;
  std::int64_t clearTransparent_ = 0;  // transparent pixels of the clear image
  canvas::kernels::CircleFootprint circle_;
  // The last round stamps, while every pixel of them still holds what they wrote: the next stamp
  // of the same brush and alpha skips what it shares with them. Any other change of pixels
  // forgets them.
  canvas::kernels::SettledDiscs settled_;
  canvas::kernels::PaintAlpha settledAlpha_;
  // The kept count of transparent pixels of the working buffer; kept only while a coverage
  // listener is subscribed, recounted once when one appears.
  std::int64_t transparent_ = 0;
  bool countKnown_ = false;
  eng::RowSpan dirty_;     // rows painted since the last UpdateTexture, not yet marked for upload
  int brushReadFor_ = -1;  // selectedBrush that customBrushBytes holds; -1 none
  bool brushWarned_ = false;
  bool fingerWarned_ = false;
};
