// SPDX-License-Identifier: GPL-3.0-or-later
// The whole state of a running game, as plain data: no control, no window.
// The rules read and change it; the windows show it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/assets.h"
#include "core/companies.h"
#include "core/ledger.h"
#include "core/numbers.h"
#include "core/staff.h"

namespace torgov {

// Health runs from -5 (near death) to 5.
inline constexpr std::int16_t kHealthMin = -5;
inline constexpr std::int16_t kHealthMax = 5;

// The fields of one game: every new game (NEW, "Начать сначала") starts
// them at zero before its first season is set up.
struct GameFields {
  std::int32_t nalichnie = 0;       // cash
  std::int32_t nedvizimost = 0;     // what the property cost
  std::int32_t bank = 0;            // deposit
  std::int32_t procenti = 0;        // the deposit's yearly interest
  std::int32_t kredit = 0;          // loan
  std::int32_t godikredita = 0;     // year ends met in debt
  std::int16_t rabocii = 0;         // workers
  std::int16_t nomerrabochego = 0;  // workers hired, the top of the wage stack
  std::int32_t dohod = 0;           // season income
  std::int32_t rashod = 0;          // season expense
  std::int32_t all = 0;             // worth: cash, property and deposit
  std::int16_t god = 0;             // year
  std::int16_t sezon = 0;           // season 1..4
  std::string nazvaniesezona;       // the season's name
  std::int32_t normakredita = 0;    // credit limit
  std::int16_t polozenie = 0;       // rank on the social ladder, 0..5
  std::int16_t vybory = 0;          // years since the last election, up to 4
  Flag vershina = kFalse;           // the top rank was reached once
  std::int16_t nomerstroki = 0;     // the summary's next line
  std::int16_t brosokbirza = 0;     // the last news draw
  std::int16_t brosokzdorovie = 0;  // the last health draw
  std::int16_t brosokdraka = 0;     // the last street draw
  std::string strvozrast;           // the age as typed
  std::int32_t cenarabochego = 0;   // a worker's price this season
  // The wage of each worker, 1-based, the last hired on top.
  std::array<std::int16_t, kMaxWorkers + 2> rashodrabochego{};
  std::array<AssetState, kAssetCount> assets{};
  std::array<StaffState, kStaffCount> staff{};
  std::array<CompanyState, kCompanyCount> companies{};
  // A season was played since the game began or was last saved or loaded:
  // leaving it would lose that play, so the player is asked first. Not saved.
  Flag nesohraneno = kFalse;
  // Where the money went since the last season closed. Not saved: the
  // closed seasons keep theirs in the history.
  Ledger scet;
};

// The fields of the program: kept from one game to the next except where a
// new game resets them.
struct ProgramFields {
  std::string imia;                        // the player's name
  std::int16_t vozrast = 0;                // age
  std::int16_t nachvozrast = 0;            // age at the start
  std::int16_t sloznost = 0;               // difficulty 1..3
  std::int16_t zdorovie = 0;               // health, kHealthMin..kHealthMax
  std::int16_t srokjizni = 0;              // the age the player will not live beyond
  Flag perezapusk = kFalse;                // a restart: no questions asked again
  std::array<std::int32_t, 201> grafik{};  // the worth at every year end
  std::int32_t dlinagrafika = 0;
  Flag ograblenie = kFalse;  // the bank was robbed this season
  std::string tekstograblenia;
  Flag poteria = kFalse;  // a business was lost this season
  std::string tekstpoteri;
  Flag smertslugi = kFalse;  // a staff member died this season
  std::string tekstsmerti;
  std::int16_t nomerfaila = 0;
  std::string failsave;     // the file to save to, without extension
  std::string failload;     // the file to load
  Flag rezimsave = kFalse;  // the save dialog saves
  Flag rezimload = kFalse;  // the save dialog loads
};

// The season's name by its number 1..4 ("" for any other).
constexpr std::string_view seasonName(std::int16_t sezon) {
  constexpr std::array<std::string_view, 4> kSeasons{"Весна", "Лето", "Осень", "Зима"};
  if (sezon < 1 || sezon > 4) return {};
  return kSeasons[static_cast<std::size_t>(sezon - 1)];
}

// The difficulty's name as the status panel shows it ("" for none).
constexpr std::string_view difficultyName(std::int16_t sloznost) {
  constexpr std::array<std::string_view, 3> kNames{"Легко", "Нормально", "Трудно"};
  if (sloznost < 1 || sloznost > 3) return {};
  return kNames[static_cast<std::size_t>(sloznost - 1)];
}

struct GameState : GameFields, ProgramFields {
  AssetState& asset(Asset a) { return assets[index(a)]; }
  const AssetState& asset(Asset a) const { return assets[index(a)]; }
  StaffState& member(Staff s) { return staff[index(s)]; }
  const StaffState& member(Staff s) const { return staff[index(s)]; }
  CompanyState& company(Company c) { return companies[index(c)]; }
  const CompanyState& company(Company c) const { return companies[index(c)]; }

  // A new game: the game's fields back to zero, the program's kept.
  void resetGame() { static_cast<GameFields&>(*this) = GameFields{}; }
};

}  // namespace torgov
