#pragma once
// The texts the page's test hook hands to JavaScript: log lines and rectangles as JSON.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/web/canvas_geometry.h"
#include "platform/core/log.h"

namespace eng::web {

// `text` as a JSON string literal, quotes included (control characters escaped as \u00XX).
std::string jsonString(std::string_view text);

// The log lines from index `from` on, as a JSON array of {"level", "message", "context"}
// objects ("info", "warning" or "error"); an empty array when `from` is past the end.
std::string logLinesJson(const std::vector<LogLine>& lines, std::size_t from);

// A rectangle as {"x", "y", "width", "height"}, or null when there is none.
std::string rectJson(const std::optional<CssRect>& rect);

// What the hook tells of an object: {"shown", "interactable", "visible", "rect"} (booleans and
// rectJson).
std::string objectJson(bool shown, bool interactable, bool visible,
                       const std::optional<CssRect>& rect);

}  // namespace eng::web
