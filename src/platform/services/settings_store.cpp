#include "platform/services/settings_store.h"

#include "platform/core/log.h"

namespace eng {

SettingsStore::SettingsStore(std::unique_ptr<SettingsStorage> storage)
    : storage_(storage ? std::move(storage) : std::make_unique<MemorySettingsStorage>()) {
  load();
}

void SettingsStore::load() {
  std::string text;
  std::string error;
  std::string problem;
  switch (storage_->read(text, error)) {
    case StorageReadStatus::Missing:
      return;
    case StorageReadStatus::Failed:
      problem = "could not be read (" + error + ")";
      break;
    case StorageReadStatus::Read:
      if (parseSettings(text, values_, error)) return;
      problem = "are corrupt (" + error + ")";
      break;
  }
  std::string keptAt;
  if (storage_->keepAside(keptAt, error)) {
    Log::error("Settings in " + storage_->describe() + " " + problem + "; kept aside as " + keptAt +
               ", using defaults");
  } else {
    Log::error("Settings in " + storage_->describe() + " " + problem +
               "; could not be kept aside (" + error + "), using defaults");
  }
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

void SettingsStore::set(std::string_view key, SettingsValue value) {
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
  values_.erase(it);
  save();
}

void SettingsStore::deleteAll() {
  if (values_.empty()) return;
  values_.clear();
  save();
}

void SettingsStore::save() {
  std::string error;
  if (!storage_->write(formatSettings(values_), error)) {
    Log::error("Settings could not be saved to " + storage_->describe() + ": " + error);
  }
}

}  // namespace eng
