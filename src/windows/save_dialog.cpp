// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/save_dialog.h"

#include <algorithm>
#include <filesystem>
#include <variant>

#include "core/numbers.h"
#include "persistence/save_text.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kExtension = ".trg";
// The setting that keeps the folder of the last game saved or loaded.
constexpr std::string_view kLastFolder = "papka";

bool endsWithExtension(const std::string& name) {
  if (name.size() < kExtension.size()) return false;
  for (std::size_t i = 0; i < kExtension.size(); ++i) {
    char c = name[name.size() - kExtension.size() + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kExtension[i]) return false;
  }
  return true;
}

}  // namespace

savegame::savegame(Program& program) : Window(program, std::string(kName), "Сохранить игру") {
  disksave.setTitle("Диск");
  Dirsave.setTitle("Папка");
  filesave.setTitle("Файлы игр");
  txtsavegame.setTitle("Имя файла");
  Label1.setVisible(false);
  Label2.setVisible(false);
  cmdsave.setVisible(false);
  cmdload.setVisible(false);
  disksave.onChange = [this] { disksave_Change(); };
  Dirsave.onChange = [this] { Dirsave_Change(); };
  filesave.onClick = [this] { filesave_Click(); };
  cmdsave.onClick = [this] { cmdsave_Click(); };
  cmdload.onClick = [this] { cmdload_Click(); };
  cmdexit.onClick = [this] { cmdexit_Click(); };
}

void savegame::Form_Load() {
  Platform& platform = program().platform();
  // The folder of the last game saved or loaded, while it is still there;
  // the first time, and after it is gone, the current folder.
  std::string here = platform.setting(kLastFolder);
  if (here.empty() || !platform.listDirectory(here)) here = platform.currentDirectory();
  disksave.setItems(platform.drives());
  // The lists follow each other by their Change events from here on.
  Dirsave.setText(here);
  disksave.setText(fs::path(here).root_path().string());
  const GameState& s = program().state();
  if (s.rezimsave == kTrue) {
    cmdsave.setVisible(true);
    Label1.setVisible(true);
  } else {
    setCaption("Загрузить игру");
    cmdload.setVisible(true);
    Label2.setVisible(true);
    txtsavegame.setLocked(true);
  }
}

void savegame::showDirectory(const std::string& path) {
  std::vector<std::string> dirs;
  std::vector<std::string> files;
  if (const auto entries = program().platform().listDirectory(path)) {
    for (const Platform::DirEntry& e : *entries) {
      if (e.directory) {
        // Folders named with a leading dot are the system's and programs' own.
        if (!e.name.starts_with('.')) dirs.push_back(e.name);
      } else if (endsWithExtension(e.name)) {
        files.push_back(e.name);
      }
    }
  }
  // ".." leads up a level, as long as there is a level above.
  const fs::path here(path);
  if (here.has_relative_path()) dirs.insert(dirs.begin(), "..");
  Dirsave.setItems(std::move(dirs));
  filesave.setText(path);
  filesave.setItems(std::move(files));
  // A name typed or picked belongs to the folder left behind.
  txtsavegame.setText({});
  lblopisanie.setCaption({});
}

void savegame::disksave_Change() {
  const std::string drive = disksave.text();
  // A drive that cannot be read is ignored: the lists stay where they were.
  if (!program().platform().listDirectory(drive)) {
    filesave.setText(Dirsave.text());
    return;
  }
  if (fs::path(Dirsave.text()).root_path() != fs::path(drive)) Dirsave.setText(drive);
}

void savegame::Dirsave_Change() {
  // A path reached through ".." is shown in its plain form; writing it back
  // raises this handler once more with the plain path.
  fs::path plain = fs::path(Dirsave.text()).lexically_normal();
  if (plain.has_relative_path() && !plain.has_filename()) plain = plain.parent_path();
  if (plain.string() != Dirsave.text() && !plain.empty()) {
    Dirsave.setText(plain.string());
    return;
  }
  const std::string dir = Dirsave.text();
  if (!program().platform().listDirectory(dir)) return;
  showDirectory(dir);
}

