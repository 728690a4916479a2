/*
 * Keeps pictures as PNG files, one folder per album under a root, and reads them back without
 * holding up the frame where threads exist. Saving goes from name checks through encoding to the
 * atomic writer, which has the last word on whether a name is taken. Loading goes through the
 * Loader: requestPicture queues a request, the loader reads and decodes it, and takeLoaded
 * collects the results, which carry the request's ticket. With threads, the queues and flags are
 * shared with one worker under a single mutex.
 */
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/core/log.h"
#include "platform/render/png_codec.h"
#include "platform/services/atomic_file.h"
#include "platform/services/gallery_checks.h"
#include "platform/services/services_messages.h"

namespace eng {

namespace {

// Owns copies of all a load needs, so the worker doesn't depend on the caller's strings staying
// alive.
struct Request {
  std::filesystem::path file;
  std::string fileName;
  int maxWidth = 0, maxHeight = 0;
  std::uint64_t ticket = 0;
};

// Reads one album file within the size cap and decodes it; logs nothing (runs off the frame).
LoadedPicture loadFile(const Request& request) {
  LoadedPicture out;
  std::error_code code;
  const std::uintmax_t size = std::filesystem::file_size(request.file, code);
  if (code) {
    out.reason = "cannot be read (" + code.message() + ")";
  } else if (size > FileGallery::kMaxPictureBytes) {
    out.reason = "a file too large to show (" + std::to_string(size) + " bytes)";
  } else {
    std::ifstream in(request.file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A file that shrank since its size was taken gives a short read and fails here; one that grew
    // is read only up to the old size.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
      out.reason = "cannot be read";
    } else {
      out = decodePictureToFit(bytes, request.maxWidth, request.maxHeight);
    }
  }
  // Set last because the decode replaces the whole result. Failed loads get them too, so the
  // caller can tell which request failed.
  out.ticket = request.ticket;
  out.fileName = request.fileName;
  return out;
}

}  // namespace

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// A build without threads (the unit tests under node) reads each request when it is collected.
class FileGallery::Loader {
 public:
  void add(Request request) { pending_.push_back(std::move(request)); }
  std::vector<LoadedPicture> take() {
    std::vector<LoadedPicture> out;
    for (const Request& r : pending_) out.push_back(loadFile(r));
    pending_.clear();
    return out;
  }
  // Nothing runs in the background here, so there is nothing to wait for; the next take() reads
  // what is pending.
  void finish() {}

 private:
  std::vector<Request> pending_;
};
#else
// One worker thread reading the requests in order; the frame only hands them over and collects
// what is done.
class FileGallery::Loader {
 public:
  // Requests still queued are dropped, but a picture being read is finished first, since join
  // waits for it. The lock must be released before the join, because the worker needs it to see
  // stopping_.
  ~Loader() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
  }

  void add(Request request) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      pending_.push_back(std::move(request));
      // The thread starts with the first request, so a gallery that loads nothing has none. Its
      // run() waits for the mutex until this block ends.
      if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    }
    wake_.notify_all();
  }

  std::vector<LoadedPicture> take() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<LoadedPicture> out(std::make_move_iterator(done_.begin()),
                                   std::make_move_iterator(done_.end()));
    // Moving the pictures out leaves empty shells in done_, which must not be handed out again.
    done_.clear();
    return out;
  }

  void finish() {
    std::unique_lock<std::mutex> lock(mutex_);
    // An empty queue is not enough: the last request leaves it before it is read, and busy_ covers
    // that gap. Returns at once when nothing was requested.
    idle_.wait(lock, [this] { return pending_.empty() && !busy_; });
  }

 private:
  void run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
      // The condition is tested before sleeping, so a request added before the worker gets here is
      // not missed.
      wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
      if (stopping_) return;
      Request request = std::move(pending_.front());
      pending_.pop_front();
      busy_ = true;
      // Reading and decoding run unlocked, so add() and take() need not wait for the disk.
      lock.unlock();
      LoadedPicture picture = loadFile(request);
      lock.lock();
      // busy_ drops and the picture is stored under the same lock, so a take() after finish()
      // finds it.
      busy_ = false;
      done_.push_back(std::move(picture));
      if (pending_.empty()) idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Request> pending_;
  std::vector<LoadedPicture> done_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread worker_;
};
#endif

FileGallery::FileGallery(std::filesystem::path root)
    : root_(std::move(root)), loader_(std::make_unique<Loader>()) {}

// Defined here, where Loader is a complete type, which destroying it requires.
FileGallery::~FileGallery() = default;

