// Saving and loading the game of the main window.
#include <filesystem>

#include "core/cp1251.h"
#include "core/numbers.h"
#include "core/registry.h"
#include "persistence/savefile.h"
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
  const std::optional<std::string> bytes = cp1251::encode(writeSave(s));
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
  LoadedGame loaded;
  LoadProblem problem;
  if (!readSave(*bytes, loaded, problem)) {
    inform("Игра не загружена",
           "Файл " + fileName(s.failload) + " не является сохранённой игрой: " +
               (problem.line > 0 ? "строка " + num(problem.line) + ": " : std::string()) +
               problem.what + ".");
    return false;
  }
  // Every line has been checked: only now does the file replace the game.
  const std::vector<std::string>& names = saveLines();
  for (std::size_t i = 0; i < names.size(); ++i)
    assignVar(*lookupVar(s, names[i]), loaded.values[i]);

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
