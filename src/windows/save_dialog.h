// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that picks where a game is saved or which game is loaded.
#pragma once

#include <string>

#include "core/window.h"

namespace torgov {

class savegame : public Window {
 public:
  static constexpr std::string_view kName = "savegame";
  explicit savegame(Program& program);

  void Form_Load() override;
  void disksave_Change();
  void Dirsave_Change();
  void filesave_Click();
  void cmdsave_Click();
  void cmdload_Click();
  void cmdexit_Click();
  void closeRequested() override { cmdexit_Click(); }

  // The path the dialog builds from the directory and the typed name.
  std::string path() const;

  Control& disksave = make("disksave", ControlKind::DriveList);
  Control& Dirsave = make("Dirsave", ControlKind::DirList);
  Control& filesave = make("filesave", ControlKind::FileList);
  Control& Label1 = make("Label1", ControlKind::Label, "Введите имя файла:");
  Control& Label2 = make("Label2", ControlKind::Label, "Выберите файл игры из списка:");
  Control& txtsavegame = make("txtsavegame", ControlKind::TextBox);
  Control& cmdsave = make("cmdsave", ControlKind::CommandButton, "Сохранить");
  Control& cmdload = make("cmdload", ControlKind::CommandButton, "Загрузить");
  Control& cmdexit = make("cmdexit", ControlKind::CommandButton, "Выйти");
  // The description (opisanie) of the saved game picked in the list.
  Control& lblopisanie = make("lblopisanie", ControlKind::Label);

 private:
  void showDirectory(const std::string& path);
  // What lblopisanie says of the saved game at `file`.
  std::string describe(const std::string& file) const;
  void close();
};

}  // namespace torgov
