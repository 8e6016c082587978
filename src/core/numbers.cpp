// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers.h"

#include <cfenv>

namespace torgov {

std::int64_t round(double x) {
  if (std::isnan(x)) return 0;
  // 2^63 is exactly representable; anything at or beyond it is pinned.
  constexpr double kLimit = 9223372036854775808.0;
  if (x >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (x < -kLimit) return std::numeric_limits<std::int64_t>::min();
  // nearbyint rounds in the current mode, which the game never changes from
  // the default: to nearest, ties to even.
  return static_cast<std::int64_t>(std::nearbyint(x));
}

std::string num(std::int64_t v) {
  return std::to_string(v);
}

std::string grouped(std::int64_t v) {
  const std::string plain = num(v);
  const std::size_t sign = v < 0 ? 1 : 0;
  std::string out = plain.substr(0, sign);
  const std::size_t digits = plain.size() - sign;
  for (std::size_t i = 0; i < digits; ++i) {
    if (i > 0 && (digits - i) % 3 == 0) out += kGroupMark;
    out += plain[sign + i];
  }
  return out;
}

bool parseWhole(const std::string& s, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
  std::size_t i = 0;
  std::size_t end = s.size();
  while (i < end && s[i] == ' ') ++i;
  while (end > i && s[end - 1] == ' ') --end;
  if (i == end) return false;
  bool negative = false;
  if (s[i] == '-' || s[i] == '+') {
    negative = s[i] == '-';
    ++i;
  }
  if (i == end) return false;
  std::int64_t v = 0;
  for (; i < end; ++i) {
    const char c = s[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    if (v > kI32Max + 1) return false;  // far beyond any range the game asks for
  }
  if (negative) v = -v;
  if (v < lo || v > hi) return false;
  out = v;
  return true;
}

}  // namespace torgov
