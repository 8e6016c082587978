// SPDX-License-Identifier: GPL-3.0-or-later
// What every family of the game (assets, staff, companies, chip lots) shares:
// an enum of its members ending in kCount, and a constant table with one row
// per member, in enum order, each row naming its member in `id`.
#pragma once

#include <array>
#include <cstddef>

namespace torgov {

// The number of members of a family enum.
template <class E>
inline constexpr std::size_t kCountOf = static_cast<std::size_t>(E::kCount);

// The row index of a member.
template <class E>
constexpr std::size_t index(E member) {
  return static_cast<std::size_t>(member);
}

// A family table has exactly one row per member, in enum order.
template <class Row, std::size_t N>
constexpr bool matchesEnum(const std::array<Row, N>& table) {
  using E = decltype(Row::id);
  if (N != kCountOf<E>) return false;
  for (std::size_t i = 0; i < N; ++i)
    if (index(table[i].id) != i) return false;
  return true;
}

}  // namespace torgov
