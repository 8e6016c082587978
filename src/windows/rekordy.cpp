// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/rekordy.h"

#include <utility>

#include "core/game_state.h"
#include "core/numbers.h"
#include "economy/career.h"
#include "windows/program.h"

namespace torgov {

namespace {

// The columns' widths in letters; the view shows the table in a font whose
// letters are all as wide, so the columns line up.
constexpr std::size_t kPlaceWidth = 4;  // the mark, then "12."
constexpr std::size_t kNameWidth = 16;
constexpr std::size_t kDifficultyWidth = 9;  // "Нормально"
constexpr std::size_t kEndingWidth = 11;     // "банкротство"
constexpr std::size_t kWorthWidth = 11;      // a sign and ten digits
constexpr std::size_t kSeasonsWidth = 7;     // "Сезонов"
constexpr std::string_view kGap = "  ";
constexpr std::string_view kMark = "*";

// Letters, not bytes: the names are Russian.
std::size_t letters(std::string_view text) {
  std::size_t count = 0;
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so each letter counts once
  // however many bytes it takes: "Пётр" is 8 bytes but 4 letters.
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) ++count;
  return count;
}

// The first `count` letters of `text`.
std::string_view firstLetters(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  // Stops at the lead byte of letter number count+1, so the cut never splits a letter's bytes; a
  // text with no more than `count` letters comes back whole.
  for (std::size_t at = 0; at < text.size(); ++at) {
    if ((static_cast<unsigned char>(text[at]) & 0xC0U) == 0x80U) continue;
    if (seen == count) return text.substr(0, at);
    ++seen;
  }
  return text;
}

std::string left(std::string_view text, std::size_t width) {
  std::string cell(text);
  const std::size_t have = letters(text);
  // Padding is reckoned in letters, since a Cyrillic letter takes two bytes and byte lengths would
  // leave Russian cells short.
  if (have < width) cell.append(width - have, ' ');
  return cell;
}

std::string right(std::string_view text, std::size_t width) {
  const std::size_t have = letters(text);
  // A text wider than its column gets no padding and is not cut, so it pushes the columns after it
  // to the right.
  std::string cell(have < width ? width - have : 0, ' ');
  cell += text;
  return cell;
}

// A long name is cut to its column, and the cut shows.
std::string nameCell(std::string_view name) {
  if (letters(name) <= kNameWidth) return left(name, kNameWidth);
  // Fifteen letters and the ellipsis, which counts as one letter, fill exactly the 16-letter
  // column.
  return std::string(firstLetters(name, kNameWidth - 1)) + "…";
}

std::string line(std::string place, std::string_view name, std::string_view difficulty,
                 std::string_view ending, std::string_view worth, std::string_view seasons,
                 std::string_view rank) {
  std::string out = std::move(place);
  out += ' ';
  out += nameCell(name);
  out += kGap;
  out += left(difficulty, kDifficultyWidth);
  out += kGap;
  out += left(ending, kEndingWidth);
  out += kGap;
  out += right(worth, kWorthWidth);
  out += kGap;
  out += right(seasons, kSeasonsWidth);
  out += kGap;
  out += rank;
  return out;
}

// "1 год", "3 года", "45 лет": how many of something, in Russian.
std::string counted(std::int64_t n, std::string_view one, std::string_view few,
                    std::string_view many) {
  // The last two digits choose the word: 11 to 14 always take the "many" form; otherwise a last
  // digit of 1 takes "one" and 2 to 4 take "few". So 21 gives "год", 23 gives "года" and 112 gives
  // "лет".
  const std::int64_t last2 = (n < 0 ? -n : n) % 100;
  const std::int64_t last = last2 % 10;
  std::string_view word = many;
  if (last2 < 11 || last2 > 14) {
    if (last == 1) word = one;
    if (last >= 2 && last <= 4) word = few;
  }
  return num(n) + " " + std::string(word);
}

std::string years(std::int64_t n) {
  return counted(n, "год", "года", "лет");
}

}  // namespace

std::string recordsHeader() {
  return line(right("№", kPlaceWidth), "Имя", "Сложность", "Конец", "Стоимость", "Сезонов",
              "Положение");
}

