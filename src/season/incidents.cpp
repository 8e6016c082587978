// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/incidents.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/draw.h"
#include "core/ledger.h"
#include "core/numbers.h"

namespace torgov::season {

namespace {

// A business misfortune: the draw number that triggers it, the business it takes, and the line the
// summary shows.
struct LossRow {
  std::int16_t draw;
  Asset business;
  std::string_view text;
};

// One row a line, as the table reads.
// clang-format off
inline constexpr std::array<LossRow, 9> kLosses{{
    {.draw = 0, .business = Asset::bar, .text = "Бар обонкротился и был продан"},
    {.draw = 10, .business = Asset::zabegalovka, .text = "Полиция нашла в забегаловке наркоманов, в связи с этим забегаловка была продана"},
    {.draw = 15, .business = Asset::dom, .text = "В доме было слишком много тароканов и все жильцы переехали в другое место, дом был продан"},
    {.draw = 20, .business = Asset::hotel3, .text = "Отель (3-хзвёздочный) ушёл под землю, но перед этим вы его успели продать"},
    {.draw = 25, .business = Asset::hotel4, .text = "Вы по пьянке продали 4-хзвёздочный отель"},
    {.draw = 30, .business = Asset::hotel5, .text = "5-тизвёздочный отель не уплотил налоги и был продан на аукционе"},
    {.draw = 35, .business = Asset::airport, .text = "Террористы захвотили аэропорт и вы быстренько продали его ничего незнающему предпринемателю"},
    {.draw = 40, .business = Asset::fabrika, .text = "ПОЖАР на фабрике, всё что уцелело было распродано"},
    {.draw = 50, .business = Asset::zavod, .text = "Завод взорвался из-за ошибки работника, всё что уцелело было распродано"},
}};
// clang-format on

enum class Street { beating, theft };

// A street incident. The amount counts health points for a beating and cash for a theft.
struct StreetRow {
  std::int16_t draw;
  Street kind;
  std::string_view title;
  std::string_view text;
  std::int32_t amount;  // health lost, or cash stolen
};

// One row a line, as the table reads.
// clang-format off
inline constexpr std::array<StreetRow, 5> kStreet{{
    {.draw = 4, .kind = Street::beating, .title = "Драка", .text = "Вас неплохо побили, уровень здоровья уменьштлся (Здоровье:-1)", .amount = 1},
    {.draw = 6, .kind = Street::beating, .title = "Драка", .text = "Вас круто побили (Здоровье:-2)", .amount = 2},
    {.draw = 14, .kind = Street::theft, .title = "Украли деньги", .text = "Какой-то мальчишка выхватил у вас бумажник и смотался (Наличные:-3000)", .amount = 3000},
    {.draw = 13, .kind = Street::theft, .title = "Украли деньги", .text = "Какой-то мальчишка выхватил у вас портфель и смотался (Наличные:-5000)", .amount = 5000},
    {.draw = 9, .kind = Street::theft, .title = "Украли деньги", .text = "Вас ограбили (Наличные:-7000)", .amount = 7000},
}};
// clang-format on

}  // namespace

// The three draws always happen in this fixed order: bank, business, staff. The bank draw is
// evaluated before the balance check, so every call uses exactly three draws from the platform,
// whatever they bring.
Misfortunes sluchai(GameState& s, Platform& platform) {
  Misfortunes drawn;
  // A guard widens every draw, so each misfortune hits less often.
  const std::int32_t zashita = s.member(Staff::ohrana).est == kTrue ? 30 : 0;
  // Difficulty narrows every range by 20 a level. At sloznost 2 without a guard, the bank draw
  // spans 100, the business draw 110 and the staff draw 30.
  const std::int32_t hard = 20 * std::int32_t{s.sloznost};

  // The report flags and texts are cleared first, so proverkapogoda later reports only what this
  // season set.
  s.tekstograblenia.clear();
  s.tekstpoteri.clear();
  s.tekstsmerti.clear();
  s.ograblenie = kFalse;
  s.poteria = kFalse;
  s.smertslugi = kFalse;

  // Only a 10 with a positive balance robs the bank, and then the whole balance is booked as a
  // loss under the sluchai account.
  if (draw(platform, zashita + 140 - hard, "sluchai") == 10 && s.bank > 0) {
    book(s, Account::sluchai, -std::int64_t{s.bank});
    s.bank = 0;
    s.ograblenie = kTrue;
    s.tekstograblenia = "Банк где хронились ваши капиталы ограбили";
  }

  const std::int16_t loss = draw(platform, zashita + 150 - hard, "sluchai");
  // The first row with the drawn number decides. If that business isn't owned, nothing is taken,
  // and the break ends the search either way. A number not in the table, such as 5 or anything
  // above 50, takes nothing.
  for (const LossRow& row : kLosses) {
    if (row.draw != loss) continue;
    if (s.asset(row.business).est == kTrue)
      drawn.loss = BusinessLoss{.business = row.business, .text = row.text};
    break;
  }

  // The sale of a business between the draws leaves the staff as it is, so
  // who dies is known at the draw.
  const std::int16_t staffLoss = draw(platform, zashita + 70 - hard, "sluchai");
  // Only 0 kills the doctor and only 9 kills the guard, each only if that person is hired. The
  // guard's presence still widens this range by 30, even for the draw that may kill the guard.
  if (staffLoss == 0 && s.member(Staff::vrach).est == kTrue) {
    drawn.death = StaffLoss{.who = Staff::vrach, .text = "Врач скончался"};
  } else if (staffLoss == 9 && s.member(Staff::ohrana).est == kTrue) {
    drawn.death =
        StaffLoss{.who = Staff::ohrana, .text = "Охрану расстреляла из базук местная банда"};
  }
  return drawn;
}

// Only sets the flag and the text. The business itself is removed by loseAsset in the caller.
void reportLoss(GameState& s, const BusinessLoss& loss) {
  s.poteria = kTrue;
  s.tekstpoteri = std::string(loss.text);
}

void reportDeath(GameState& s, const StaffLoss& death) {
  s.smertslugi = kTrue;
  s.tekstsmerti = std::string(death.text);
}

Outcome pizdelka(GameState& s, Platform& platform) {
  Outcome step;
  // The roll is kept in the state, and its range shrinks by 5 per difficulty level: 40 at sloznost
  // 0, 30 at sloznost 2.
  s.brosokdraka = draw(platform, 40 - 5 * std::int32_t{s.sloznost}, "pizdelka");
  // The street numbers are all different, so at most one row applies, and the step returns as soon
  // as that row is found. Any other number is a quiet street.
  for (const StreetRow& row : kStreet) {
    if (row.draw != s.brosokdraka) continue;
    step.say(std::string(row.title), std::string(row.text));
    if (row.kind == Street::beating) {
      // A beating at the lowest health is fatal. Above it, the loss is clamped, so a player one
      // point above the minimum who takes 2 ends at the minimum, still alive.
      if (s.zdorovie == kHealthMin)
        return step.say("Смерть", "Вас подвело здоровье").end(Ending::smert);
      s.zdorovie =
          static_cast<std::int16_t>(std::max<std::int32_t>(s.zdorovie - row.amount, kHealthMin));
    } else if (s.nalichnie >= row.amount) {
      book(s, Account::sluchai, -row.amount);
      s.nalichnie -= row.amount;
    } else if (s.nalichnie >= 0) {
      book(s, Account::sluchai, -std::int64_t{s.nalichnie});
      s.nalichnie = 0;
    }
    return step;
  }
  return step;
}

}  // namespace torgov::season
