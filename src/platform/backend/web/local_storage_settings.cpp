/*
 * Keeps the settings text under one localStorage key and turns the page bridge's answers into the
 * statuses and error texts of SettingsStorage.
 */
#include "platform/backend/web/local_storage_settings.h"

#include "platform/backend/web/page_bridge.h"

namespace eng::web {

StorageReadStatus LocalStorageSettings::read(std::string& text, std::string& error) {
  std::string value;
  switch (page::storageGet(key_, value)) {
    case page::StorageStatus::Found:
      text = std::move(value);
      return StorageReadStatus::Read;
    case page::StorageStatus::Missing:
      return StorageReadStatus::Missing;
    case page::StorageStatus::Failed:
      break;
  }
  // After a failed read `value` holds the reason, not a stored text, so `text` is left untouched.
  error = "localStorage cannot be read: " + value;
  return StorageReadStatus::Failed;
}

bool LocalStorageSettings::write(std::string_view text, std::string& error) {
  std::string reason;
  if (page::storageSet(key_, text, reason)) return true;
  error = "localStorage cannot be written: " + reason;
  return false;
}

bool LocalStorageSettings::keepAside(std::string& keptAt, std::string& error) {
  const std::string aside = key_ + ".corrupt";
  std::string value, reason;
  const page::StorageStatus status = page::storageGet(key_, value);
  if (status == page::StorageStatus::Failed) {
    error = "localStorage cannot be read: " + value;
    return false;
  }
  // The copy is made before the original is removed, so a failed copy leaves the settings under
  // their own key. With nothing stored there is nothing to copy, and that is not an error.
  if (status == page::StorageStatus::Found && !page::storageSet(aside, value, reason)) {
    error = "localStorage cannot be written: " + reason;
    return false;
  }
  if (!page::storageRemove(key_, reason)) {
    error = "localStorage cannot be written: " + reason;
    return false;
  }
  keptAt = "localStorage[" + aside + "]";
  return true;
}

}  // namespace eng::web
