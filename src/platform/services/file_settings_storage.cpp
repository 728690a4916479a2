#include <algorithm>
#include <ctime>
#include <system_error>
#include <vector>

#include "platform/core/log.h"
#include "platform/services/atomic_file.h"
#include "platform/services/services_messages.h"
#include "platform/services/settings_store.h"

namespace eng {
namespace {

// A real settings file is well under a kilobyte.
constexpr std::size_t kMaxSettingsBytes = 1024 * 1024;
// Corrupt files kept aside, newest first; older ones are removed.
constexpr std::size_t kKeptAsideFiles = 3;

// "20261225-020304": the UTC time, so names sort in the order they were kept aside.
std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

struct KeptCopy {
  std::string time;  // "20261225-020304"
  int number = 1;    // the first kept aside in that second is 1 (and has no number in its name)
  std::filesystem::path path;
  bool operator<(const KeptCopy& other) const {
    return time != other.time ? time < other.time : number < other.number;
  }
};

// The kept-aside copies of `file` ("<name>.corrupt-<time>[-<n>]"), oldest first.
std::vector<KeptCopy> keptAsideCopies(const std::filesystem::path& file) {
  const std::string prefix = file.filename().string() + ".corrupt-";
  std::vector<KeptCopy> found;
  std::error_code ec;
  std::filesystem::directory_iterator it(file.parent_path(), ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    const std::string stamp = name.substr(prefix.size());
    const int number = stamp.size() > 16 ? std::atoi(stamp.c_str() + 16) : 1;
    found.push_back({stamp.substr(0, 15), number, it->path()});
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

StorageReadStatus FileSettingsStorage::read(std::string& text, std::string& error) {
  if (!swept_) {
    // Once, at start-up: what earlier runs killed mid-write left behind.
    swept_ = true;
    if (const int removed = removeStaleTemporaries(file_.parent_path()); removed > 0)
      Log::info(msg::SettingsLeftoversRemoved, {removed, file_.parent_path().string()});
  }
  switch (readWholeFile(file_, text, error, kMaxSettingsBytes)) {
    case FileReadStatus::Read:
      return StorageReadStatus::Read;
    case FileReadStatus::Missing:
      return StorageReadStatus::Missing;
    case FileReadStatus::TooLarge:
      return StorageReadStatus::Corrupt;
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
  const std::string time = timestamp();
  // Several in one second are numbered after the newest of that second, never reusing a name.
  int number = 1;
  for (const KeptCopy& copy : keptAsideCopies(file_))
    if (copy.time == time) number = std::max(number, copy.number + 1);
  std::string aside = file_.string() + ".corrupt-" + time;
  if (number > 1) aside += "-" + std::to_string(number);
  std::error_code code;
  std::filesystem::rename(file_, aside, code);
  if (code) {
    error = code.message();
    return false;
  }
  keptAt = aside;
  const std::vector<KeptCopy> copies = keptAsideCopies(file_);
  for (std::size_t i = 0; i + kKeptAsideFiles < copies.size(); ++i)
    std::filesystem::remove(copies[i].path, code);
  return true;
}

}  // namespace eng
