/*
 * Finds the user's folders from environment variables, with a fallback at each step. configHome
 * builds on homeDirectory, and picturesDirectory uses both: it reads user-dirs.dirs from the
 * configuration folder and lets parsePicturesDir pick the entry out of the text. Nothing is cached
 * and no folder is created here.
 */
#include "platform/services/user_dirs.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/core/log.h"
#include "platform/services/atomic_file.h"
#include "platform/services/services_messages.h"

namespace eng {
namespace {

// Unset and empty variables both give an empty view. The view points into the environment, so use
// it before the variable is changed.
std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

// The quoted value of one "NAME=\"value\"" line, unescaped; nothing when it is not quoted.
std::optional<std::string> quotedValue(std::string_view text) {
  if (text.empty() || text.front() != '"') return std::nullopt;
  std::string value;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '"') return value;
    // Skips the backslash and takes the next character as it is, so an escaped quote does not end
    // the value.
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    value += text[i];
  }
  return std::nullopt;
}

}  // namespace

std::filesystem::path homeDirectory() {
  const std::string_view home = environment("HOME");
  if (!home.empty()) return std::filesystem::path(home);
  std::error_code error;
  std::filesystem::path current = std::filesystem::current_path(error);
  if (error) current = ".";
  Log::warning(msg::HomeNotSet, {current.string()});
  return current;
}

std::filesystem::path configHome() {
  const std::filesystem::path configured(environment("XDG_CONFIG_HOME"));
  // An unset variable gives an empty path, which is not absolute, so it takes the default as well.
  if (configured.is_absolute()) return configured;
  return homeDirectory() / ".config";
}

std::filesystem::path picturesDirectory() {
  const std::filesystem::path home = homeDirectory();
  std::string text;
  std::string error;
  // The real file is a few hundred bytes; a larger one is not read at all.
  constexpr std::size_t kMaxUserDirsBytes = 64 * 1024;
  if (readWholeFile(configHome() / "user-dirs.dirs", text, error, kMaxUserDirsBytes) ==
      FileReadStatus::Read) {
    if (auto pictures = parsePicturesDir(text, home)) return *pictures;
  }
  return home / "Pictures";
}

std::optional<std::filesystem::path> parsePicturesDir(std::string_view userDirsText,
                                                      const std::filesystem::path& home) {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
  constexpr std::string_view kHome = "$HOME";
  std::optional<std::filesystem::path> found;
  while (!userDirsText.empty()) {
    std::size_t feed = userDirsText.find('\n');
    if (feed == std::string_view::npos) feed = userDirsText.size();
    std::string_view line = userDirsText.substr(0, feed);
    // A last line without a line feed removes exactly what is left, which ends the loop.
    userDirsText.remove_prefix(feed < userDirsText.size() ? feed + 1 : feed);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    // The key must start the line after its indent, so a line commented out with '#' does not
    // match.
    if (line.substr(0, kKey.size()) != kKey) continue;
    const std::optional<std::string> value = quotedValue(line.substr(kKey.size()));
    // A badly quoted entry is passed over and an earlier usable one stands.
    if (!value) continue;
    const std::string_view path = *value;
    if (path.substr(0, kHome.size()) == kHome) {
      const std::string_view rest = path.substr(kHome.size());
      if (rest.empty()) {
        found = home;
      } else if (rest.front() == '/') {
        // The slash is dropped because joining an absolute path would discard `home`. For
        // "$HOME/Photos" the rest is "/Photos" and the result is <home>/Photos. A text like
        // "$HOMEX" matches neither branch and is ignored.
        found = home / std::filesystem::path(rest.substr(1));
      }
    } else if (!path.empty() && path.front() == '/') {
      found = std::filesystem::path(path);
    }
  }
  return found;
}

}  // namespace eng
