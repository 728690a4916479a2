#pragma once
// Log messages defined once. Each folder lists the lines it writes in one X-macro table of ids
// and texts (its `*_messages.h`); a text's "{}" slots are filled in order when the line is
// written. The slot count is part of a message's type, so a caller passing too few or too many
// values does not compile:
//
//   #define SALON_LEVEL_MESSAGES(X) X(ReferencesNotAssigned, "References not assigned: {}")
//   namespace msg { SALON_LOG_TABLE(kLevelMessages, SALON_LEVEL_MESSAGES) }
//   eng::Log::warning(msg::ReferencesNotAssigned, {missing}, owner.name());
//
// A "{" not followed by "}" is written as it is (no escapes: no text needs a literal "{}").

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace eng {

// How many "{}" slots a message text has.
constexpr std::size_t logSlotCount(std::string_view text) {
  std::size_t slots = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '{' && text[i + 1] == '}') {
      ++slots;
      ++i;
    }
  }
  return slots;
}

// One entry of a message table: the id as written in code, and the text with its slots.
struct LogMessage {
  std::string_view id;
  std::string_view text;
};

// A message whose text has `Slots` slots.
template <std::size_t Slots>
struct LogText : LogMessage {};

// One value for a slot: text, or an integer written in decimal. Other numbers are written by the
// caller, since how many digits a measurement shows is the message's business.
class LogArg {
 public:
  LogArg(std::string_view text) : text_(text) {}
  LogArg(const std::string& text) : text_(text) {}
  LogArg(const char* text) : text_(text ? text : "") {}
  template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                          !std::is_same_v<T, char>,
                                      int> = 0>
  LogArg(T number) : text_(std::to_string(number)) {}

  std::string_view text() const { return text_; }

 private:
  std::string text_;
};

// Exactly `Slots` values, in slot order: written as a braced list at the call, `{name, count}`.
template <std::size_t Slots>
class LogArgs {
 public:
  template <class... A,
            std::enable_if_t<sizeof...(A) == Slots && (std::is_constructible_v<LogArg, A&&> && ...),
                             int> = 0>
  LogArgs(A&&... values) : values_{LogArg(std::forward<A>(values))...} {}

  const LogArg* data() const { return values_.data(); }

 private:
  std::array<LogArg, Slots> values_;
};

// The text with its first `count` slots filled in order. With `stopAtOpenSlot`, the result ends
// where the first slot left open begins (the fixed start a variable part follows); otherwise
// open slots stay "{}". Defined in log.cpp, so the log is one source file.
std::string formatLogText(std::string_view text, const LogArg* values, std::size_t count,
                          bool stopAtOpenSlot = false);

template <std::size_t Slots>
std::string formatLog(const LogText<Slots>& message, const LogArgs<Slots>& values) {
  return formatLogText(message.text, values.data(), Slots);
}
inline std::string formatLog(const LogText<0>& message) {
  return std::string(message.text);
}

}  // namespace eng

// One table entry: an inline constant `id` of the slot count its text has.
#define SALON_LOG_MESSAGE(id, text) \
  inline constexpr ::eng::LogText<::eng::logSlotCount(text)> id{{#id, text}};
#define SALON_LOG_MESSAGE_ADDRESS(id, text) &id,
// Defines every message of LIST, and `table`: all of them, for the checks of the tables.
#define SALON_LOG_TABLE(table, LIST) \
  LIST(SALON_LOG_MESSAGE)            \
  inline constexpr const ::eng::LogMessage* table[] = {LIST(SALON_LOG_MESSAGE_ADDRESS)};
