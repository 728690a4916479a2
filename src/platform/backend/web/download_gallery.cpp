/*
 * Offers a saved PNG to the player through the page and keeps a second copy in an IndexedDB album,
 * with an index of that album in localStorage. The class calls the EM_JS functions, which start
 * asynchronous database work; answers come back through the extern "C" functions at the end, which
 * find the gallery through the `current` pointer. The index changes at once, ahead of the
 * database, and is corrected later when a store fails or a key turns out to be gone. The put,
 * remove, load and share functions need Module.salonAlbum, so salon_js_album_install has to run
 * first; the constructor sees to that.
 */
#include "platform/backend/web/download_gallery.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/backend/web/page_bridge.h"
#include "platform/backend/web/web_messages.h"
#include "platform/core/log.h"
#include "platform/render/png_codec.h"
#include "platform/services/gallery_checks.h"
#include "platform/services/services_messages.h"

// The page's album in IndexedDB. Every call returns at once; the answers come back through the
// salon_album_* functions below, from the browser's event loop, between frames.
// clang-format off
EM_JS(int, salon_js_album_install, (), {
  if (Module.salonAlbum) return Module.salonAlbum.usable ? 1 : 0;
  var usable = typeof indexedDB !== "undefined" && !!indexedDB;
  var opened = null;
  var text = function(s) {
    // One byte more than the text, for the terminating zero. Whoever calls this must _free the
    // pointer.
    var n = lengthBytesUTF8(s) + 1;
    var p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
  };
  var reason = function(e) { return String(e && e.name ? e.name + ": " + e.message : e); };
  var db = function() {
    // The promise is kept, so the database is opened once and later requests wait on the same
    // connection.
    if (!opened) {
      opened = new Promise(function(resolve, reject) {
        var rq = indexedDB.open("nailsalon-album", 1);
        // Runs only when the browser has no database of this version yet. A change of the stores
        // needs a higher version number in open(), or existing albums keep the old layout.
        rq.onupgradeneeded = function() { rq.result.createObjectStore("photos"); };
        rq.onsuccess = function() { resolve(rq.result); };
        rq.onerror = function() { reject(rq.error); };
        rq.onblocked = function() { reject(new Error("the album database is blocked")); };
      });
    }
    return opened;
  };
  var request = function(mode, act) {
    return db().then(function(d) {
      return new Promise(function(resolve, reject) {
        var tx = d.transaction("photos", mode);
        var rq = act(tx.objectStore("photos"));
        // Waits for the transaction, not just the request: a write whose request succeeded can
        // still be aborted at commit, for example when the quota runs out.
        tx.oncomplete = function() { resolve(rq ? rq.result : undefined); };
        tx.onerror = function() { reject(tx.error); };
        tx.onabort = function() { reject(tx.error || new Error("aborted")); };
      });
    });
  };
  Module.salonAlbum = {
    usable: usable,
    put: function(key, bytes) {
      // bytes.buffer is the whole underlying buffer. It equals the PNG only because
      // salon_js_album_put passes a slice with a buffer of its own; a subarray would store the
      // entire heap.
      request("readwrite", function(s) { return s.put(bytes.buffer, key); }).catch(function(e) {
        var k = text(key), r = text(reason(e));
        _salon_album_store_failed(k, r);
        _free(k);
        _free(r);
      });
    },
    remove: function(key) {
      request("readwrite", function(s) { return s.delete(key); }).catch(function() {});
    },
    check: function() {
      // A failed check reports nothing, so the index stays as it is. Otherwise a passing read
      // error would look like an empty album and empty the list.
      request("readonly", function(s) { return s.getAllKeys(); }).then(function(keys) {
        var k = text(keys.join("\n"));
        _salon_album_present(k);
        _free(k);
      }).catch(function() {});
    },
    load: function(key, fileName, maxW, maxH, ticket) {
      // A null pixel pointer with zero sizes is what salon_album_loaded takes as a failure, so the
      // ticket still gets its answer.
      var fail = function(why) {
        var r = text(why);
        _salon_album_loaded(ticket, 0, 0, 0, r);
        _free(r);
      };
      request("readonly", function(s) { return s.get(key); }).then(function(buffer) {
        if (!buffer) { fail("no such picture"); return; }
        // The second handler of this then sees only a decoding failure. An error thrown while
        // drawing or copying pixels goes to the outer catch, with its own reason.
        return createImageBitmap(new Blob([buffer], {type: "image/png"})).then(function(bmp) {
          // Keeps the aspect ratio and, through the 1, never enlarges: 2000 × 1000 into 500 × 500
          // gives min(1, 0.25, 0.5) = 0.25, so 500 × 250. The lower limit of 1 below keeps a very
          // thin picture from rounding to a side of zero, which getImageData rejects.
          var scale = Math.min(1, maxW / bmp.width, maxH / bmp.height);
          var w = Math.max(1, Math.floor(bmp.width * scale));
          var h = Math.max(1, Math.floor(bmp.height * scale));
          var c = typeof OffscreenCanvas !== "undefined" ? new OffscreenCanvas(w, h)
                                                        : document.createElement("canvas");
          // Needed for the canvas element, which starts at the default size; the OffscreenCanvas
          // already has these.
          c.width = w;
          c.height = h;
          var g = c.getContext("2d");
          g.imageSmoothingQuality = "high";
          g.drawImage(bmp, 0, 0, w, h);
          if (bmp.close) bmp.close();
          var px = g.getImageData(0, 0, w, h).data;
          // Four bytes per pixel. HEAPU8 is read only after _malloc, because growing the memory
          // replaces that view. The block then belongs to salon_album_loaded, which frees it.
          var p = _malloc(px.length);
          HEAPU8.set(px, p);
          _salon_album_loaded(ticket, p, w, h, 0);
        }, function() { fail("a damaged PNG picture"); });
      }).catch(function(e) { fail(reason(e)); });
    },
    share: function(key, fileName) {
      request("readonly", function(s) { return s.get(key); }).then(function(buffer) {
        if (buffer) Module.salonOfferPicture(new Uint8Array(buffer), fileName);
      }).catch(function() {});
    },
    canShare: function() {
      try {
        var f = new File([new Uint8Array(1)], "photo.png", {type: "image/png"});
        return !!(navigator.canShare && navigator.share && navigator.canShare({"files": [f]}));
      } catch (e) {
        return false;
      }
    }
  };
  if (usable) Module.salonAlbum.check();
  return usable ? 1 : 0;
});

