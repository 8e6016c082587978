// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the main window's game, and applying a loaded game onto it.
#include <filesystem>
#include <variant>

#include "core/cp1251.h"
#include "core/numbers.h"
#include "persistence/save_text.h"
#include "windows/program.h"
#include "windows/save_dialog.h"
#include "windows/torgov.h"

namespace torgov {

namespace {

// The player chose the file by its name in the dialog; the message names it so.
std::string fileName(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

}  // namespace

void Torgov::cmdsave_Click() {
  s.rezimsave = kTrue;
  s.rezimload = kFalse;
  program().platform().showModal(program().open<savegame>());
}

void Torgov::cmdload_Click() {
  if (!mayLeaveGame()) return;
  s.rezimload = kTrue;
  s.rezimsave = kFalse;
  program().platform().showModal(program().open<savegame>());
}

bool Torgov::bizsavegame() {
  const std::string path = s.failsave + ".trg";
  const std::optional<std::string> bytes = cp1251::encode(save_text::encode(s));
  // The platform writes beside the target and renames over it only when the
  // whole file is down, so a failed save leaves an old game intact.
  if (!bytes || !program().platform().writeFile(path, *bytes)) {
    inform("Игра не сохранена",
           "Не удалось записать файл " + fileName(path) + ". Игра не сохранена.");
    proverka();
    return false;
  }
  s.nesohraneno = kFalse;
  program().gameSaved(*bytes);
  proverka();
  return true;
}

bool Torgov::bizloadgame() {
  const FileBytes file = save_text::readFile(program().platform(), s.failload);
  if (const auto* why = std::get_if<ReadRefusal>(&file)) {
    inform("Игра не загружена", save_text::unreadableText(fileName(s.failload), *why));
    return false;
  }
  const std::string& bytes = std::get<std::string>(file);
  const std::variant<GameState, save_text::LoadProblem> read = save_text::read(bytes);
  if (const auto* problem = std::get_if<save_text::LoadProblem>(&read)) {
    inform("Игра не загружена", save_text::refusalText(fileName(s.failload), *problem));
    return false;
  }
  const GameState& loaded = std::get<GameState>(read);
  // The whole file has been checked: only now does it replace the game.
  save_text::apply(loaded, s);
  // The game in play is now the one in the file: nothing of it is unsaved.
  s.nesohraneno = kFalse;
  seasonPlayed_ = false;
  // What happened since the last turn belongs to the game left behind.
  journalAhead_.clear();
  program().gameLoaded(bytes);
  // The boxes follow what is owned; a box ticked on an owned thing sells nothing.
  for (const AssetRow& row : kAssets) syncAsset(row.id);
  for (const StaffRow& row : kStaff) syncStaff(row.id);
  proverka();
  poroverkabirza();
  // The price boxes and the difficulty show what the file brought.
  showPrices();
  txtsloznost.setText(std::string(difficultyName(s.sloznost)));
  return true;
}

}  // namespace torgov
