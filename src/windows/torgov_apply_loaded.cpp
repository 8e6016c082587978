// Saving the main window's game, and applying a loaded game onto it.
#include <filesystem>
#include <variant>

#include "core/cp1251.h"
#include "core/numbers.h"
#include "persistence/save_text.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov {

namespace {

// The player chose the file by its name in the dialog; the message names it so.
std::string fileName(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

}  // namespace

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
  proverka();
  return true;
}

bool Torgov::bizloadgame() {
  const std::optional<std::string> bytes = program().platform().readFile(s.failload);
  if (!bytes) {
    inform("Игра не загружена", "Не удалось открыть файл " + fileName(s.failload) + ".");
    return false;
  }
  const auto refuse = [this](const save_text::LoadProblem& problem) {
    inform("Игра не загружена",
           "Файл " + fileName(s.failload) + " не является сохранённой игрой: " +
               (problem.line > 0 ? "строка " + num(problem.line) + ": " : std::string()) +
               problem.what + ".");
    return false;
  };
  const std::variant<GameState, save_text::LoadProblem> decoded = save_text::decode(*bytes);
  if (const auto* problem = std::get_if<save_text::LoadProblem>(&decoded)) return refuse(*problem);
  const GameState& loaded = std::get<GameState>(decoded);
  if (const auto problem = save_text::check(loaded)) return refuse(*problem);
  // The whole file has been checked: only now does it replace the game.
  save_text::copySaved(loaded, s);

  for (std::size_t i = 0; i < kAssetCount; ++i) {
    AssetState& a = assets[i];
    Control& box = *assetControls[i].chk;
    if (a.marker == 1) {
      box.setValue(1);
      a.est = kTrue;
    } else {
      a.est = kFalse;
      box.setValue(0);
    }
  }
  for (std::size_t i = 0; i < kStaffCount; ++i) {
    StaffState& m = staff[i];
    Control& box = *staffControls[i].chk;
    if (m.marker == 1) {
      box.setValue(1);
      m.est = kTrue;
      showStaffButtons(kStaff[i].id, true);
    } else {
      m.est = kFalse;
      box.setValue(0);
      showStaffButtons(kStaff[i].id, false);
    }
  }
  rebuildWages();
  proverka();
  poroverkabirza();
  // The price boxes and the difficulty show what the file brought.
  txtcenarabochego.setText(num(cenarabochego));
  for (std::size_t i = 0; i < kStaffCount; ++i)
    staffControls[i].txtcena->setText(num(staff[i].cena));
  for (std::size_t i = 0; i < kAssetCount; ++i)
    assetControls[i].txtcena->setText(num(assets[i].cena));
  txtsloznost.setText(std::string(difficultyName(s.sloznost)));
  return true;
}

void Torgov::rebuildWages() {
  // The file carries the season expense but not the workers' wages: what the
  // owned assets and staff do not explain is the workers' share, spread over
  // them as evenly as whole dollars allow.
  std::int64_t explained = 0;
  for (const AssetState& a : assets)
    if (a.est == kTrue) explained += a.rashod;
  for (const StaffState& m : staff)
    if (m.est == kTrue) explained += m.rashod;
  const std::int64_t workers = nomerrabochego;
  if (workers <= 0) return;
  const std::int64_t share = std::max<std::int64_t>(std::int64_t{rashod} - explained, 0);
  const std::int64_t base = share / workers;
  const std::int64_t extra = share % workers;
  for (std::int64_t k = 1; k <= workers; ++k)
    rashodrabochego[static_cast<std::size_t>(k)] = clamp16(base + (k <= extra ? 1 : 0));
}

}  // namespace torgov