void savegame::filesave_Click() {
  if (program().state().rezimload != kTrue) return;
  if (filesave.listIndex() < 0) return;
  txtsavegame.setText(filesave.items()[static_cast<std::size_t>(filesave.listIndex())]);
  lblopisanie.setCaption(describe(path()));
}

std::string savegame::describe(const std::string& file) const {
  const FileBytes bytes = save_text::readFile(program().platform(), file);
  if (const auto* why = std::get_if<ReadRefusal>(&bytes)) {
    switch (*why) {
      case ReadRefusal::Unopened:
        return "Файл не открывается";
      case ReadRefusal::TooLarge:
        return "Файл слишком велик для сохранённой игры";
      case ReadRefusal::Directory:
      case ReadRefusal::Pipe:
      case ReadRefusal::Socket:
      case ReadRefusal::Device:
        break;
    }
    return "Это " + std::string(save_text::kindOf(*why)) + ", а не файл игры";
  }
  const std::variant<GameState, save_text::LoadProblem> decoded =
      save_text::read(std::get<std::string>(bytes));
  const GameState* game = std::get_if<GameState>(&decoded);
  // A file the loader would refuse is no game to describe.
  if (game == nullptr) return "Файл повреждён";
  return game->imia + ", " + game->nazvaniesezona + " " + num(game->god) + ", состояние " +
         num(game->all);
}

std::string savegame::path() const {
  // The platform's separator joins them; a root directory is not doubled.
  return (fs::path(Dirsave.text()) / txtsavegame.text()).string();
}

void savegame::cmdsave_Click() {
  Platform& platform = program().platform();
  // A name typed with its extension is saved under that name, not doubled;
  // the extension alone is no name.
  const std::string& typed = txtsavegame.text();
  if (typed.empty() || (typed.size() == kExtension.size() && endsWithExtension(typed))) {
    platform.messageBox("Нет имени", "Введите имя записываемой игры", Icon::Stop);
    return;
  }
  // A control character (a zero byte, a tab, a line end) cannot stand in a
  // file name the player could see or type again; a zero byte would even cut
  // the name short and save under another file.
  if (std::any_of(typed.begin(), typed.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7F;
      })) {
    platform.messageBox("Имя файла",
                        "В имени файла не должно быть управляющих знаков (табуляции, перевода "
                        "строки и подобных)",
                        Icon::Stop);
    return;
  }
  // The folder is chosen in the list; a name that names another folder would
  // write where the player is not looking.
  if (typed.find('/') != std::string::npos ||
      typed.find(static_cast<char>(fs::path::preferred_separator)) != std::string::npos) {
    platform.messageBox(
        "Имя файла", "В имени файла не должно быть знака «/»: папку выберите в списке", Icon::Stop);
    return;
  }
  std::string target = path();
  if (endsWithExtension(target)) target.resize(target.size() - kExtension.size());
  const std::string file = target + std::string(kExtension);
  if (platform.fileExists(file) &&
      !platform.questionBox(
          "Сохранение", "Файл " + fs::path(file).filename().string() + " уже есть. Заменить его?"))
    return;
  program().state().failsave = target;
  Torgov* main = program().torgov();
  if (main != nullptr && main->bizsavegame()) platform.setSetting(kLastFolder, Dirsave.text());
  close();
}

void savegame::cmdload_Click() {
  if (txtsavegame.text().empty()) {
    program().platform().messageBox("Выберите имя игры",
                                    "Выберите имя ранее записанной игры из списка", Icon::Stop);
    return;
  }
  program().state().failload = path();
  // A file that would not load leaves the dialog open for another choice.
  Torgov* main = program().torgov();
  if (main != nullptr && !main->bizloadgame()) return;
  program().platform().setSetting(kLastFolder, Dirsave.text());
  close();
}

void savegame::cmdexit_Click() {
  close();
}

void savegame::close() {
  GameState& s = program().state();
  s.rezimsave = kFalse;
  s.rezimload = kFalse;
  program().unload(*this);
}

}  // namespace torgov
