// SPDX-License-Identifier: GPL-3.0-or-later
// The fifty items of bad company news, five per company, one per grade from
// 5 down to 1, in the order a season's draw is scanned.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/companies.h"
#include "core/game_state.h"
#include "core/platform.h"

namespace torgov {

// One line of bad news for one company. When a season's draw matches, proverkapogoda writes the
// grade into that company's novost and adds the text to the summary. Across the table, the grade
// fixes how many numbers bring an item: grade 5 has one, grade 4 two, down to grade 1 with five.
struct NewsItem {
  // The company whose novost receives the grade.
  Company company;
  // Each company's five rows run from grade 5 down to 1. A later matching row of the same company
  // overwrites the earlier grade, so draw 90 leaves Misumi at grade 1, not 4.
  std::int16_t grade;
  // A fixed five slots keeps every item the same size in a constexpr array, whether it has one
  // number or five.
  std::array<std::int16_t, 5> draws;  // the draw numbers that bring it; -1 pads
  // A view of a string literal, so it lives for the whole program. proverkapogoda copies it into
  // the summary's lines.
  std::string_view text;              // its line in the season summary

  // Checks all five slots with no early stop at the padding, so the order of the numbers inside an
  // item doesn't matter.
  constexpr bool matches(std::int16_t draw) const {
    for (std::int16_t d : draws)
      if (d == draw) return true;
    return false;
  }
};

// Builds the draws array from the list in its order and leaves the remaining slots at -1, so
// numbers({20, 52}) gives {20, 52, -1, -1, -1}. It takes at most five numbers. The table is built
// at compile time, where indexing past the array fails the build.
constexpr std::array<std::int16_t, 5> numbers(std::initializer_list<std::int16_t> list) {
  std::array<std::int16_t, 5> out{-1, -1, -1, -1, -1};
  std::size_t i = 0;
  for (std::int16_t n : list) out[i++] = n;
  return out;
}

// The same bound drives the season's draw in proverkapogoda and the scan in mostItemsOfOneDraw, so
// the two agree on which numbers can come up.
inline constexpr std::int16_t kNewsRange = 150;  // a draw is round(r * 150)

// One row a line, as the table reads.
// clang-format off
inline constexpr auto kNews = std::to_array<NewsItem>({
    {.company = Company::oil, .grade = 5, .draws = numbers({53}), .text = "RussianOIL - Кто-то скупил слишком много нефти и не заплатил за неё"},
    {.company = Company::oil, .grade = 4, .draws = numbers({20, 52}), .text = "RussianOIL - Одна из добывающих станций закрыта - компания несёт убытки"},
    {.company = Company::oil, .grade = 3, .draws = numbers({21, 64, 149}), .text = "RussianOIL - Акции дешевеют из-за плохого качества нефти"},
    {.company = Company::oil, .grade = 2, .draws = numbers({22, 33, 80, 91}), .text = "RussianOIL - Все спились и не пошли на работу (в России так часто бывает)"},
    {.company = Company::oil, .grade = 1, .draws = numbers({43, 92, 103, 104, 148}), .text = "RussianOIL - Белорусы опять расковыряли трубу по которой течёт нефть"},
    {.company = Company::ntt, .grade = 5, .draws = numbers({114}), .text = "NTT - Такого невезения здесь не было давненько"},
    {.company = Company::ntt, .grade = 4, .draws = numbers({13, 65}), .text = "NTT - Похоже у этой компании неприятности, да ещё какие"},
    {.company = Company::ntt, .grade = 3, .draws = numbers({93, 121, 128}), .text = "NTT - Акции дешевеют, а что им ещё делать?"},
    {.company = Company::ntt, .grade = 2, .draws = numbers({81, 129, 138, 146}), .text = "NTT - Низкое качество продукции повлияло на уровень стоимости акций"},
    {.company = Company::ntt, .grade = 1, .draws = numbers({36, 66, 105, 130, 139}), .text = "NTT - Цены на акции снижаются с молниеносной скоростью"},
    {.company = Company::gramada, .grade = 5, .draws = numbers({54}), .text = "Gramada - Генеральный директор компании умер, авторитет компании подорван"},
    {.company = Company::gramada, .grade = 4, .draws = numbers({82, 122}), .text = "Gramada - Один из филиалов был взорван комуннистами"},
    {.company = Company::gramada, .grade = 3, .draws = numbers({1, 67, 106}), .text = "Gramada - Акции дешевеют с бешеной скоростью"},
    {.company = Company::gramada, .grade = 2, .draws = numbers({23, 37, 41, 131}), .text = "Gramada - Цены на акции снизились"},
    {.company = Company::gramada, .grade = 1, .draws = numbers({2, 28, 115, 140, 141}), .text = "Gramada - Цены снижаются"},
    {.company = Company::kodak, .grade = 5, .draws = numbers({50}), .text = "Kodak - Кокой-то экстримист обвинил эту компанию в мошенничистве"},
    {.company = Company::kodak, .grade = 4, .draws = numbers({11, 55}), .text = "Kodak - Кончилась сырьё для изготовки плёнки"},
    {.company = Company::kodak, .grade = 3, .draws = numbers({68, 94, 132}), .text = "Kodak - Акции дешевеют из-за низкого спроса фотопоратов"},
    {.company = Company::kodak, .grade = 2, .draws = numbers({10, 25, 83, 107}), .text = "Kodak - Террористы расстреляли магазин Kodak, уменьшилась посещаемость"},
    {.company = Company::kodak, .grade = 1, .draws = numbers({35, 95, 108, 116, 123}), .text = "Kodak - Вывеска компании свалилась на мимо проходящего прохожего, уменьшилась посещаемость"},
    {.company = Company::microsoft, .grade = 5, .draws = numbers({69}), .text = "Microsoft - Компания опорафинилась по ошибке Дона Хиггса"},
    {.company = Company::microsoft, .grade = 4, .draws = numbers({42, 84}), .text = "Microsoft - Очередная версия Windows окозалась неудачной"},
    {.company = Company::microsoft, .grade = 3, .draws = numbers({24, 56, 109}), .text = "Microsoft - Дон Хиггс напился и целый день волялся в кустах, авторитет компании уменьшился"},
    {.company = Company::microsoft, .grade = 2, .draws = numbers({4, 14, 70, 96}), .text = "Microsoft - Компанию в какой раз обвинили в мошенничестве"},
    {.company = Company::microsoft, .grade = 1, .draws = numbers({3, 49, 110, 117, 124}), .text = "Microsoft - Цена на акции компании резко упали"},
    {.company = Company::ibm, .grade = 5, .draws = numbers({8}), .text = "IBM - Смерч, землетресение,уроган - все эти несчастья обрушились на эту компанию"},
    {.company = Company::ibm, .grade = 4, .draws = numbers({142, 143}), .text = "IBM - Похоже у этой компании неприятности"},
    {.company = Company::ibm, .grade = 3, .draws = numbers({31, 71, 118}), .text = "IBM - Акции дешевеют"},
    {.company = Company::ibm, .grade = 2, .draws = numbers({9, 44, 85, 125}), .text = "IBM - Цены на акции резко упали"},
    {.company = Company::ibm, .grade = 1, .draws = numbers({57, 72, 97, 133, 147}), .text = "IBM - Цены на акции снижаются"},
    {.company = Company::mara, .grade = 5, .draws = numbers({58}), .text = "CocaCola - Взорвался завод по производству кока-колы"},
    {.company = Company::mara, .grade = 4, .draws = numbers({27, 73}), .text = "CocaCola - Похоже у этой компании закончились запасы колы"},
    {.company = Company::mara, .grade = 3, .draws = numbers({5, 6, 34}), .text = "CocaCola - Акции дешевеют"},
    {.company = Company::mara, .grade = 2, .draws = numbers({13, 51, 59, 74}), .text = "CocaCola - Кто-то опять отравился от кока-колы, уменьшилась посещаемость"},
    {.company = Company::mara, .grade = 1, .draws = numbers({7, 32, 43, 75, 86}), .text = "CocaCola - Цены на акции снижаются"},
    {.company = Company::microsystem, .grade = 5, .draws = numbers({87}), .text = "Microsystem - Землетресение нарушило работоспособность компании"},
    {.company = Company::microsystem, .grade = 4, .draws = numbers({98, 111}), .text = "Microsystem - Местная мафия взяла в заложники директора компании - пришлось платить выкуп"},
    {.company = Company::microsystem, .grade = 3, .draws = numbers({26, 60, 126}), .text = "Microsystem - Местная мафия расстреляла из гранатомётов филиал компании"},
    {.company = Company::microsystem, .grade = 2, .draws = numbers({15, 38, 46, 119}), .text = "Microsystem - Цены на акции резко упали"},
    {.company = Company::microsystem, .grade = 1, .draws = numbers({19, 76, 88, 99, 100}), .text = "Microsystem - Местная мафия убила пару сотрудников, понизился авторитет компании"},
    {.company = Company::creative, .grade = 5, .draws = numbers({150}), .text = "Creative - Директор компании изнасиловал секретаршу, понизился авторитет компании"},
    {.company = Company::creative, .grade = 4, .draws = numbers({30, 47}), .text = "Creative - Компания погарела на выгодном дельце"},
    {.company = Company::creative, .grade = 3, .draws = numbers({61, 112, 144}), .text = "Creative - Акции дешевеют из-за плохого качества продукции"},
    {.company = Company::creative, .grade = 2, .draws = numbers({16, 29, 39, 62}), .text = "Creative - Низкое качество CD-ROM'ов повлияло на стоимость акций"},
    {.company = Company::creative, .grade = 1, .draws = numbers({17, 77, 89, 120, 145}), .text = "Creative - Избыток продукции"},
    {.company = Company::misumi, .grade = 5, .draws = numbers({113}), .text = "Misumi - Смерч, землетресение,уроган - все эти несчастья обрушились на эту компанию"},
    {.company = Company::misumi, .grade = 4, .draws = numbers({90, 101}), .text = "Misumi - Похоже у этой компании неприятности"},
    {.company = Company::misumi, .grade = 3, .draws = numbers({48, 78, 134}), .text = "Misumi - Акции дешевеют из-за плохой репутации"},
    {.company = Company::misumi, .grade = 2, .draws = numbers({18, 63, 127, 135}), .text = "Misumi - Цены на акции резко упали"},
    {.company = Company::misumi, .grade = 1, .draws = numbers({79, 90, 102, 136, 137}), .text = "Misumi - Цены на акции снижаются"},
});
// clang-format on

// The most items a single draw brings (a number may be shared by items).
constexpr std::size_t mostItemsOfOneDraw() {
  // Scans every draw from 0 through kNewsRange inclusive against all fifty items, 151 × 50 checks.
  // The scan runs at compile time because kSummaryLines is constexpr and uses it.
  std::size_t most = 0;
  for (std::int16_t n = 0; n <= kNewsRange; ++n) {
    // A number shared between items counts once per item. Draw 13 brings both NTT's grade 4 and
    // CocaCola's grade 2, and 90 brings both of Misumi's grades 4 and 1, so the result is at least
    // 2. A number that no item lists, such as 0, counts nothing.
    std::size_t count = 0;
    for (const NewsItem& item : kNews) count += item.matches(n) ? 1 : 0;
    // Only the highest count is kept, since it bounds a whole season's summary. A result of 2
    // would make kSummaryLines 3 + 3 × 2 = 9.
    if (count > most) most = count;
  }
  return most;
}

namespace season {

// A season draws its news three times.
inline constexpr int kNewsDraws = 3;
// The incidents a season may report above its news: the bank robbed, a
// business lost, a staff member lost.
inline constexpr std::size_t kIncidentLines = 3;
// The longest summary a season can write.
inline constexpr std::size_t kSummaryLines =
    kIncidentLines + static_cast<std::size_t>(kNewsDraws) * mostItemsOfOneDraw();

// A season's news draw (proverkapogoda): the lines it brings to the season
// summary, the season's incident lines first, and the grades it leaves.
// The summary's cursor (nomerstroki) moves past every line.
std::vector<std::string> proverkapogoda(GameState& s, Platform& platform);
// The same draw, its lines written below those already in `summary`.
void proverkapogoda(GameState& s, Platform& platform, std::vector<std::string>& summary);

}  // namespace season

}  // namespace torgov
