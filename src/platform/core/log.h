#pragma once
// The engine log: every message the game writes goes to stderr (unless muted) and to an
// in-memory sink that tests read, so each quoted message can be asserted exactly. The sink keeps
// the most recent lines only (kDefaultCapacity, so long play does not grow the heap); a test
// that reads further back asks for every line with setCapacity(0). Counts by level cover every
// line since the last clear(), dropped ones included.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log_message.h"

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

  // Messages of the tables (platform/core/log_message.h); one with slots takes exactly its
  // count of values as a braced list: `Log::warning(msg::X, {name, 3}, context)`.
  static void info(const LogText<0>& message, std::string_view context = {});
  static void warning(const LogText<0>& message, std::string_view context = {});
  static void error(const LogText<0>& message, std::string_view context = {});
  template <std::size_t N>
  requires(N > 0) static void info(const LogText<N>& message, const LogArgs<N>& values,
                                   std::string_view context = {}) {
    write(LogLevel::Info, formatLog(message, values), context);
  }
  template <std::size_t N>
  requires(N > 0) static void warning(const LogText<N>& message, const LogArgs<N>& values,
                                      std::string_view context = {}) {
    write(LogLevel::Warning, formatLog(message, values), context);
  }
  template <std::size_t N>
  requires(N > 0) static void error(const LogText<N>& message, const LogArgs<N>& values,
                                    std::string_view context = {}) {
    write(LogLevel::Error, formatLog(message, values), context);
  }

  // Lines the sink keeps by default: a few minutes of play.
  static constexpr std::size_t kDefaultCapacity = 1000;

  // The in-memory sink: the kept lines since the last clear(), oldest first.
  static const std::vector<LogLine>& lines();
  static void clear();
  // Keeps at least the `lines` most recent lines (and at most a quarter more); 0 keeps all.
  static void setCapacity(std::size_t lines);
  // Lines written since the last clear(), kept or dropped; lines()[i] is line firstKept() + i.
  static std::uint64_t written();
  static std::uint64_t firstKept();
  // True when a kept line has exactly this message (any level, or this level).
  static bool contains(std::string_view message);
  static bool contains(LogLevel level, std::string_view message);
  // How many lines of this level since the last clear(), dropped ones included.
  static int count(LogLevel level);
  // How many kept lines have exactly this message.
  static int count(std::string_view message);
  // Kept lines whose message starts with the prefix (for messages that end in a variable part).
  static int countPrefix(std::string_view prefix);

  // The same questions about a table message, with its slots filled by `values`.
  static bool contains(const LogText<0>& message) { return contains(message.text); }
  static bool contains(LogLevel level, const LogText<0>& message) {
    return contains(level, message.text);
  }
  static int count(const LogText<0>& message) { return count(message.text); }
  template <std::size_t N>
  requires(N > 0) static bool contains(const LogText<N>& message, const LogArgs<N>& values) {
    return contains(formatLog(message, values));
  }
  template <std::size_t N>
  requires(N > 0) static bool contains(LogLevel level, const LogText<N>& message,
                                       const LogArgs<N>& values) {
    return contains(level, formatLog(message, values));
  }
  template <std::size_t N>
  requires(N > 0) static int count(const LogText<N>& message, const LogArgs<N>& values) {
    return count(formatLog(message, values));
  }
  // Kept lines that begin as the message does up to its first slot that `leading` (values for
  // the first slots, in order) leaves open.
  static int countPrefix(const LogMessage& message, std::initializer_list<LogArg> leading = {});

  // stderr echo, on by default; tests turn it off to keep their output readable.
  static void setEcho(bool echo);
};

}  // namespace eng
