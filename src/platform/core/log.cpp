#include "platform/core/log.h"

#include <cstdio>

namespace eng {
namespace {

struct Sink {
  std::vector<LogLine> lines;
  bool echo = true;
};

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

void Log::write(LogLevel level, std::string_view message, std::string_view context) {
  Sink& s = sink();
  s.lines.push_back(LogLine{level, std::string(message), std::string(context)});
  if (s.echo) {
    if (context.empty()) {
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

const std::vector<LogLine>& Log::lines() {
  return sink().lines;
}
void Log::clear() {
  sink().lines.clear();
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
  int n = 0;
  for (const LogLine& line : sink().lines) n += line.level == level ? 1 : 0;
  return n;
}

int Log::count(std::string_view message) {
  int n = 0;
  for (const LogLine& line : sink().lines) n += line.message == message ? 1 : 0;
  return n;
}

int Log::countPrefix(std::string_view prefix) {
  int n = 0;
  for (const LogLine& line : sink().lines) n += line.message.rfind(prefix, 0) == 0 ? 1 : 0;
  return n;
}

}  // namespace eng
