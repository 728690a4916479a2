#pragma once
// The wide arrangement of a tall popup on a phone turned to landscape. The tall panels (580 and
// more units) do not fit a landscape canvas, whose safe area is 470 units tall on a 360-pixel-tall
// phone, and scaling them down would bring their buttons under 48 dp; so there each takes a wide
// panel 460 units tall (the small panel's art, with its deeper header band), its body on the left
// and its buttons in a column on the right. The portrait arrangement is the one built.
//
//   WidePopup wide(layout, popup);
//   wide.place(text, {wide::kLeftX, wide::kBodyY});

#include <optional>

#include "platform/engine.h"
#include "scenes/common_pieces.h"
#include "scenes/landscape_layout.h"

namespace content {

namespace wide {
inline constexpr eng::Vec2 kPopupSize{760, 460};
// The body: between the header band (the top 130 of the art's 520 picture pixels) and the
// card's inner bottom edge (495 of 520), its middle at kBodyY from the panel's centre.
inline constexpr float kHeaderShare = 130.0f / 520.0f;
inline constexpr float kCardBottomShare = 495.0f / 520.0f;
inline constexpr float kBodyY =
    kPopupSize.y / 2 - kPopupSize.y * (kHeaderShare + kCardBottomShare) / 2;
// The middles of the body's column on the left and of the buttons' column on the right.
inline constexpr float kLeftX = -150;
inline constexpr float kRightX = 240;
}  // namespace wide

// The settings rows' landscape places: on the left, one under the other as built.
class WidePopup;
void placeSettingsRows(WidePopup& popup, const SettingsRows& rows);

class WidePopup {
 public:
  // Registers the frame (its size and its art) and its title ("<name>Title") with `layout`.
  WidePopup(LandscapeLayout& layout, const Popup& popup, eng::Vec2 size = wide::kPopupSize);
  // The landscape place of a piece of the frame: centred at `at` from the frame's centre,
  // optionally with another size.
  void place(eng::UIElement& piece, eng::Vec2 at, std::optional<eng::Vec2> size = {});
  void place(eng::UIButton& button, eng::Vec2 at) { place(*button.element(), at); }

 private:
  LandscapeLayout& layout_;
  eng::GameObject& frame_;
};

}  // namespace content