// slice copies the bytes before this returns, so the caller may free its PNG while the write is
// still pending.
EM_JS(void, salon_js_album_put, (const char* key, const unsigned char* data, int size), {
  Module.salonAlbum.put(UTF8ToString(key), HEAPU8.slice(data, data + size));
});

EM_JS(void, salon_js_album_remove, (const char* key), {
  Module.salonAlbum.remove(UTF8ToString(key));
});

// The ticket travels as a JavaScript number, which holds whole numbers exactly up to 2^53.
EM_JS(void, salon_js_album_load, (const char* key, const char* name, int w, int h, double ticket), {
  Module.salonAlbum.load(UTF8ToString(key), UTF8ToString(name), w, h, ticket);
});

EM_JS(void, salon_js_album_share, (const char* key, const char* name), {
  Module.salonAlbum.share(UTF8ToString(key), UTF8ToString(name));
});

EM_JS(int, salon_js_album_can_share, (), {
  return Module.salonAlbum && Module.salonAlbum.canShare() ? 1 : 0;
});
// clang-format on

namespace eng::web {

namespace {

// The gallery that receives the page's answers: the one constructed last, or null once it is
// destroyed, in which case answers are dropped.
DownloadGallery* current = nullptr;

// The same string is the database key, the index entry and the line in the list of offered names,
// so the three can be compared directly.
std::string entryFor(std::string_view album, std::string_view fileName) {
  return std::string(album) + "/" + std::string(fileName);
}

// Skips empty lines, so the newline that ends each saved list adds no entry: "a\n\nb\n" gives "a"
// and "b".
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    if (end > begin) lines.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return lines;
}

}  // namespace

