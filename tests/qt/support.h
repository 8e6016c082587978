// SPDX-License-Identifier: GPL-3.0-or-later
// What the Qt tests share: a platform with answers for the start-up
// questions, a started game, a window holding one control of every kind, and
// a way to act inside a modal window's own event loop.
#pragma once

#include <QWidget>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "core/window.h"
#include "ui/qt_platform.h"
#include "ui/window_view.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov::testing {

class TestPlatform : public ui::QtPlatform {
 public:
  std::deque<std::string> answers;
  int lastWindowClosings = 0;
  // When set, every draw gives this value, so a season or a pull of the
  // bandit comes out the same on every run.
  std::optional<float> draw;
  // When set, the folder the save dialog opens in.
  std::string folder;
  // The player's data folder; empty by default, so the settings (the
  // windows' places among them) last for one test only and no test reaches
  // the machine's own.
  std::string data;

  std::string inputBox(std::string_view prompt, std::string_view title,
                       std::string_view defaultText) override;
  float rnd(const char* procedure) override;
  std::string currentDirectory() override;
  std::string dataFolder() override { return data; }

 protected:
  void lastWindowClosed() override { ++lastWindowClosings; }
};

// Runs `action` on the next modal window that comes up, from inside the
// event loop that window runs.
void onNextModal(std::function<void(QWidget& modal)> action);

// A started game: name and age answered, the difficulty chosen by `choose`
// on the real difficulty window.
class Game {
 public:
  // `data`: the player's data folder (the settings among it); none by default.
  explicit Game(std::function<void(QWidget& difficulty)> choose, std::string data = {});

  TestPlatform platform;
  Program program{platform};

  Torgov& main() const { return *program.torgov(); }
  ui::WindowView& view() const { return *platform.view(main()); }
  template <class W>
  W& widget(const Control& control) const {
    return *qobject_cast<W*>(platform.view(control.window())->widget(control));
  }
};

// Clicks a radio button on its round mark: it takes clicks only on its mark
// and its text.
void clickMark(QWidget& option);

// Clicks the option named `option` and then "cmdgo" in the difficulty window.
std::function<void(QWidget&)> choose(const char* option);

// A window with a control of every kind, shown by the plain grid view.
class Probe : public Window {
 public:
  explicit Probe(Program& program);

  bool staysOpen = false;
  void closeRequested() override;

  Control& cmd = make("cmdprobe", ControlKind::CommandButton, "Кнопка");
  Control& chk = make("chkprobe", ControlKind::CheckBox, "Флажок");
  Control& opt1 = make("Option1", ControlKind::OptionButton, "Первый");
  Control& opt2 = make("Option2", ControlKind::OptionButton, "Второй");
  Control& txt = make("txtprobe", ControlKind::TextBox);
  Control& locked = make("txtlocked", ControlKind::TextBox);
  Control& page = make("txtpage", ControlKind::TextBox);
  Control& lbl = make("lblprobe", ControlKind::Label, "Надпись");
  Control& frm = make("frmprobe", ControlKind::Frame, "Рамка");
  Control& img = make("imgprobe", ControlKind::Image);
  Control& drives = make("driveprobe", ControlKind::DriveList);
  Control& dirs = make("dirprobe", ControlKind::DirList);
  Control& files = make("fileprobe", ControlKind::FileList);
  Control& hidden = make("cmdhidden", ControlKind::CommandButton, "Скрытая");
};

}  // namespace torgov::testing
