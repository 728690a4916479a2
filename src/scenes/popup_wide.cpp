/*
 * Hands the landscape places of a popup's frame, title and pieces to one LandscapeLayout; the
 * frame's picture is swapped separately, in a turn callback.
 */
#include "scenes/popup_wide.h"

#include "scenes/assets.h"

namespace content {

namespace {

constexpr const char* kWideArt = "ui/panels/panel_small";

}  // namespace

WidePopup::WidePopup(LandscapeLayout& layout, const Popup& popup, eng::Vec2 size)
    : layout_(layout), frame_(*popup.frame) {
  eng::UIImage& frame = *frame_.getComponent<eng::UIImage>();
  layout_.add(frame, {.size = size});
  // Copied before any turn, because the callback overwrites the frame's sprite and needs the
  // original to restore.
  const eng::Sprite portraitArt = frame.sprite;
  eng::UIImage* art = &frame;
  layout_.onTurn([art, portraitArt](bool landscape) {
    art->sprite = landscape ? Assets::get().sprite(kWideArt) : portraitArt;
  });
  if (eng::GameObject* title = frame_.findChild(popup.root->name() + "Title")) {
    // Middle of the header band, up from the frame's centre: for a height of 460, 230 - 57.5 =
    // 172.5.
    const float headerCentre = size.y / 2 - size.y * wide::kHeaderShare / 2;
    layout_.add(*title->getComponent<eng::UIElement>(),
                {.offset = {0, headerCentre},
                 .size = eng::Vec2{size.x - 2 * kPopupCloseCornerWidth, kPopupTitleHeight}});
  }
}

void WidePopup::place(eng::UIElement& piece, eng::Vec2 at, std::optional<eng::Vec2> size) {
  layout_.add(piece, {.anchor = {0.5f, 0.5f}, .offset = at, .size = size});
}

void placeSettingsRows(WidePopup& popup, const SettingsRows& rows) {
  // Starts one spacing above kBodyY, so the second of the three rows lands exactly on it.
  float y = wide::kBodyY + kSettingsRowSpacing;
  for (eng::UIButton* toggle : {rows.music, rows.sound, rows.vibration}) {
    eng::GameObject* row = toggle->gameObject().parent();
    popup.place(*row->getComponent<eng::UIElement>(), {wide::kLeftX, y});
    y -= kSettingsRowSpacing;
  }
}

}  // namespace content
