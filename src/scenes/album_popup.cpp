#include "scenes/album_popup.h"

#include <string>

#include "capture/album_controller.h"
#include "scenes/assets.h"
#include "scenes/common_pieces.h"
#include "scenes/popup_layout.h"
#include "scenes/popup_wide.h"
#include "scenes/scene_kit.h"

namespace content {

namespace {

constexpr eng::Vec2 kPanelSize{500, 760};
constexpr int kColumns = 3, kRows = 4;
constexpr eng::Vec2 kCellSize{140, 90};
constexpr float kCellGap = 14;
constexpr float kGridCentreY = 49;
constexpr float kPageRowY = -232;
constexpr eng::Vec2 kButtonSize{90, 94};

// On a phone turned to landscape the portrait panel (760 tall) does not fit the window's height,
// so the album takes a wide arrangement (see popup_wide.h), 820 x 460: the twelve cells four
// across and three down with the pager in a column at their right, and the large photo with its
// buttons in a column at its right.
namespace across {
constexpr eng::Vec2 kPanelSize{820, 460};
constexpr int kColumns = 4;
constexpr float kGridCentreX = -80;
constexpr float kPagerX = 321;
constexpr float kPagerStep = 95;
constexpr eng::Vec2 kPageTextSize{120, 50};
// The viewer fills the card's body; its buttons are a little smaller than in portrait (still
// over 48 dp) so that the three fit one over the other.
constexpr eng::Vec2 kViewerSize{780, 300};
constexpr eng::Vec2 kViewerButtonSize{80, 83};
constexpr eng::Vec2 kPhotoAt{-120, 0};
constexpr float kViewerButtonsX = 250;
constexpr float kViewerButtonStep = 97;
}  // namespace across

eng::GameObject& cue(SceneKit& kit, eng::GameObject& parent, eng::Vec2 size) {
  eng::UIImage& image =
      kit.image(parent, parent.name() + "Loading", {.art = "photo/loading", .size = size});
  image.raycastTarget = false;
  return image.gameObject();
}

void buildGrid(SceneKit& kit, eng::GameObject& frame, AlbumController& album, WidePopup& layout) {
  const float stepX = kCellSize.x + kCellGap, stepY = kCellSize.y + kCellGap;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const int index = row * kColumns + column;
      const eng::Vec2 at{(column - (kColumns - 1) / 2.0f) * stepX,
                         kGridCentreY + ((kRows - 1) / 2.0f - row) * stepY};
      AlbumController* controller = &album;
      eng::UIButton& cell =
          kit.button(frame, "AlbumCell" + std::to_string(index),
                     {.offset = at, .size = kCellSize, .onClick = [controller, index] {
                        controller->showPhoto(index);
                      }});
      cell.gameObject().getComponent<eng::UIImage>()->preserveAspect = true;
      const int wideRow = index / across::kColumns, wideColumn = index % across::kColumns;
      const int wideRows = kColumns * kRows / across::kColumns;
      layout.place(*cell.element(),
                   {across::kGridCentreX + (wideColumn - (across::kColumns - 1) / 2.0f) * stepX,
                    wide::kBodyY + ((wideRows - 1) / 2.0f - wideRow) * stepY});
      album.cells.push_back({&cell, &cue(kit, cell.gameObject(), {40, 40})});
    }
  }
  AlbumController* a = &album;
  album.previousButton = &kit.button(frame, "AlbumPrevious",
                                     {.art = "ui/buttons/arrow_left",
                                      .offset = {-150, kPageRowY},
                                      .size = {kMinTouch, kMinTouch},
                                      .onClick = [a] { a->previousPage(); }});
  album.nextButton = &kit.button(frame, "AlbumNext",
                                 {.art = "ui/buttons/arrow_right",
                                  .offset = {150, kPageRowY},
                                  .size = {kMinTouch, kMinTouch},
                                  .onClick = [a] { a->nextPage(); }});
  album.pageText = &kit.text(frame, "AlbumPage",
                             {.text = "1 / 1",
                              .offset = {0, kPageRowY},
                              .size = {160, 50},
                              .fontSize = 28,
                              .color = theme::kInk});
  // The pager stands in a column right of the cells: back a page above, on a page below.
  layout.place(*album.previousButton->element(),
               {across::kPagerX, wide::kBodyY + across::kPagerStep});
  layout.place(*album.pageText, {across::kPagerX, wide::kBodyY}, across::kPageTextSize);
  layout.place(*album.nextButton->element(), {across::kPagerX, wide::kBodyY - across::kPagerStep});
  album.emptyText = &kit.text(frame, "AlbumEmpty",
                              {.text = "No photos yet.\nTake a photo of your nails!",
                               .offset = {0, kGridCentreY},
                               .size = {420, 140},
                               .fontSize = 28,
                               .color = theme::kInk})
                         .gameObject();
  layout.place(*album.emptyText->getComponent<eng::UIText>(), {0, wide::kBodyY});
}

