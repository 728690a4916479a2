/*
 * Holds the settings text in memory, where no value reads as Missing, and can be set to fail reads
 * or writes.
 */
#include "platform/services/settings_store.h"

namespace eng {

StorageReadStatus MemorySettingsStorage::read(std::string& text, std::string& error) {
  if (readFails_) {
    error = "reading is set to fail";
    return StorageReadStatus::Failed;
  }
  if (!text_) return StorageReadStatus::Missing;
  text = *text_;
  return StorageReadStatus::Read;
}

bool MemorySettingsStorage::write(std::string_view text, std::string& error) {
  if (writeFails_) {
    error = "writing is set to fail";
    return false;
  }
  text_ = std::string(text);
  return true;
}

bool MemorySettingsStorage::keepAside(std::string& keptAt, std::string& /*error*/) {
  // With nothing stored an empty string is added, so every call leaves one entry.
  keptAside_.push_back(text_.value_or(std::string()));
  // Reads report Missing from here until the next write.
  text_.reset();
  keptAt = "memory (kept aside)";
  return true;
}

}  // namespace eng
