/*
 * Keeps the log in one process-wide sink that every Log method reads or changes. The info, warning
 * and error calls all end in write(), which stores the line, counts it, drops old lines and echoes
 * to stderr. Searches by text see only the kept lines, while written() and the counts by level
 * also cover dropped ones. Nothing here takes a lock.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace eng {
namespace {

struct Sink {
  std::vector<LogLine> lines;
  std::uint64_t written = 0;  // lines since the last clear(), kept or dropped
  int levelCounts[3] = {0, 0, 0};
  std::size_t capacity = Log::kDefaultCapacity;
  bool echo = true;
};

int levelIndex(LogLevel level) {
  return level == LogLevel::Info ? 0 : level == LogLevel::Warning ? 1 : 2;
}

// Built on first use, so a line logged while other static objects are being constructed still
// finds a sink.
Sink& sink() {
  static Sink s;
  return s;
}

}  // namespace

const char* logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "error";
}

// With a capacity of 1000, the 1251st kept line exceeds 1000 + 250, and the oldest 251 are erased
// to leave 1000. A capacity of 0 never drops a line.
void Log::write(LogLevel level, std::string_view message, std::string_view context) {
  Sink& s = sink();
  s.lines.push_back(LogLine{level, std::string(message), std::string(context)});
  ++s.written;
  ++s.levelCounts[levelIndex(level)];
  // The oldest lines go a quarter of the capacity at a time, so dropping stays cheap per line
  // and at least `capacity` recent lines are always kept.
  if (s.capacity > 0 && s.lines.size() > s.capacity + s.capacity / 4)
    s.lines.erase(s.lines.begin(),
                  s.lines.begin() + static_cast<std::ptrdiff_t>(s.lines.size() - s.capacity));
  if (s.echo) {
    if (context.empty()) {
      // A string_view need not end in a null character, so its length is passed along with it.
      std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level), static_cast<int>(message.size()),
                   message.data());
    } else {
      std::fprintf(stderr, "[%s] %.*s (%.*s)\n", logLevelName(level),
                   static_cast<int>(message.size()), message.data(),
                   static_cast<int>(context.size()), context.data());
    }
  }
}

void Log::info(std::string_view message, std::string_view context) {
  write(LogLevel::Info, message, context);
}
void Log::warning(std::string_view message, std::string_view context) {
  write(LogLevel::Warning, message, context);
}
void Log::error(std::string_view message, std::string_view context) {
  write(LogLevel::Error, message, context);
}

void Log::info(const LogText<0>& message, std::string_view context) {
  write(LogLevel::Info, message.text, context);
}
void Log::warning(const LogText<0>& message, std::string_view context) {
  write(LogLevel::Warning, message.text, context);
}
void Log::error(const LogText<0>& message, std::string_view context) {
  write(LogLevel::Error, message.text, context);
}

// Fills the slots in order. For "{}: {}" and the single value "a" the result is "a: {}", or "a: "
// with stopAtOpenSlot, which serves as a search prefix. Surplus values are ignored, and a {}
// inside a value is not filled in turn.
std::string formatLogText(std::string_view text, const LogArg* values, std::size_t count,
                          bool stopAtOpenSlot) {
  std::string out;
  out.reserve(text.size());
  std::size_t next = 0;  // the next value to place
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool slot = text[i] == '{' && i + 1 < text.size() && text[i + 1] == '}';
    if (!slot) {
      out += text[i];
      continue;
    }
    if (next >= count) {
      if (stopAtOpenSlot) return out;
      out += "{}";
    } else {
      out += values[next++].text();
    }
    // Steps over the closing brace; the loop itself steps over the opening one.
    ++i;
  }
  return out;
}

const std::vector<LogLine>& Log::lines() {
  return sink().lines;
}
void Log::clear() {
  Sink& s = sink();
  s.lines.clear();
  s.written = 0;
  for (int& n : s.levelCounts) n = 0;
}
// Lines already kept are trimmed only by the next write().
void Log::setCapacity(std::size_t lines) {
  sink().capacity = lines;
}
std::uint64_t Log::written() {
  return sink().written;
}
// After 1251 lines with 1000 kept this is 251, the number of lines dropped so far.
std::uint64_t Log::firstKept() {
  const Sink& s = sink();
  return s.written - s.lines.size();
}
void Log::setEcho(bool echo) {
  sink().echo = echo;
}

bool Log::contains(std::string_view message) {
  return count(message) > 0;
}

bool Log::contains(LogLevel level, std::string_view message) {
  for (const LogLine& line : sink().lines) {
    if (line.level == level && line.message == message) return true;
  }
  return false;
}

int Log::count(LogLevel level) {
  return sink().levelCounts[levelIndex(level)];
}

int Log::count(std::string_view message) {
  int n = 0;
  for (const LogLine& line : sink().lines) n += line.message == message ? 1 : 0;
  return n;
}

// rfind from position 0 can match only at the start, so the rest of the message is not searched.
// An empty prefix matches every kept line.
int Log::countPrefix(std::string_view prefix) {
  int n = 0;
  for (const LogLine& line : sink().lines) n += line.message.rfind(prefix, 0) == 0 ? 1 : 0;
  return n;
}

int Log::countPrefix(const LogMessage& message, std::initializer_list<LogArg> leading) {
  return countPrefix(formatLogText(message.text, leading.begin(), leading.size(), true));
}

}  // namespace eng