GalleryResult FileGallery::save(const Image& image, std::string_view album,
                                std::string_view fileName) {
  if (auto refused = refuseGallerySave(image, album, fileName)) return *refused;
  const std::filesystem::path folder = root_ / album;
  const std::filesystem::path file = folder / fileName;
  // An early exit that spares the encoding. The name may still be taken after this check, and
  // KeepExisting catches that when the file is written.
  if (exists(album, fileName)) return galleryFailure(GalleryStatus::Exists, "exists", file);

  std::error_code code;
  std::filesystem::create_directories(folder, code);
  if (code || !std::filesystem::is_directory(folder, code)) {
    return galleryFailure(GalleryStatus::WriteFailed,
                          "cannot create the album folder " + folder.string() + ": " +
                              (code ? code.message() : "not a folder"),
                          file);
  }
  // insert reports true only the first time an album is added, which limits the sweep to one per
  // album for this gallery object.
  if (sweptAlbums_.insert(std::string(album)).second) {
    // Once per album and run: what earlier runs killed mid-save left behind.
    if (const int removed = removeStaleTemporaries(folder); removed > 0)
      Log::info(msg::GalleryLeftoversRemoved, {removed, folder.string()});
  }
  std::vector<std::uint8_t> png;
  if (!encodePng(image, png)) {
    return galleryFailure(GalleryStatus::InvalidImage, "the image could not be encoded", file);
  }
  const AtomicWriteResult written = writeFileAtomically(
      file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
      FileReplace::KeepExisting);
  switch (written.status) {
    case AtomicWriteStatus::Written:
      return gallerySaved(file);
    case AtomicWriteStatus::Exists:
      return galleryFailure(GalleryStatus::Exists, "exists", file);
    case AtomicWriteStatus::Failed:
      break;
  }
  return galleryFailure(GalleryStatus::WriteFailed, written.error, file);
}

bool FileGallery::exists(std::string_view album, std::string_view fileName) const {
  if (!isValidGalleryName(album) || !isValidGalleryName(fileName)) return false;
  std::error_code code;
  // Any entry takes the name, a dangling link included; an error (no access) answers "no".
  const std::filesystem::file_type type =
      std::filesystem::symlink_status(root_ / album / fileName, code).type();
  return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none;
}

}  // namespace eng

namespace eng {

std::vector<GalleryPicture> FileGallery::list(std::string_view album) const {
  std::vector<GalleryPicture> pictures;
  if (!isValidGalleryName(album)) return pictures;
  std::error_code code;
  std::filesystem::directory_iterator it(root_ / album, code), end;
  // An error ends the loop, but the pictures found so far are still returned, after a warning. An
  // album whose folder doesn't exist yet takes the same path and gives an empty list.
  for (; !code && it != end; it.increment(code)) {
    const std::string name = it->path().filename().string();
    // Hidden files are the atomic writes' temporaries (and the system's own).
    if (name.empty() || name[0] == '.') continue;
    std::error_code entryCode;
    if (!it->is_regular_file(entryCode)) continue;
    const auto changed = it->last_write_time(entryCode);
    GalleryPicture picture;
    picture.fileName = name;
    if (!entryCode) {
      // Counted from the file clock's own epoch, which need not be the Unix one, so the value
      // suits comparing pictures rather than showing a date.
      picture.savedAt =
          std::chrono::duration_cast<std::chrono::nanoseconds>(changed.time_since_epoch()).count();
    }
    pictures.push_back(std::move(picture));
  }
  if (code) Log::warning(msg::AlbumUnreadable, {(root_ / album).string(), code.message()});
  sortNewestFirst(pictures);
  return pictures;
}

GalleryResult FileGallery::remove(std::string_view album, std::string_view fileName) {
  const std::filesystem::path file = root_ / album / fileName;
  if (!isValidGalleryName(album) || !isValidGalleryName(fileName)) {
    return galleryFailure(GalleryStatus::InvalidName, "invalid album or file name",
                          std::string(album) + "/" + std::string(fileName));
  }
  std::error_code code;
  // Only a file goes: never a folder, never what a link points to.
  if (std::filesystem::symlink_status(file, code).type() != std::filesystem::file_type::regular) {
    return galleryFailure(GalleryStatus::WriteFailed, "no such picture", file);
  }
  // remove returns false without an error when the file vanished after the check above, hence
  // "gone".
  if (!std::filesystem::remove(file, code) || code) {
    return galleryFailure(GalleryStatus::WriteFailed,
                          "cannot be removed: " + (code ? code.message() : "gone"), file);
  }
  Log::info(msg::GalleryRemoved, {file.string()});
  return GalleryResult{GalleryStatus::Saved, {}, file};
}

void FileGallery::requestPicture(std::string_view album, std::string_view fileName, int maxWidth,
                                 int maxHeight, std::uint64_t ticket) {
  Request request{root_ / album / fileName, std::string(fileName), maxWidth, maxHeight, ticket};
  // An invalid name is still queued, with an empty path whose size can't be read, so its ticket
  // comes back with a reason instead of never being answered.
  if (!isValidGalleryName(album) || !isValidGalleryName(fileName)) request.file.clear();
  loader_->add(std::move(request));
}

std::vector<LoadedPicture> FileGallery::takeLoaded() {
  return reportUnreadable(loader_->take());
}

void FileGallery::finishLoads() {
  // With the worker thread this blocks until every queued request is read; the results stay with
  // the loader until takeLoaded.
  loader_->finish();
}

}  // namespace eng
