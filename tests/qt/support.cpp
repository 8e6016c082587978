// SPDX-License-Identifier: GPL-3.0-or-later
#include "support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>

namespace torgov::testing {

// Hands out the queued answers oldest first; with none left it warns and returns an empty answer
// rather than stopping the test.
std::string TestPlatform::inputBox(std::string_view, std::string_view, std::string_view) {
  if (answers.empty()) {
    qWarning("an input box with no answer queued");
    return {};
  }
  std::string answer = answers.front();
  answers.pop_front();
  return answer;
}

// With `draw` set, each call returns that one value whatever the procedure; otherwise the Qt
// platform draws as usual.
float TestPlatform::rnd(const char* procedure) {
  return draw ? *draw : QtPlatform::rnd(procedure);
}

std::string TestPlatform::currentDirectory() {
  return folder.empty() ? QtPlatform::currentDirectory() : folder;
}

// Polls every 5 ms for an active modal widget, so the caller can go straight on to code that opens
// the modal and blocks in its event loop; the heap timer deletes itself once it runs the action or
// after 10000 ms without a modal.
void onNextModal(std::function<void(QWidget& modal)> action) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  auto waited = std::make_shared<QElapsedTimer>();
  waited->start();
  QObject::connect(timer, &QTimer::timeout, [timer, action = std::move(action), waited] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr && waited->elapsed() < 10000) return;
    timer->stop();
    timer->deleteLater();
    if (modal == nullptr) {
      qWarning("no modal window came up");
      return;
    }
    action(*modal);
  });
  timer->start();
}

// The polling is armed before start(), since start opens the difficulty window modally and returns
// only after it closes; the two answers feed the name and age input boxes.
Game::Game(std::function<void(QWidget&)> chooseDifficulty, std::string data) {
  platform.answers = {"Тест", "30"};
  platform.data = std::move(data);
  onNextModal(std::move(chooseDifficulty));
  program.start();
}

void clickMark(QWidget& option) {
  // x = 8 lands on the round mark at the button's left edge, and y is the vertical middle.
  QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(8, option.height() / 2));
}

std::function<void(QWidget&)> choose(const char* option) {
  return [option](QWidget& difficulty) {
    clickMark(*difficulty.findChild<QRadioButton*>(option));
    QTest::mouseClick(difficulty.findChild<QPushButton*>("cmdgo"), Qt::LeftButton);
  };
}

Probe::Probe(Program& program) : Window(program, "probe", "Проба") {
  locked.setLocked(true);
  page.setMultiline(true);
  hidden.setVisible(false);
  drives.setItems({"c:", "d:"});
  dirs.setItems({"games", "saves"});
  files.setItems({"one.trg", "two.trg"});
  txt.setText("начало");
}

void Probe::closeRequested() {
  // Lets a test keep the window open by ignoring the close request.
  if (!staysOpen) Window::closeRequested();
}

}  // namespace torgov::testing
