#pragma once
// The shapes of play area the game is drawn for: portrait, from a 9:21 phone to a 9:16 one. A
// wider window (tablet, landscape, desktop) shows a 9:16 play area in its middle, a taller one a
// 9:21 play area (Engine::setPlayAspectRange).

namespace play_shape {
inline constexpr float kNarrowest = 9.0f / 21.0f;
inline constexpr float kWidest = 9.0f / 16.0f;
}  // namespace play_shape
