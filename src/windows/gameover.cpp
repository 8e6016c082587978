// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/gameover.h"

#include "core/numbers.h"
#include "economy/career.h"
#include "season/help_text.h"
#include "windows/istoria.h"
#include "windows/program.h"
#include "windows/rekordy.h"
#include "windows/torgov.h"

namespace torgov {

const char* const kVersion = "Version 2.8";
const char* const kDisclaimer =
    "Свободная программа по лицензии GNU GPL версии 3 или более поздней, без каких-либо "
    "гарантий. Все имена и события вымышлены.";

gameover::gameover(Program& program) : Window(program, std::string(kName), "О программе") {
  cmdnew.onClick = [this] { cmdnew_Click(); };
  cmdexit.onClick = [this] { cmdexit_Click(); };
  cmdrekordy.onClick = [this] { cmdrekordy_Click(); };
  cmdistoria.onClick = [this] { cmdistoria_Click(); };
}

std::string endingSummary(const GameRecord& row) {
  return "Игра окончена: " + std::string(endingName(row.ending)) +
         ". Сезонов: " + num(row.seasons) + ", возраст: " + num(row.vozrast) +
         ", стоимость: " + grouped(row.all) +
         ", положение: " + std::string(rankCaption(row.polozenie)) + ".";
}

void gameover::showEnding(const std::optional<GameRecord>& row) {
  // Without a row the label is cleared, so an earlier game's summary never lingers.
  lblitog.setCaption(row ? endingSummary(*row) : std::string());
}

void gameover::cmdrekordy_Click() {
  program().platform().showModal(program().open<rekordy>());
}

void gameover::cmdistoria_Click() {
  program().platform().showModal(program().open<istoria>());
}

void gameover::Form_Load() {
  // The ended game's window goes; the next use of the main window is a new one.
  Program& p = program();
  // torgov() is null when no main window exists; then nothing is hidden or released.
  if (Torgov* main = p.torgov()) {
    p.platform().hide(*main);
    // After this the main window is gone. That is why closing the game-over window ends the
    // program and why cmdnew makes a new main window.
    p.releaseMain();
  }
}

void gameover::cmdnew_Click() {
  Program& p = program();
  // The flag is set in the state before the new main window is made, so that window starts with it
  // already set.
  p.state().perezapusk = kTrue;
  // The game-over window is unloaded before the new main window is created.
  p.unload(*this);
  p.newMainWindow();
}

void gameover::cmdexit_Click() {
  // Ends the whole program, not only this window.
  program().platform().endProgram();
}

about::about(Program& program) : Window(program, std::string(kName), "О программе") {
  cmdexit.onClick = [this] { cmdexit_Click(); };
}

void about::cmdexit_Click() {
  // Unlike gameover's exit, about's only closes itself.
  program().unload(*this);
}

help2::help2(Program& program) : Window(program, std::string(kName), "HELP2") {
  Text1.setTitle("Правила игры");
  Text1.setMultiline(true);
  // Multiline and locked, so the rules can be read but not edited.
  Text1.setLocked(true);
  Text1.setText(rulesText());
  cmdexit.onClick = [this] { cmdexit_Click(); };
}

void help2::cmdexit_Click() {
  program().unload(*this);
}

}  // namespace torgov