std::string recordLine(std::size_t place, const GameRecord& row, bool justEnded) {
  std::string first(justEnded ? kMark : " ");
  // With the mark or a space in front, three letters for the right-aligned place make four, lining
  // up with the header's right("№", kPlaceWidth).
  first += right(num(static_cast<std::int64_t>(place)) + ".", kPlaceWidth - 1);
  return line(std::move(first), row.imia, difficultyName(row.sloznost), endingName(row.ending),
              num(row.all), num(row.seasons), rankCaption(row.polozenie));
}

std::array<RecordCell, kRecordColumns.size()> recordCells(std::size_t place, const GameRecord& row,
                                                          bool justEnded) {
  const auto at = static_cast<std::int64_t>(place);
  // Unlike recordLine, the unmarked place gets no leading space, and each figure column carries
  // its number as a value so the view can order by value rather than by text.
  return {{
      {.text = std::string(justEnded ? kMark : "") + num(at) + ".", .value = at},
      {.text = row.imia},
      {.text = std::string(difficultyName(row.sloznost))},
      {.text = std::string(endingName(row.ending))},
      {.text = grouped(row.all), .value = row.all},
      {.text = grouped(row.seasons), .value = row.seasons},
      {.text = std::string(rankCaption(row.polozenie))},
  }};
}

std::string recordDescription(const GameRecord& row) {
  std::string out = row.imia + ", " + years(row.nachvozrast) + " — " + years(row.vozrast);
  const std::string_view difficulty = difficultyName(row.sloznost);
  // A difficulty with no name is left out rather than leaving an empty item between commas.
  if (!difficulty.empty()) out += ", " + std::string(difficulty);
  out += ", " + std::string(endingName(row.ending));
  out += ", " + counted(row.seasons, "сезон", "сезона", "сезонов");
  out += ", итог " + grouped(row.all) + ", наибольшая стоимость " + grouped(row.maxAll);
  if (!row.date.empty()) out += ", " + row.date;
  return out;
}

rekordy::rekordy(Program& program) : Window(program, std::string(kName), "Рекорды") {
  lstrekordy.setTitle("Рекорды");
  lblzagolovok.setCaption(recordsHeader());
  // Any filter button clicked redraws the table for the difficulty now selected.
  for (Control* option : filters) option->onClick = [this] { refresh(); };
  lstrekordy.onClick = [this] { lstrekordy_Click(); };
  cmdexit.onClick = [this] { cmdexit_Click(); };
}

void rekordy::Form_Load() {
  // Every difficulty at first; selecting the button fills the table.
  optvse.setValue(1);
}

std::int16_t rekordy::filter() const {
  // The first selected button decides; with none selected the filter falls back to 0, every
  // difficulty.
  for (std::size_t i = 0; i < filters.size(); ++i)
    if (filters[i]->value() != 0) return static_cast<std::int16_t>(i);
  return 0;
}

void rekordy::refresh() {
  Chronicle& chronicle = program().chronicle();
  shown_ = chronicle.best(kShown, filter());
  const std::int64_t last = chronicle.lastEnded();
  std::vector<std::string> items;
  int justEnded = -1;
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    // A lastEnded of 0 never marks a row, so a table shown before any game has ended carries no
    // mark.
    const bool marked = last != 0 && shown_[i].id == last;
    if (marked) justEnded = static_cast<int>(i);
    items.push_back(recordLine(i + 1, shown_[i], marked));
  }
  // The placeholder line has no game behind it: shown_ stays empty, so a click on it finds its
  // index out of range and clears the description.
  if (items.empty()) items.emplace_back(kNoRecords);
  justEnded_ = justEnded;
  lblznak.setVisible(justEnded >= 0);
  lstrekordy.setItems(std::move(items));
  // The game just ended stands chosen, and described, when it made the table.
  lstrekordy.setListIndex(justEnded);
  // Called directly so the description matches the new table: the game just ended is described, or
  // the description is cleared when justEnded is -1.
  lstrekordy_Click();
  if (onRefresh) onRefresh();
}

void rekordy::lstrekordy_Click() {
  const int at = lstrekordy.listIndex();
  if (at < 0 || static_cast<std::size_t>(at) >= shown_.size()) {
    lblopisanie.setCaption({});
    return;
  }
  lblopisanie.setCaption(recordDescription(shown_[static_cast<std::size_t>(at)]));
}

void rekordy::cmdexit_Click() {
  program().unload(*this);
}

}  // namespace torgov
