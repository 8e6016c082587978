// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/zdorov.h"

#include <array>

#include "core/game_state.h"
#include "core/numbers.h"
#include "windows/program.h"

namespace torgov {

namespace {

// The best level first, down to the worst. The two worst levels say "(5)"
// as the doctor has always said it.
constexpr std::array<std::string_view, kHealthMax - kHealthMin + 1> kPhrases{
    "Ваш врач, судя по состоянию Вашего здоровья, а оно ну ОЧЕНЬ хорошее (5) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно великолепное (4) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно отличное (3) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно хорошее (2) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно неплохое (1) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно нормальное (0) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно ниже среднего (-1) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно не идеальное (-2) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно плохое (-3) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно очень плохое (5) , заявляет, ",
    "Ваш врач, судя по состоянию Вашего здоровья, а оно ну ОЧЕНЬ плохое (5) , заявляет, ",
};

}  // namespace

// Builds the doctor's window under kName with a fixed title; the member initialisers have already
// made its four controls when this body runs.
zdorov::zdorov(Program& program) : Window(program, std::string(kName), "Здоровье") {
  // An image control takes the name of its picture as its text.
  Image1.setText("doctor");
  Image1.setTitle("Врач");
  txt1.setTitle("Здоровье");
  txt2.setTitle("Срок жизни");
  // OK is the only way out wired here: it hides and unloads the window.
  cmdok.onClick = [this] { cmdok_Click(); };
}

// Phrases run from the best level down, so the index is kHealthMax minus the level: at kHealthMax
// - 2 it is 2, the third phrase. A level outside the range gives an empty view, and the first box
// then stays empty.
std::string_view zdorov::phrase(std::int16_t zdorovie) {
  if (zdorovie > kHealthMax || zdorovie < kHealthMin) return {};
  return kPhrases[static_cast<std::size_t>(kHealthMax - zdorovie)];
}

void zdorov::Form_Load() {
  const GameState& s = program().state();
  txt1.setText({});
  txt2.setText({});
  txt1.setText(std::string(phrase(s.zdorovie)));
  // The second box finishes the sentence the doctor's phrase leaves open, with the age limit
  // formatted by num.
  txt2.setText("что Вы больше " + num(s.srokjizni) + " не проживёте");
}

void zdorov::cmdok_Click() {
  // The window is hidden before it is unloaded, so the platform stops showing it first.
  program().platform().hide(*this);
  program().unload(*this);
}

}  // namespace torgov
