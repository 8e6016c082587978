// SPDX-License-Identifier: GPL-3.0-or-later
// The status panel of the main window, line by line: each line is a label
// and a read-only box, and the box shows one figure of the game.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/family.h"
#include "core/game_state.h"

namespace torgov {

// The panel's lines, top to bottom.
enum class StatusLine : std::uint8_t {
  name,
  birzday,    // the age
  polozenie,  // the rank's name
  nalichnie,
  nedvizimost,
  bank,
  procenti,
  kredit,
  dolg,  // year ends the bank still waits for its loan
  rabocii,
  all,
  akcii,     // what the shares held would fetch
  chistaia,  // the worth with the shares, less the loan
  vremia,    // the season and the year
  rashod,
  dohod,
  sloznost,
  kCount
};

inline constexpr std::size_t kStatusLineCount = kCountOf<StatusLine>;

struct StatusRow {
  StatusLine id;
  std::string_view label;    // the label's control name
  std::string_view caption;  // what the label says
  std::string_view box;      // the box's control name
  // What proverka writes into the box. The difficulty has none: it is
  // written when a game starts or is loaded, never by the refresh.
  std::string (*text)(const GameState&);
  std::string_view hint;  // the hint line's text over the box ("" for none)
  bool figure;            // the box shows an amount of money or a count
  // When the box's figure calls for the player's attention (null: never).
  bool (*warn)(const GameState&) = nullptr;
};

// One row per line, in StatusLine order.
extern const std::array<StatusRow, kStatusLineCount> kStatusPanel;

}  // namespace torgov
