#include "capture/photo_album.h"

#include "capture/capture_messages.h"

#include <climits>

std::string PhotoAlbum::fileName(int number) {
  return std::string(kFilePrefix) + std::to_string(number) + std::string(kFileSuffix);
}

PhotoAlbum::Outcome PhotoAlbum::save(const eng::Image& photo, eng::Gallery& gallery,
                                     eng::SettingsStore& settings) {
  int number = settings.getInt(kCounterKey);
  if (number < 0) {
    // A hand-edited or damaged settings file; photo names never carry a sign.
    eng::Log::warning(msg::PhotoCounterNegative, {number});
    number = 0;
  }
  while (number < INT_MAX && gallery.exists(kAlbum, fileName(number))) ++number;

  Outcome outcome;
  outcome.fileName = fileName(number);
  const eng::GalleryResult result = gallery.save(photo, kAlbum, outcome.fileName);
  if (!result.ok()) {
    outcome.reason = result.reason.empty() ? "the gallery gave no reason" : result.reason;
    eng::Log::error(msg::PhotoNotSaved, {outcome.fileName, outcome.reason});
    return outcome;
  }
  outcome.saved = true;
  // The last possible number stays the counter: the album is full, later saves fail as "exists".
  settings.setInt(kCounterKey, number < INT_MAX ? number + 1 : number);
  return outcome;
}
