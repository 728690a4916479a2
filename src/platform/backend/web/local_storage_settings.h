#pragma once
// The settings text kept in the browser's localStorage under one key. localStorage replaces a
// value in one step, so a write leaves the old text or the new one, never a mix; a full or
// disabled storage makes the write fail with the browser's reason. A text that cannot be used is
// kept aside under "<key>.corrupt" (replacing an older one).

#include <string>

#include "platform/services/settings_store.h"

namespace eng::web {

inline constexpr const char* kSettingsKey = "nailsalon.settings";

class LocalStorageSettings final : public SettingsStorage {
 public:
  explicit LocalStorageSettings(std::string key = kSettingsKey) : key_(std::move(key)) {}

  StorageReadStatus read(std::string& text, std::string& error) override;
  bool write(std::string_view text, std::string& error) override;
  bool keepAside(std::string& keptAt, std::string& error) override;
  std::string describe() const override { return "localStorage[" + key_ + "]"; }

 private:
  std::string key_;
};

}  // namespace eng::web
