#pragma once
// "My photos" in a scene: the album popup (see capture/album_controller.h) on the scene's popup
// canvas and the round button that opens it. One call per scene:
//
//   addAlbum(kit, popups, *basics.canvas, {1, 1}, {-(safe::kSide + 50), -(safe::kTop + 50)});
//
// Objects: "AlbumButton"; the popup "AlbumPopup" with "AlbumClose", the cells "AlbumCell0" ..
// "AlbumCell11" (three across, four down, newest first), "AlbumPrevious", "AlbumNext",
// "AlbumPage", "AlbumEmpty"; the large photo "AlbumViewer" with "AlbumPhoto", "AlbumBack",
// "AlbumShare", "AlbumDelete"; the confirmation "AlbumConfirm" with "AlbumDeleteYes" and
// "AlbumDeleteNo".

#include "platform/engine.h"

class AlbumController;

namespace content {

class SceneKit;

struct Album {
  eng::UIButton* button = nullptr;  // "AlbumButton"
  AlbumController* controller = nullptr;
};

// The popup on `popups` (hidden) and its open button on `buttonParent` at `anchor` + `offset`.
Album addAlbum(SceneKit& kit, eng::GameObject& popups, eng::GameObject& buttonParent,
               eng::Vec2 anchor, eng::Vec2 offset);

}  // namespace content
