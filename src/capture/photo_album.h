#pragma once
// Where the player's photos go: the album "Saffrine" of the device gallery, one file per photo
// named "Plumvale" + number + ".png". The stored integer "LastImage" holds the number of the next
// photo (0 when absent).
//
// A save never overwrites a photo: when the stored number is already taken in the album (the
// settings were reset, or another copy of the game saved there) the next free number is used.
// Only a save that was written moves the counter on, to the number after the one used.

#include <string>
#include <string_view>

#include "platform/engine.h"

class PhotoAlbum {
 public:
  static constexpr std::string_view kAlbum = "Saffrine";
  static constexpr std::string_view kFilePrefix = "Plumvale";
  static constexpr std::string_view kFileSuffix = ".png";
  static constexpr std::string_view kCounterKey = "LastImage";

  struct Outcome {
    bool saved = false;
    std::string fileName;  // the name used, or the one that failed
    std::string reason;    // why it failed; empty when saved
  };

  // "Plumvale" + number + ".png".
  static std::string fileName(int number);

  // Saves `photo` under the first free number from the stored counter on and, when it was
  // written, stores the counter as the number after the one used. A failure is logged as an
  // error with the gallery's reason and leaves the counter as it was.
  static Outcome save(const eng::Image& photo, eng::Gallery& gallery, eng::SettingsStore& settings);
};