void buildViewer(SceneKit& kit, eng::GameObject& frame, AlbumController& album, WidePopup& layout) {
  eng::UIImage& viewer =
      kit.panel(frame, "AlbumViewer",
                {.color = {1.0f, 0.95f, 0.97f, 1}, .offset = {0, -50}, .size = {470, 620}});
  album.viewer = &viewer.gameObject();
  layout.place(viewer, {0, wide::kBodyY}, across::kViewerSize);
  album.viewerImage =
      &kit.image(viewer.gameObject(), "AlbumPhoto", {.offset = {0, 150}, .size = {450, 290}});
  album.viewerImage->preserveAspect = true;
  layout.place(*album.viewerImage, across::kPhotoAt);
  album.viewerImage->raycastTarget = false;
  album.viewerLoading = &cue(kit, album.viewerImage->gameObject(), {64, 64});
  AlbumController* a = &album;
  eng::UIButton& back = kit.button(
      viewer.gameObject(), "AlbumBack",
      {.art = "ui/buttons/back", .offset = {-150, -70}, .size = kButtonSize, .onClick = [a] {
         a->closePhoto();
       }});
  album.shareButton = &kit.button(
      viewer.gameObject(), "AlbumShare",
      {.art = "photo/share_button", .offset = {0, -70}, .size = kButtonSize, .onClick = [a] {
         a->sharePhoto();
       }});
  eng::UIButton& remove = kit.button(
      viewer.gameObject(), "AlbumDelete",
      {.art = "photo/delete_button", .offset = {150, -70}, .size = kButtonSize, .onClick = [a] {
         a->askDelete();
       }});
  // The photo's buttons in a column at its right: back on top, delete (which asks first) at the
  // bottom.
  layout.place(*back.element(), {across::kViewerButtonsX, across::kViewerButtonStep},
               across::kViewerButtonSize);
  layout.place(*album.shareButton->element(), {across::kViewerButtonsX, 0},
               across::kViewerButtonSize);
  layout.place(*remove.element(), {across::kViewerButtonsX, -across::kViewerButtonStep},
               across::kViewerButtonSize);

  // The confirmation lies over the viewer's buttons, so nothing else can be pressed meanwhile.
  eng::UIImage& confirm =
      kit.panel(viewer.gameObject(), "AlbumConfirm",
                {.color = {0.99f, 0.86f, 0.92f, 1}, .offset = {0, -120}, .size = {470, 400}});
  album.confirm = &confirm.gameObject();
  // In the wide viewer the buttons stand in a column, so the confirmation covers the whole
  // viewer.
  layout.place(confirm, {0, 0}, across::kViewerSize);
  kit.text(confirm.gameObject(), "AlbumConfirmText",
           {.text = "Delete this photo?",
            .offset = {0, 80},
            .size = {420, 60},
            .fontSize = 32,
            .color = theme::kInk})
      .bold = true;
  kit.button(
      confirm.gameObject(), "AlbumDeleteYes",
      {.art = "ui/buttons/exit_yes", .offset = {-95, -40}, .size = kWideButtonSize, .onClick = [a] {
         a->confirmDelete();
       }});
  kit.button(
      confirm.gameObject(), "AlbumDeleteNo",
      {.art = "ui/buttons/exit_no", .offset = {95, -40}, .size = kWideButtonSize, .onClick = [a] {
         a->cancelDelete();
       }});
}

}  // namespace

Album addAlbum(SceneKit& kit, eng::GameObject& popups, eng::GameObject& buttonParent,
               eng::Vec2 anchor, eng::Vec2 offset) {
  Album parts;
  Popup popup = addPopup(kit.engine(), popups, "AlbumPopup", "ui/panels/panel_large", kPanelSize,
                         "My photos");
  // On an object of its own: the popup it shows and hides is inactive most of the time.
  AlbumController& album = kit.engine().createObject("Album").addComponent<AlbumController>();
  parts.controller = &album;
  album.Popup = popup.root;
  album.placeholder = Assets::get().sprite("photo/placeholder");
  AlbumController* a = &album;
  // In the header's corner, inside the play area's safe sides at every window shape.
  kit.button(*popup.frame, "AlbumClose",
             {.art = "ui/buttons/close",
              .anchor = {1, 1},
              .offset = {-42, -40},
              .size = {72, 75},
              .onClick = [a] { a->close(); }});
  WidePopup layout(popupLayout(kit.engine(), popups), popup, across::kPanelSize);
  buildGrid(kit, *popup.frame, album, layout);
  buildViewer(kit, *popup.frame, album, layout);

  parts.button = &kit.button(buttonParent, "AlbumButton",
                             {.art = "photo/album_button",
                              .anchor = anchor,
                              .offset = offset,
                              .size = kButtonSize,
                              .onClick = [a] { a->open(); }});
  return parts;
}

}  // namespace content