DownloadGallery::DownloadGallery(std::string key, std::string albumKey)
    : key_(std::move(key)), albumKey_(std::move(albumKey)) {
  current = this;
  std::string text;
  if (page::storageGet(key_, text) == page::StorageStatus::Found) {
    for (std::string& line : linesOf(text)) offered_.insert(std::move(line));
  }
  text.clear();
  if (page::storageGet(albumKey_, text) == page::StorageStatus::Found) {
    bool damaged = false;
    for (const std::string& line : linesOf(text)) {
      // For "7\t1200\ta/b.png", a is 1 and b is 6. Without a first tab b is npos as well, so one
      // test on b covers both missing tabs.
      const std::size_t a = line.find('\t'),
                        b = a == std::string::npos ? a : line.find('\t', a + 1);
      char* end = nullptr;
      Stored s;
      if (b != std::string::npos) {
        s.order = std::strtoll(line.c_str(), &end, 10);
        s.bytes = std::strtoull(line.c_str() + a + 1, nullptr, 10);
        s.entry = line.substr(b + 1);
      }
      // The order's digits must run right up to the first tab: "7x" stops at the x and the line is
      // skipped, while the good lines around it are kept. b is tested first because `end` is still
      // null when a tab is missing.
      if (b == std::string::npos || end != line.c_str() + a || s.entry.empty()) {
        damaged = true;
        continue;
      }
      stored_.push_back(std::move(s));
    }
    if (damaged) Log::warning(msg::AlbumListDamaged);
    // save relies on this order: it lets photos go from the front and takes the next order number
    // from the back.
    std::sort(stored_.begin(), stored_.end(),
              [](const Stored& x, const Stored& y) { return x.order < y.order; });
  }
  // Has to be complete before the install below, which starts the check whose answer keepOnly
  // compares with this set.
  for (const Stored& s : stored_) listedAtStart_.insert(s.entry);
  if (salon_js_album_install() == 0 && !stored_.empty()) {
    Log::warning(msg::BrowserKeepsNoAlbum);
  }
}

DownloadGallery::~DownloadGallery() {
  // A gallery constructed later may have taken over, and its pointer must stay.
  if (current == this) current = nullptr;
}

// Tells whether the name was ever offered, not whether the album still holds the picture: removing
// a photo or letting it go leaves offered_ alone, so the name stays taken.
bool DownloadGallery::exists(std::string_view album, std::string_view fileName) const {
  if (!isValidGalleryName(album) || !isValidGalleryName(fileName)) return false;
  return offered_.count(entryFor(album, fileName)) != 0;
}

// The whole list is one localStorage value, so each new name rewrites all of it. When that fails,
// the name still counts in offered_.
void DownloadGallery::remember(const std::string& entry) {
  offered_.insert(entry);
  std::string text;
  for (const std::string& e : offered_) text += e + "\n";
  std::string error;
  if (!page::storageSet(key_, text, error) && !storageWarned_) {
    storageWarned_ = true;
    Log::warning(msg::SavedNamesForThisVisit, {error});
  }
}

// Has to follow each change of stored_, or a reload brings back the old list.
void DownloadGallery::writeAlbumIndex() {
  std::string text;
  for (const Stored& s : stored_) {
    text += std::to_string(s.order) + "\t" + std::to_string(s.bytes) + "\t" + s.entry + "\n";
  }
  std::string error;
  if (!page::storageSet(albumKey_, text, error) && !albumWarned_) {
    albumWarned_ = true;
    Log::warning(msg::AlbumListForThisVisit, {error});
  }
}

void DownloadGallery::forget(const std::string& entry) {
  stored_.erase(std::remove_if(stored_.begin(), stored_.end(),
                               [&entry](const Stored& s) { return s.entry == entry; }),
                stored_.end());
}

