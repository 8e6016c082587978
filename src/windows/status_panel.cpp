// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/status_panel.h"

#include "core/numbers.h"
#include "economy/career.h"
#include "economy/worth.h"
#include "season/turn.h"

namespace torgov {

namespace {

// The figure a box shows, plain decimal as the game writes its numbers.
template <auto Field>
std::string figure(const GameState& s) {
  // s.*Field reads the member named by the pointer-to-member template argument, so one template
  // serves every plain numeric box; the table instantiates it with members of both ProgramFields
  // and GameFields, so GameState must be or derive from each.
  return num(s.*Field);
}

// Returned as stored, with no number formatting; its row marks it as not a figure.
std::string imia(const GameState& s) {
  return s.imia;
}
std::string polozenie(const GameState& s) {
  // rankCaption's view is copied into an owned string, since every row's text function returns
  // std::string by value.
  return std::string(rankCaption(s.polozenie));
}
std::string akcii(const GameState& s) {
  // Counted from the state at each refresh rather than read from a stored field, so it follows the
  // state as it is when the box is written.
  return num(akciiWorth(s));
}
std::string chistaia(const GameState& s) {
  // Also derived at each call, by chistaiaWorth, not stored in the state.
  return num(chistaiaWorth(s));
}
// Nothing to count without a loan.
std::string dolg(const GameState& s) {
  // A zero or negative kredit blanks the box with an empty string; showStatus still writes it, so
  // an old count is cleared once the loan is gone.
  if (s.kredit <= 0) return {};
  // The count comes from the season rules; for example, 3 years left shows "3".
  return num(season::yearsBeforeBankruptcy(s));
}
// The last year before the bank's deadline.
bool dolgWarns(const GameState& s) {
  // The kredit test comes first, so yearsBeforeBankruptcy is never asked without a loan and an
  // empty dolg box never warns; counts of 1 or 0 warn, 2 does not.
  return s.kredit > 0 && season::yearsBeforeBankruptcy(s) <= 1;
}
// The refresh sets the year four blanks after the season's name.
std::string vremia(const GameState& s) {
  // For example, god 5 gives the season's name, four spaces, then "5"; Form_Load writes the same
  // text with one space before the first refresh.
  return s.nazvaniesezona + "    " + num(s.god);
}

}  // namespace

// clang-format off
const std::array<StatusRow, kStatusLineCount> kStatusPanel{{
    {.id = StatusLine::name, .label = "lblmame", .caption = "Ваше имя", .box = "txtname", .text = imia, .hint = "Ваше имя", .figure = false},
    {.id = StatusLine::birzday, .label = "lblbirzday", .caption = "Возраст", .box = "txtbirzday", .text = figure<&ProgramFields::vozrast>, .hint = "Ваш возраст", .figure = true},
    {.id = StatusLine::polozenie, .label = "lblpolozenie", .caption = "Положение", .box = "txtpolozenie", .text = polozenie, .hint = "Ваше положение в обществе", .figure = false},
    {.id = StatusLine::nalichnie, .label = "lblnalichnie", .caption = "Наличные", .box = "txtnalichnie", .text = figure<&GameFields::nalichnie>, .hint = "Ваша наличность ('живые деньги')", .figure = true},
    {.id = StatusLine::nedvizimost, .label = "lblnedvizimost", .caption = "Недвижимость", .box = "txtnedvizimost", .text = figure<&GameFields::nedvizimost>, .hint = "Стоимость всей вашей недвижимости", .figure = true},
    {.id = StatusLine::bank, .label = "lblbank", .caption = "В банке", .box = "txtbank", .text = figure<&GameFields::bank>, .hint = "Столько денег лежит в банке", .figure = true},
    {.id = StatusLine::procenti, .label = "lblpocenti", .caption = "Проценты 5%г", .box = "txtprocenti", .text = figure<&GameFields::procenti>, .hint = "5 процентов от всей суммы в банке вы получаете в год", .figure = true},
    {.id = StatusLine::kredit, .label = "lblkredit", .caption = "Кредит 5%с", .box = "txtkredit", .text = figure<&GameFields::kredit>, .hint = "5 процентов от всей ссуды вы выплачиваете в сезон", .figure = true},
    {.id = StatusLine::dolg, .label = "lbldolg", .caption = "До банкротства", .box = "txtdolg", .text = dolg, .hint = "Сколько лет банк ещё будет ждать возврата кредита", .figure = true, .warn = dolgWarns},
    {.id = StatusLine::rabocii, .label = "lblrabocii", .caption = "Рабочих", .box = "txtrabocii", .text = figure<&GameFields::rabocii>, .hint = "Количество рабочих", .figure = true},
    {.id = StatusLine::all, .label = "lblall", .caption = "Состояние", .box = "txtall", .text = figure<&GameFields::all>, .hint = "Ваш баланс", .figure = true},
    {.id = StatusLine::akcii, .label = "lblakcii", .caption = "Акции", .box = "txtakcii", .text = akcii, .hint = "Сколько принесла бы продажа всех ваших акций сейчас", .figure = true},
    {.id = StatusLine::chistaia, .label = "lblchistaia", .caption = "Чистая стоимость", .box = "txtchistaia", .text = chistaia, .hint = "Стоимость с акциями за вычетом кредита", .figure = true},
    {.id = StatusLine::vremia, .label = "lblvremia", .caption = "Сезон", .box = "txtvremia", .text = vremia, .hint = "Текущее время года и сезон ", .figure = false},
    {.id = StatusLine::rashod, .label = "lblrashod", .caption = "Расход в сезон", .box = "txtrashod", .text = figure<&GameFields::rashod>, .hint = "Расход в сезон", .figure = true},
    {.id = StatusLine::dohod, .label = "lbldahod", .caption = "Доход в сезон", .box = "txtdohod", .text = figure<&GameFields::dohod>, .hint = "Доход в сезон", .figure = true},
    {.id = StatusLine::sloznost, .label = "lab", .caption = "Сложность", .box = "txtsloznost", .text = nullptr, .hint = "", .figure = false},
}};
// clang-format on

}  // namespace torgov
