// SPDX-License-Identifier: GPL-3.0-or-later
// The three people a player can employ, in this order, and the worker.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/family.h"

namespace torgov {

enum class Staff : std::uint8_t { vrach, advokat, ohrana, kCount };

inline constexpr std::size_t kStaffCount = kCountOf<Staff>;

struct StaffRow {
  Staff id;
  std::string_view stem;     // cmd<stem>, chk<stem>, est<stem>, rashod<stem>, cena<stem>
  std::string_view caption;  // the hire button
  std::int32_t spread;       // price = round(r * spread + base + (god + yearOffset))
  std::int32_t base;
  std::int16_t yearOffset;
  std::string_view ownedText;  // the title is always "Нельзя"
  std::string_view cashText;   // the title is always "Нет денег"
  // Main-window buttons that exist only while this person is employed.
  std::array<std::string_view, 2> buttons;
  std::string_view hireHint;     // the hint line over cmd<stem>
  std::string_view dismissHint;  // the hint line over chk<stem>
};

// clang-format off
inline constexpr std::array<StaffRow, kStaffCount> kStaff{{
    {.id = Staff::vrach, .stem = "vrach", .caption = "Врач", .spread = 1000, .base = 15000, .yearOffset = -1500, .ownedText = "Больше одного врача иметь нельзя", .cashText = "У вас денег просто кучами", .buttons = {"cmdzdorovie", "cmdhospital"}, .hireHint = "Нанять врача", .dismissHint = "Уволить врача (если есть)"},
    {.id = Staff::advokat, .stem = "advokat", .caption = "Адвокат", .spread = 3000, .base = 30000, .yearOffset = 0, .ownedText = "У вас уже есть адвокат", .cashText = "Нету бабак", .buttons = {"cmdup", ""}, .hireHint = "Нанять адвоката", .dismissHint = "Уволить адвоката (если есть)"},
    {.id = Staff::ohrana, .stem = "ohrana", .caption = "Охрана", .spread = 10000, .base = 50000, .yearOffset = 1500, .ownedText = "Вам что одной охраны мало?", .cashText = "Мало денег", .buttons = {"", ""}, .hireHint = "Нанять охрану", .dismissHint = "Уволить охрану (если есть)"},
}};
// clang-format on

static_assert(matchesEnum(kStaff), "one staff row per member, in enum order");

// The worker's price row: drawn first, before the three staff members.
struct WorkerPrice {
  static constexpr std::int32_t spread = 1000;
  static constexpr std::int32_t base = 1000;
  static constexpr std::int16_t yearOffset = -1500;
};

inline constexpr std::size_t kMaxWorkers = 50;

struct StaffState {
  std::int16_t marker = 0;  // saved marker <stem>
  std::int16_t est = 0;     // employed flag, -1/0
  std::int32_t cena = 0;    // this season's price
  std::int32_t rashod = 0;  // season wage fixed at hiring
};

}  // namespace torgov