// The checks come first and change nothing. After them the picture is offered and its name
// recorded before the album is touched, so the result is a success even when no album copy is
// kept.
GalleryResult DownloadGallery::save(const Image& image, std::string_view album,
                                    std::string_view fileName) {
  if (auto refused = refuseGallerySave(image, album, fileName)) return *refused;
  const std::filesystem::path path = std::filesystem::path(album) / fileName;
  if (exists(album, fileName)) return galleryFailure(GalleryStatus::Exists, "exists", path);
  std::vector<std::uint8_t> png;
  if (!encodePng(image, png)) {
    return galleryFailure(GalleryStatus::InvalidImage, "the image could not be encoded", path);
  }
  page::offerPicture(png.data(), png.size(), fileName);
  const std::string entry = entryFor(album, fileName);
  remember(entry);

  // Reset before the album is considered, so savedNotice speaks of this save even if the copy is
  // skipped.
  droppedOnLastSave_ = false;
  // A PNG larger than the whole cap stays out of the album; making room for it would empty the
  // album and still not be enough.
  if (salon_js_album_install() != 0 && png.size() <= kAlbumCapBytes) {
    std::vector<std::uint64_t> sizes;
    // Oldest first, like stored_, so the count that comes back applies to the front of stored_.
    for (const Stored& s : stored_) sizes.push_back(s.bytes);
    // The oldest photos make room until the new one fits under the cap.
    const std::size_t go = photosToLetGo(sizes, png.size(), kAlbumCapBytes);
    for (std::size_t i = 0; i < go; ++i) {
      salon_js_album_remove(stored_[i].entry.c_str());
      Log::warning(msg::AlbumFullLetGo, {stored_[i].entry});
    }
    stored_.erase(stored_.begin(), stored_.begin() + static_cast<std::ptrdiff_t>(go));
    droppedOnLastSave_ = go > 0;
    // One above the newest photo left, so no separate counter has to be saved: after orders 3, 4
    // and 7 the new one gets 8.
    const std::int64_t order = stored_.empty() ? 1 : stored_.back().order + 1;
    // Listed before the database has confirmed anything; storeFailed takes the entry out again if
    // the write fails.
    stored_.push_back({entry, order, png.size()});
    salon_js_album_put(entry.c_str(), png.data(), static_cast<int>(png.size()));
    writeAlbumIndex();
  }
  return gallerySaved(path);
}

std::vector<GalleryPicture> DownloadGallery::list(std::string_view album) const {
  std::vector<GalleryPicture> out;
  // The slash keeps album "a" from also matching the entries of album "ab".
  const std::string prefix = std::string(album) + "/";
  for (const Stored& s : stored_) {
    if (s.entry.compare(0, prefix.size(), prefix) == 0)
      out.push_back({s.entry.substr(prefix.size()), s.order});
  }
  sortNewestFirst(out);
  return out;
}

GalleryResult DownloadGallery::remove(std::string_view album, std::string_view fileName) {
  const std::string entry = entryFor(album, fileName);
  const auto it = std::find_if(stored_.begin(), stored_.end(),
                               [&entry](const Stored& s) { return s.entry == entry; });
  if (it == stored_.end())
    return galleryFailure(GalleryStatus::WriteFailed, "no such picture", entry);
  stored_.erase(it);
  salon_js_album_remove(entry.c_str());
  writeAlbumIndex();
  Log::info(msg::GalleryRemoved, {entry});
  // Success carries the same status as a save.
  return GalleryResult{GalleryStatus::Saved, {}, entry};
}

// The answer comes through takeLoaded in either case: queued at once for an unlisted picture or a
// missing database, otherwise after the page has decoded it.
void DownloadGallery::requestPicture(std::string_view album, std::string_view fileName,
                                     int maxWidth, int maxHeight, std::uint64_t ticket) {
  const std::string entry = entryFor(album, fileName);
  const bool known = std::any_of(stored_.begin(), stored_.end(),
                                 [&entry](const Stored& s) { return s.entry == entry; });
  if (!known || salon_js_album_install() == 0) {
    LoadedPicture missing;
    missing.ticket = ticket;
    missing.fileName = std::string(fileName);
    missing.reason = "no such picture";
    loaded_.push_back(std::move(missing));
    return;
  }
  const std::string name(fileName);
  // The page sends back only the ticket, so the file name is noted here for pictureLoaded to
  // restore.
  loading_[ticket] = name;
  salon_js_album_load(entry.c_str(), name.c_str(), maxWidth, maxHeight,
                      static_cast<double>(ticket));
}

// Erasing the ticket means it is answered once; a repeated or unknown ticket is ignored.
void DownloadGallery::pictureLoaded(LoadedPicture picture) {
  const auto it = loading_.find(picture.ticket);
  if (it == loading_.end()) return;
  picture.fileName = it->second;
  loading_.erase(it);
  loaded_.push_back(std::move(picture));
}

