#pragma once
// The text form of the settings, shared by every SettingsStorage:
//
//   nailsalon settings 1
//   s sound_on=on
//   i FirstTime=1
//   f CameraSize=40a00000
//   end
//
// One entry per line: a type letter (s string, i integer, f float), a space, the key, '=', the
// value. Keys and string values escape '\\' as "\\\\", line feed as "\\n", carriage return as
// "\\r", NUL as "\\0" and '=' as "\\=", so any bytes round-trip (UTF-8 stays readable).
// Integers are decimal; floats are the 8 hex digits of their IEEE bits, exact and independent of
// the locale. The first line names the game whose settings these are (the game's name, given by
// its main: "nailsalon" above) and the version of the form; the closing "end" line tells a
// complete file from a truncated one.

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

using SettingsValue = std::variant<std::string, int, float>;
using SettingsMap = std::map<std::string, SettingsValue, std::less<>>;

// The text for `values` of the game `gameName`, entries sorted by key.
std::string formatSettings(const SettingsMap& values, std::string_view gameName);

// Parses text written by formatSettings for `gameName` into `values` (cleared first). Returns
// false with a short reason ("line 3: bad integer") when the text is not a complete,
// well-formed settings text of that game; `values` is then empty.
bool parseSettings(std::string_view text, std::string_view gameName, SettingsMap& values,
                   std::string& reason);

}  // namespace eng
