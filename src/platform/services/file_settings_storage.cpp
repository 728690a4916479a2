#include <system_error>

#include "platform/services/atomic_file.h"
#include "platform/services/settings_store.h"
#include "platform/services/user_dirs.h"

namespace eng {

std::filesystem::path FileSettingsStorage::defaultPath() {
  return configHome() / "nailsalon" / "settings.txt";
}

StorageReadStatus FileSettingsStorage::read(std::string& text, std::string& error) {
  switch (readWholeFile(file_, text, error)) {
    case FileReadStatus::Read:
      return StorageReadStatus::Read;
    case FileReadStatus::Missing:
      return StorageReadStatus::Missing;
    case FileReadStatus::Failed:
      break;
  }
  return StorageReadStatus::Failed;
}

bool FileSettingsStorage::write(std::string_view text, std::string& error) {
  std::error_code code;
  const std::filesystem::path folder = file_.parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, code);
  if (code) {
    error = "cannot create the folder " + folder.string() + ": " + code.message();
    return false;
  }
  const AtomicWriteResult result = writeFileAtomically(file_, text, FileReplace::Replace);
  error = result.error;
  return result.status == AtomicWriteStatus::Written;
}

bool FileSettingsStorage::keepAside(std::string& keptAt, std::string& error) {
  std::filesystem::path aside = file_;
  aside += ".corrupt";
  std::error_code code;
  std::filesystem::rename(file_, aside, code);
  if (code) {
    error = code.message();
    return false;
  }
  keptAt = aside.string();
  return true;
}

}  // namespace eng
