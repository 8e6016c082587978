// Misfortunes of a season: quiet losses reported in the summary (sluchai),
// and the street's fights and thefts for a player without a guard (pizdelka).
#include <array>
#include <optional>

#include "core/draw.h"
#include "core/numbers.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov {

namespace {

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

void Torgov::sluchai() {
  Platform& platform = program().platform();
  // A guard widens every draw, so each misfortune hits less often.
  const std::int32_t zashita = member(Staff::ohrana).est == kTrue ? 30 : 0;
  const std::int32_t hard = 20 * std::int32_t{s.sloznost};

  s.tekstograblenia.clear();
  s.tekstpoteri.clear();
  s.tekstsmerti.clear();
  s.ograblenie = kFalse;
  s.poteria = kFalse;
  s.smertslugi = kFalse;

  if (draw(platform, zashita + 140 - hard, "sluchai") == 10 && bank > 0) {
    bank = 0;
    s.ograblenie = kTrue;
    s.tekstograblenia = "Банк где хронились ваши капиталы ограбили";
  }

  const std::int16_t loss = draw(platform, zashita + 150 - hard, "sluchai");
  for (const LossRow& row : kLosses) {
    if (row.draw != loss) continue;
    const auto i = static_cast<std::size_t>(row.business);
    if (assets[i].est == kTrue) {
      // Clearing the box sells the business as the player's untick would.
      // A sale whose proceeds no longer fit the cash is refused, and then
      // the business stays and the summary has nothing to report.
      assetControls[i].chk->setValue(0);
      if (assets[i].est == kFalse) {
        s.poteria = kTrue;
        s.tekstpoteri = std::string(row.text);
      }
    }
    break;
  }

  const std::int16_t staffLoss = draw(platform, zashita + 70 - hard, "sluchai");
  // The dismissal is the ordinary one; only a person really gone is reported.
  const auto lose = [&](Staff who, std::string_view text) {
    staffControls[static_cast<std::size_t>(who)].chk->setValue(0);
    if (member(who).est != kFalse) return;
    s.smertslugi = kTrue;
    s.tekstsmerti = std::string(text);
  };
  if (staffLoss == 0 && member(Staff::vrach).est == kTrue) {
    lose(Staff::vrach, "Врач скончался");
  } else if (staffLoss == 9 && member(Staff::ohrana).est == kTrue) {
    lose(Staff::ohrana, "Охрану расстреляла из базук местная банда");
  }
}

bool Torgov::pizdelka() {
  brosokdraka = draw(program().platform(), 40 - 5 * std::int32_t{s.sloznost}, "pizdelka");
  for (const StreetRow& row : kStreet) {
    if (row.draw != brosokdraka) continue;
    inform(row.title, row.text);
    if (row.kind == Street::beating) {
      if (s.zdorovie == -5) {
        inform("Смерть", "Вас подвело здоровье");
        openGameover();
        return true;
      }
      s.zdorovie = static_cast<std::int16_t>(std::max<std::int32_t>(s.zdorovie - row.amount, -5));
    } else if (nalichnie >= row.amount) {
      nalichnie -= row.amount;
    } else if (nalichnie >= 0) {
      nalichnie = 0;
    }
    return false;
  }
  return false;
}

}  // namespace torgov
