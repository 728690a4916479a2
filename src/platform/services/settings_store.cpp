/*
 * Serves settings from a map in memory and writes the whole map out after each change. The
 * constructor fills the map through read(), the getters look only at the map, and the setters and
 * deletions change it and then call save(). When the first read fails, readPending_ makes the
 * first save() read the storage once more and merge what it finds before overwriting it.
 */
#include "platform/services/settings_store.h"

#include "platform/core/log.h"
#include "platform/services/services_messages.h"

namespace eng {

SettingsStore::SettingsStore(std::unique_ptr<SettingsStorage> storage, std::string gameName)
    : storage_(storage ? std::move(storage) : std::make_unique<MemorySettingsStorage>()),
      gameName_(std::move(gameName)) {
  // Missing and corrupt texts count as read, so only a Failed status leaves a second read due.
  readPending_ = !read(values_);
}

bool SettingsStore::read(SettingsMap& into) {
  std::string text;
  std::string error;
  std::string problem;
  switch (storage_->read(text, error)) {
    case StorageReadStatus::Missing:
      return true;
    case StorageReadStatus::Failed:
      // Not corrupt: it may read fine later (permissions mended, a read interrupted), so it is
      // left where it is.
      Log::error(msg::SettingsUnreadable, {storage_->describe(), error});
      return false;
    case StorageReadStatus::Corrupt:
      // Copied because keepAside() below reuses `error` for its own failure, and the log line
      // needs both reasons.
      problem = error;
      break;
    case StorageReadStatus::Read:
      // On failure parseSettings leaves `into` empty, so no half-read entries remain in the store.
      if (parseSettings(text, gameName_, into, error)) return true;
      problem = error;
      break;
  }
  std::string keptAt;
  if (storage_->keepAside(keptAt, error)) {
    Log::error(msg::SettingsCorruptKeptAside, {storage_->describe(), problem, keptAt});
  } else {
    Log::error(msg::SettingsCorruptNotKeptAside, {storage_->describe(), problem, error});
  }
  return true;  // nothing is left to read again
}

bool SettingsStore::has(std::string_view key) const {
  return values_.find(key) != values_.end();
}

std::string SettingsStore::getString(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return {};
  const auto* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string();
}

int SettingsStore::getInt(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return 0;
  const auto* value = std::get_if<int>(&it->second);
  return value ? *value : 0;
}

float SettingsStore::getFloat(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return 0.0f;
  // get_if gives null for another type and nothing is converted: after setInt("n", 3),
  // getFloat("n") is 0.0f.
  const auto* value = std::get_if<float>(&it->second);
  return value ? *value : 0.0f;
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
  set(key, std::string(value));
}
void SettingsStore::setInt(std::string_view key, int value) {
  set(key, value);
}
void SettingsStore::setFloat(std::string_view key, float value) {
  set(key, value);
}

void SettingsStore::changed(std::string_view key) {
  if (readPending_) changedKeys_.emplace(key);
}

void SettingsStore::set(std::string_view key, SettingsValue value) {
  // Must come before save(), which uses up and clears the changed keys.
  changed(key);
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
  save();
}

void SettingsStore::deleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  changed(key);
  values_.erase(it);
  save();
}

void SettingsStore::deleteAll() {
  if (values_.empty()) return;
  clearedAll_ = readPending_;
  values_.clear();
  save();
}

void SettingsStore::save() {
  if (readPending_) {
    // Once more before the first write replaces it; whatever the outcome, the write goes ahead.
    readPending_ = false;
    SettingsMap stored;
    if (read(stored) && !clearedAll_) {
      for (auto& [key, value] : stored) {
        // Values set meanwhile win: with a=1 and b=2 stored and a just set to 5, a stays 5 and b=2
        // is added.
        if (changedKeys_.count(key) == 0) values_.emplace(key, std::move(value));
      }
    }
    changedKeys_.clear();
  }
  std::string error;
  // The full map is written each time, so a later successful save also carries the values of one
  // that failed.
  if (!storage_->write(formatSettings(values_, gameName_), error)) {
    Log::error(msg::SettingsNotSaved, {storage_->describe(), error});
  }
}

}  // namespace eng
