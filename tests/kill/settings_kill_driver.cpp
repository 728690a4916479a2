// The kill test's driver (scripts/kill-test): "write FILE" saves settings in an endless loop, each
// save one complete state whose text is as long as a real settings file or longer; "check FILE
// LAST" starts as the game does (stale temporaries are swept) and checks that the file is one
// whole state no older than LAST and that no temporary is left. It prints the state's number.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/log.h"
#include "platform/services/settings_store.h"

namespace {

// The state numbered `n`: its number, then a payload whose length and bytes follow from it.
std::string stateText(long n) {
  std::string text = std::to_string(n) + ":";
  const long length = 100 + (n * 7919) % 20000;
  for (long i = 0; i < length; ++i) text += static_cast<char>('a' + (n + i) % 26);
  return text;
}

int write(const std::filesystem::path& file) {
  eng::SettingsStore store(std::make_unique<eng::FileSettingsStorage>(file), "nailsalon");
  for (long n = std::atol(store.getString("state").c_str()) + 1;; ++n)
    store.setString("state", stateText(n));
}

int check(const std::filesystem::path& file, long last) {
  eng::SettingsStore store(std::make_unique<eng::FileSettingsStorage>(file), "nailsalon");
  if (eng::Log::count(eng::LogLevel::Error) > 0) {  // not a whole settings text
    std::fprintf(stderr, "kill test: %s\n", eng::Log::lines().back().message.c_str());
    return 1;
  }
  const std::string state = store.getString("state");
  const long n = std::atol(state.c_str());
  if (n < last || (n > 0 && state != stateText(n))) {
    std::fprintf(stderr, "kill test: state %ld is not whole or older than %ld\n", n, last);
    return 1;
  }
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    if (entry.path().filename().string().find(".tmp-") != std::string::npos) {
      std::fprintf(stderr, "kill test: %s was left\n", entry.path().c_str());
      return 1;
    }
  }
  std::printf("%ld\n", n);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  eng::Log::setEcho(false);
  const std::string mode = argc > 2 ? argv[1] : "";
  if (mode == "write" && argc == 3) return write(argv[2]);
  if (mode == "check" && argc == 4) return check(argv[2], std::atol(argv[3]));
  std::fprintf(stderr, "usage: settings_kill_driver write FILE | check FILE LAST\n");
  return 2;
}
