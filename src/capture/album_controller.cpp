/*
 * Pages through the gallery's album, loads its pictures by ticket and shows, shares or deletes one
 * of them. Opening freezes the game and reads the list; filling a cell either takes a cached
 * thumbnail or files a request. Each frame while the popup is open collects the finished pictures
 * and passes them to the matching cell or the viewer. The name of the shown photo ties viewing,
 * sharing and deleting together: while it is empty, a share or a delete does nothing.
 */
#include "capture/album_controller.h"

#include <algorithm>
#include <utility>

#include "capture/capture_messages.h"
#include "shell/game_state.h"

namespace {

constexpr float kCueTurnDegreesPerSecond = 180;

void show(eng::GameObject* object, bool visible) {
  if (object != nullptr) object->setActive(visible);
}

}  // namespace

AlbumController::AlbumController() {
  bindOperation("open", [this] { open(); });
  bindOperation("close", [this] { close(); });
  bindOperation("previousPage", [this] { previousPage(); });
  bindOperation("nextPage", [this] { nextPage(); });
  bindOperation("closePhoto", [this] { closePhoto(); });
  bindOperation("sharePhoto", [this] { sharePhoto(); });
  bindOperation("askDelete", [this] { askDelete(); });
  bindOperation("confirmDelete", [this] { confirmDelete(); });
  bindOperation("cancelDelete", [this] { cancelDelete(); });
}

void AlbumController::onCreate() {
  if (Popup == nullptr || cells.empty() || viewer == nullptr || viewerImage == nullptr ||
      confirm == nullptr) {
    eng::Log::warning(msg::AlbumPopupNotAssigned, name());
  }
  show(Popup, false);
  show(viewer, false);
  show(confirm, false);
}

eng::Gallery& AlbumController::gallery() const {
  return *engine().services().gallery;
}

int AlbumController::pageCount() const {
  if (cells.empty()) return 1;
  const int perPage = static_cast<int>(cells.size());
  // Rounds up, and an empty album still counts as one page. With 6 cells, 7 photos give (7 + 5) /
  // 6 = 2 pages, 6 photos give 11 / 6 = 1, and none gives 0, raised to 1.
  return std::max(1, (static_cast<int>(photos_.size()) + perPage - 1) / perPage);
}

void AlbumController::open() {
  // The open_ test protects the saved state: a second open would record the pause and the zero
  // time scale as what close has to restore.
  if (Popup == nullptr || cells.empty() || viewer == nullptr || viewerImage == nullptr ||
      confirm == nullptr || open_)
    return;
  open_ = true;
  // The album covers play, as every popup does.
  wasPaused_ = game_state::Gameplay_Pause;
  timeScaleBefore_ = engine().timeScale();
  game_state::Gameplay_Pause = true;
  engine().setTimeScale(0);
  page_ = 0;
  shown_.clear();
  show(Popup, true);
  show(viewer, false);
  show(confirm, false);
  refresh();
}

void AlbumController::close() {
  if (!open_) return;
  open_ = false;
  show(Popup, false);
  shown_.clear();
  // The pictures are read again next time: the album may change while it is closed.
  thumbnails_.clear();
  // Forgetting the tickets makes receive drop pictures that arrive late. Ticket numbers keep
  // counting up across openings, so an old answer is not taken for a new request.
  pending_.clear();
  game_state::Gameplay_Pause = wasPaused_;
  engine().setTimeScale(timeScaleBefore_);
}

void AlbumController::refresh() {
  photos_ = gallery().list(album);
  // Deleting can remove the last page. With 6 cells and 7 photos, deleting the seventh while on
  // page 1 leaves one page, so page_ falls back to 0.
  page_ = std::min(page_, pageCount() - 1);
  showPage();
}

void AlbumController::showPage() {
  show(emptyText, photos_.empty());
  if (pageText != nullptr) {
    pageText->text = std::to_string(page_ + 1) + " / " + std::to_string(pageCount());
    pageText->gameObject().setActive(pageCount() > 1);
  }
  if (previousButton != nullptr) previousButton->gameObject().setActive(page_ > 0);
  if (nextButton != nullptr) nextButton->gameObject().setActive(page_ + 1 < pageCount());
  for (std::size_t k = 0; k < cells.size(); ++k) fillCell(k);
}

void AlbumController::fillCell(std::size_t cell) {
  const Cell& c = cells[cell];
  // Position in the whole album: with 6 cells, cell 2 of page 1 is photo 8, counted from 0.
  const std::size_t index = static_cast<std::size_t>(page_) * cells.size() + cell;
  const bool used = index < photos_.size();
  if (c.button != nullptr) c.button->gameObject().setActive(used);
  if (!used || c.button == nullptr) return;
  const std::string& file = photos_[index].fileName;
  eng::UIImage* image = c.button->gameObject().getComponent<eng::UIImage>();
  const auto known = thumbnails_.find(file);
  const bool loaded = known != thumbnails_.end();
  if (image != nullptr) {
    image->sprite = loaded ? known->second : eng::Sprite{};
    // A cell still loading is a soft blank card under its cue.
    image->color = loaded ? eng::Color{1, 1, 1, 1} : eng::Color{1, 1, 1, 0.6f};
  }
  show(c.loading, !loaded);
  // Refilling a cell that is still loading is harmless, since request ignores a picture already
  // asked for.
  if (!loaded) request(file, Target::Thumbnail);
}

