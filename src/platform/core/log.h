#pragma once
// The engine log: every message the game writes goes to stderr (unless muted) and to an
// in-memory sink that tests read, so each quoted message can be asserted exactly.

#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

// "info", "warning" or "error".
const char* logLevelName(LogLevel level);

struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string message;
  std::string context;  // name of the object the message is about; empty when none
};

class Log {
 public:
  static void info(std::string_view message, std::string_view context = {});
  static void warning(std::string_view message, std::string_view context = {});
  static void error(std::string_view message, std::string_view context = {});
  static void write(LogLevel level, std::string_view message, std::string_view context = {});

  // The in-memory sink: every line since the last clear().
  static const std::vector<LogLine>& lines();
  static void clear();
  // True when a line with exactly this message (any level) was written since the last clear().
  static bool contains(std::string_view message);
  static bool contains(LogLevel level, std::string_view message);
  // How many lines of this level, or with this exact message, since the last clear().
  static int count(LogLevel level);
  static int count(std::string_view message);
  // Lines whose message starts with the prefix (for messages that end in a variable part).
  static int countPrefix(std::string_view prefix);

  // stderr echo, on by default; tests turn it off to keep their output readable.
  static void setEcho(bool echo);
};

}  // namespace eng
