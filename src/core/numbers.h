// SPDX-License-Identifier: GPL-3.0-or-later
// Money and count arithmetic of the game: every figure is formed wide and
// brought back into its variable's width on purpose, never by overflow.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace torgov {

// The game's booleans: -1 true, 0 false, 16 bits wide.
using Flag = std::int16_t;
inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;

inline constexpr std::int64_t kI32Min = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int64_t kI32Max = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int64_t kI16Min = std::numeric_limits<std::int16_t>::min();
inline constexpr std::int64_t kI16Max = std::numeric_limits<std::int16_t>::max();

// Nearest whole number, ties to the even one, on the exact double value.
// Values beyond the 64-bit range (and NaN) are pinned to its ends.
std::int64_t round(double x);

// Brings a wide figure back into the 32-bit money range by pinning it to the
// nearest end: used for computed totals, interests and company values.
constexpr std::int32_t clamp32(std::int64_t v) {
  if (v < kI32Min) return static_cast<std::int32_t>(kI32Min);
  if (v > kI32Max) return static_cast<std::int32_t>(kI32Max);
  return static_cast<std::int32_t>(v);
}

constexpr std::int16_t clamp16(std::int64_t v) {
  if (v < kI16Min) return static_cast<std::int16_t>(kI16Min);
  if (v > kI16Max) return static_cast<std::int16_t>(kI16Max);
  return static_cast<std::int16_t>(v);
}

constexpr bool fits32(std::int64_t v) {
  return v >= kI32Min && v <= kI32Max;
}
constexpr bool fits16(std::int64_t v) {
  return v >= kI16Min && v <= kI16Max;
}

// round(x) brought into the money range.
inline std::int32_t round32(double x) {
  return clamp32(round(x));
}

// A percent of an amount: round(p * x / 100) with p * x an exact integer product.
inline std::int64_t percent(std::int64_t p, std::int64_t x) {
  return round(static_cast<double>(p * x) / 100.0);
}

// Plain decimal, leading "-" when negative, no grouping.
std::string num(std::int64_t v);

// What parts the groups of three digits in a figure the player reads (the
// panel's boxes, the prices named before a click): a space that never breaks
// a line, and one the game's code page writes too.
inline constexpr std::string_view kGroupMark = "\u00A0";
// "68 488 999", "-2 500": the figure in groups of three digits.
std::string grouped(std::int64_t v);

// Reads a whole decimal number (optional sign, digits, blanks around it).
// Returns false for anything else or for a value outside [lo, hi].
bool parseWhole(const std::string& s, std::int64_t lo, std::int64_t hi, std::int64_t& out);

}  // namespace torgov