void AlbumController::request(const std::string& fileName, Target target) {
  for (const auto& [ticket, p] : pending_) {
    // The target is compared too, because the same photo can be loading as a thumbnail and at full
    // size at once.
    if (p.fileName == fileName && p.target == target) return;  // already on its way
  }
  const std::uint64_t ticket = nextTicket_++;
  pending_[ticket] = Pending{fileName, target};
  if (target == Target::Thumbnail) {
    gallery().requestPicture(album, fileName, kThumbnailWidth, kThumbnailHeight, ticket);
  } else {
    gallery().requestPicture(album, fileName, kPhotoWidth, kPhotoHeight, ticket);
  }
}

void AlbumController::onFrame() {
  if (!open_) return;
  // Still covering play: a popup opened and closed over the album (the back key's exit popup)
  // clears the pause on its way out.
  game_state::Gameplay_Pause = true;
  engine().setTimeScale(0);
  // Pictures are collected only while the album is open; what finishes after closing waits for the
  // next opening and is then discarded by its unknown ticket.
  for (eng::LoadedPicture& picture : gallery().takeLoaded()) receive(std::move(picture));
  // The loading cues turn in unscaled time: game time stands still under the popup.
  const float angle = engine().unscaledTime() * -kCueTurnDegreesPerSecond;
  for (const Cell& c : cells) {
    if (c.loading != nullptr && c.loading->activeInHierarchy())
      c.loading->transform().setLocalEulerAngles({0, 0, angle});
  }
  if (viewerLoading != nullptr && viewerLoading->activeInHierarchy())
    viewerLoading->transform().setLocalEulerAngles({0, 0, angle});
}

void AlbumController::receive(eng::LoadedPicture picture) {
  const auto it = pending_.find(picture.ticket);
  if (it == pending_.end()) return;  // asked for before the album was last closed
  // Copied because erasing the entry invalidates the iterator.
  const Pending asked = it->second;
  pending_.erase(it);
  eng::Sprite sprite = placeholder;
  if (picture.ok()) {
    sprite = eng::Sprite::whole(eng::Texture::fromImage(std::move(picture.image), asked.fileName));
  }
  if (asked.target == Target::Thumbnail) {
    // Stored before the cell is refilled, so that fillCell finds it and does not ask again. An
    // unreadable file stores the placeholder, which stops it being requested on every visit to its
    // page.
    thumbnails_[asked.fileName] = sprite;
    for (std::size_t k = 0; k < cells.size(); ++k) {
      const std::size_t index = static_cast<std::size_t>(page_) * cells.size() + k;
      // If the player has turned the page meanwhile, no cell matches and the thumbnail simply
      // waits in the map.
      if (index < photos_.size() && photos_[index].fileName == asked.fileName) fillCell(k);
    }
  } else if (asked.fileName == shown_ && viewerImage != nullptr) {
    // Reached only while this photo is still the one on show. A large picture for another photo,
    // or for a closed viewer, is dropped and not cached.
    viewerImage->sprite = sprite;
    viewerImage->color = {1, 1, 1, 1};
    show(viewerLoading, false);
  }
}

void AlbumController::previousPage() {
  if (!open_ || page_ == 0) return;
  --page_;
  showPage();
}

void AlbumController::nextPage() {
  if (!open_ || page_ + 1 >= pageCount()) return;
  ++page_;
  showPage();
}

void AlbumController::showPhoto(int cell) {
  if (!open_ || cell < 0 || static_cast<std::size_t>(cell) >= cells.size()) return;
  const std::size_t index =
      static_cast<std::size_t>(page_) * cells.size() + static_cast<std::size_t>(cell);
  if (index >= photos_.size()) return;
  shown_ = photos_[index].fileName;
  show(viewer, true);
  // A confirmation left open for an earlier photo must not apply to this one.
  show(confirm, false);
  // The thumbnail stands in until the photo itself arrives.
  const auto known = thumbnails_.find(shown_);
  viewerImage->sprite = known != thumbnails_.end() ? known->second : eng::Sprite{};
  viewerImage->color = {1, 1, 1, known != thumbnails_.end() ? 1.0f : 0.6f};
  show(viewerLoading, true);
  if (shareButton != nullptr) shareButton->gameObject().setActive(gallery().canShare());
  // Large pictures are not kept, so each showing asks again unless the same request is still
  // pending.
  request(shown_, Target::Large);
}

void AlbumController::closePhoto() {
  shown_.clear();
  show(confirm, false);
  show(viewer, false);
  if (viewerImage != nullptr) viewerImage->sprite = eng::Sprite{};
}

void AlbumController::sharePhoto() {
  if (shown_.empty()) return;
  if (!gallery().share(album, shown_)) eng::Log::warning(msg::PhotoNotShared, name());
}

void AlbumController::askDelete() {
  if (!shown_.empty()) show(confirm, true);
}

void AlbumController::confirmDelete() {
  // Requires the confirmation to be up, so a delete has to pass through askDelete first.
  if (shown_.empty() || confirm == nullptr || !confirm->activeSelf()) return;
  // Exactly the photo shown goes, by its own name, and nothing else.
  const std::string file = shown_;
  gallery().remove(album, file);
  thumbnails_.erase(file);
  closePhoto();
  // The list is read again from the gallery instead of being edited here, so the page shows what
  // the album really holds after the removal.
  refresh();
}

void AlbumController::cancelDelete() {
  show(confirm, false);
}