std::vector<LoadedPicture> DownloadGallery::takeLoaded() {
  std::vector<LoadedPicture> out;
  out.swap(loaded_);
  return reportUnreadable(std::move(out));
}

bool DownloadGallery::canShare() const {
  return salon_js_album_can_share() != 0;
}

// True means the request was started. The bytes are read from the database afterwards and offered
// then.
bool DownloadGallery::share(std::string_view album, std::string_view fileName) {
  const std::string entry = entryFor(album, fileName);
  const bool known = std::any_of(stored_.begin(), stored_.end(),
                                 [&entry](const Stored& s) { return s.entry == entry; });
  if (!known) return false;
  const std::string name(fileName);
  page::installPictureOffer();  // the album's share goes out as a photo just saved does
  salon_js_album_share(entry.c_str(), name.c_str());
  return true;
}

std::string DownloadGallery::savedNotice() const {
  // The download or the share sheet is there to see; the photo let go is not.
  if (droppedOnLastSave_) return "Saved (oldest removed)";
  return canShare() ? "Saved" : "Saved to downloads";
}

// save had already listed the photo, so the list and the index take it back. The name stays in
// offered_, because the picture itself did go out to the player.
void DownloadGallery::storeFailed(const std::string& entry, const std::string& reason) {
  Log::warning(msg::AlbumCouldNotKeep, {entry, reason});
  forget(entry);
  writeAlbumIndex();
}

// An entry goes only if it was listed at the start and its key is absent now. With a and b listed
// at the start, c saved since and only a present, b goes and c stays.
void DownloadGallery::keepOnly(const std::set<std::string, std::less<>>& present) {
  const std::size_t before = stored_.size();
  stored_.erase(std::remove_if(stored_.begin(), stored_.end(),
                               [&](const Stored& s) {
                                 return listedAtStart_.count(s.entry) != 0 &&
                                        present.count(s.entry) == 0;
                               }),
                stored_.end());
  if (stored_.size() != before) {
    Log::warning(msg::AlbumLostPhotos, {before - stored_.size()});
    writeAlbumIndex();
  }
}

}  // namespace eng::web

// The page's answers (see salon_js_album_install).
extern "C" EMSCRIPTEN_KEEPALIVE void salon_album_loaded(double ticket, std::uint8_t* rgba,
                                                        int width, int height, const char* reason) {
  eng::LoadedPicture picture;
  picture.ticket = static_cast<std::uint64_t>(ticket);
  if (rgba != nullptr && width > 0 && height > 0) {
    // The canvas gives rows top first; an engine Image runs bottom first.
    picture.image.width = width;
    picture.image.height = height;
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    picture.image.rgba.resize(stride * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
      // Row y lands in row height - 1 - y: of three rows, 0 goes to 2, 1 stays and 2 goes to 0.
      std::memcpy(picture.image.rgba.data() + static_cast<std::size_t>(height - 1 - y) * stride,
                  rgba + static_cast<std::size_t>(y) * stride, stride);
    }
  } else {
    picture.reason = reason != nullptr ? reason : "unreadable";
  }
  // Releases the page's _malloc block, even when no gallery is left to take the picture; free
  // accepts the null of a failed load.
  std::free(rgba);
  if (eng::web::current != nullptr) eng::web::current->pictureLoaded(std::move(picture));
}

extern "C" EMSCRIPTEN_KEEPALIVE void salon_album_store_failed(const char* entry,
                                                              const char* reason) {
  // Both texts become std::string for the call, so the page can free its blocks as soon as this
  // returns.
  if (eng::web::current != nullptr) eng::web::current->storeFailed(entry, reason);
}

extern "C" EMSCRIPTEN_KEEPALIVE void salon_album_present(const char* keys) {
  if (eng::web::current == nullptr) return;
  std::set<std::string, std::less<>> present;
  const std::string text = keys;
  std::size_t begin = 0;
  // An empty text gives an empty set, which tells keepOnly that everything listed at the start is
  // gone.
  while (begin <= text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    if (end > begin) present.insert(text.substr(begin, end - begin));
    begin = end + 1;
  }
  eng::web::current->keepOnly(present);
}
