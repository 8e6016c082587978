// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QLockFile>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "core/prompts.h"
#include "ui/look.h"
#include "ui/placement.h"
#include "ui/shell.h"
#include "ui/view_registry.h"
#include "ui/widget_factory.h"
#include "ui/window_view.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov::ui {

namespace {

QMessageBox::Icon qtIcon(Icon icon) {
  switch (icon) {
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::Stop:
      return QMessageBox::Critical;
    case Icon::Question:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

QtPlatform::QtPlatform() {
  applyLook();
  // A new game hides the old main window before it shows the new one; the
  // program ends only by its own decision or when the player closes the main
  // window.
  QApplication::setQuitOnLastWindowClosed(false);
  // A window closed for good, or gone with the program, keeps its place.
  frames_.onLeaving([this](QWidget& shell) { remember(&shell); });
  // Past this point no box may hold the program up.
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { ending_ = true; });
  randomize();
}

QtPlatform::~QtPlatform() {
  // Windows still shown when the platform goes (the program normally takes
  // its windows first) keep their places too.
  ending_ = true;
  rememberAll();
}

namespace {

// A message box is at least as wide as its title, so the desktop never cuts
// the title short: the title's own width, the icon and buttons of the title
// bar, and the box's borders.
void fitTitle(QMessageBox& box) {
  constexpr int kTitleBarExtras = 160;
  // Title bars mostly write in bold.
  QFont title = QApplication::font();
  title.setBold(true);
  const QFontMetrics metrics(title);
  const int wanted = metrics.horizontalAdvance(box.windowTitle()) + kTitleBarExtras;
  // A message box sizes itself when shown; a spacer in its grid is the one
  // width it keeps.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

void QtPlatform::messageBox(std::string_view title, std::string_view text, Icon icon) {
  PlacedOnShow<QMessageBox> box(qtIcon(icon), qt(title), qt(text), QMessageBox::Ok);
  fitTitle(box);
  placeOver(box);
  box.place = [this](QWidget& shown) { centreBox(shown); };
  box.exec();
}

bool QtPlatform::questionBox(std::string_view title, std::string_view text) {
  PlacedOnShow<QMessageBox> box(QMessageBox::Question, qt(title), qt(text),
                                QMessageBox::Yes | QMessageBox::No);
  fitTitle(box);
  placeOver(box);
  box.place = [this](QWidget& shown) { centreBox(shown); };
  return box.exec() == QMessageBox::Yes;
}

Answer QtPlatform::yesNoCancelBox(std::string_view title, std::string_view text) {
  PlacedOnShow<QMessageBox> box(QMessageBox::Question, qt(title), qt(text),
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  box.place = [this](QWidget& shown) { centreBox(shown); };
  // The game names its three answers itself, whatever the toolkit's language.
  box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
  box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
  box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  placeOver(box);
  // Closing the box is no answer: the game goes on as with Отмена.
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    default:
      return Answer::Cancel;
  }
}

std::string QtPlatform::inputBox(std::string_view prompt, std::string_view title,
                                 std::string_view defaultText) {
  PlacedOnShow<QInputDialog> dialog;
  placeOver(dialog);
  dialog.place = [this](QWidget& shown) { centreBox(shown); };
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(qt(title));
  dialog.setLabelText(qt(prompt));
  dialog.setTextValue(qt(defaultText));
  // The game takes no longer name than this; the box says so by stopping.
  if (auto* line = dialog.findChild<QLineEdit*>())
    line->setMaxLength(static_cast<int>(kLongestName));
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.textValue().toStdString();
}

void QtPlatform::showModal(Window& window) {
  const QPointer<QDialog> dialog = qobject_cast<QDialog*>(&frames_.frame(window, true));
  // Runs until the game hides or unloads the window; the close control only
  // asks the game.
  if (!dialog) return;
  place(window, *dialog);
  placeOver(*dialog);
  dialog->exec();
}

void QtPlatform::showModeless(Window& window) {
  QWidget& shell = frames_.frame(window, false);
  place(window, shell);
  shell.show();
  shell.raise();
  shell.activateWindow();
}

void QtPlatform::hide(Window& window) {
  if (QWidget* shell = frames_.shell(window)) {
    // The windows that open after the main one is gone (the game-over
    // window) still open where it stood.
    if (shell == mainShell_) mainPlace();
    remember(shell);
    shell->hide();
  }
}

void QtPlatform::unload(Window& window) {
  frames_.release(window);
}

bool QtPlatform::isShown(const Window& window) const {
  const QWidget* shell = frames_.shell(window);
  return shell != nullptr && shell->isVisible();
}

float QtPlatform::rnd(const char* /*procedure*/) {
  // 24 random bits fill a float's mantissa exactly: every value is a whole
  // multiple of 2^-24 below 1, and 1 itself never comes.
  const auto bits = static_cast<std::uint32_t>(engine_() >> 8);
  return static_cast<float>(bits) / 16777216.0F;
}

void QtPlatform::randomize() {
  const auto ticks = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
  engine_.seed(seed);
}

FileBytes QtPlatform::readFile(const std::string& path, std::size_t limit) {
  // Not QFile: it opens a pipe by waiting for a writer and reads a device
  // without end. The game's own read looks before it reads.
  return readRegularFile(path, limit);
}

bool QtPlatform::writeFile(const std::string& path, const std::string& bytes) {
  // The same write as everywhere in the game: a short temporary beside the
  // target, on the disk before it is renamed over the target, so a failed
  // save never damages an existing one. (QSaveFile's own temporary name is
  // longer than the target's and fails for names near the file system's
  // limit.)
  return writeFileAtomically(path, bytes);
}

std::string QtPlatform::dataFolder() {
  if (folderBusy_) return {};
  std::string named = Platform::dataFolder();
  if (!named.empty()) return named;
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

QSettings* QtPlatform::store() {
  if (!storeOpened_) {
    storeOpened_ = true;
    const QString folder = QString::fromStdString(dataFolder());
    if (!folder.isEmpty()) {
      // A folder that cannot be made shows when the settings are written.
      QDir().mkpath(folder);
      const QString path = QDir(folder).filePath(QStringLiteral("torgov.ini"));
      if (settingsUsable(path)) store_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
    }
  }
  return store_.get();
}

std::string QtPlatform::setting(std::string_view key) {
  QSettings* settings = store();
  if (settings == nullptr) return Platform::setting(key);
  return settings->value(qt(key)).toString().toStdString();
}

void QtPlatform::setSetting(std::string_view key, std::string_view value) {
  QSettings* settings = store();
  if (settings == nullptr) {
    Platform::setSetting(key, value);
    return;
  }
  settings->setValue(qt(key), qt(value));
  // Written at once: the program may end by std::exit, which no destructor
  // outlives.
  settings->sync();
  if (settings->status() == QSettings::NoError || storeFailureTold_ || ending_) return;
  tellSettings("Не удалось записать настройки в " + settings->fileName().toStdString() +
               ". Игра продолжается, но размеры и места окон не запомнятся.");
}

void QtPlatform::tellSettings(const std::string& text) {
  // One word about the settings a run: the game goes on with what it
  // remembers for this run.
  storeFailureTold_ = true;
  messageBox("Настройки", text, Icon::Information);
}

bool QtPlatform::settingsUsable(const QString& path) {
  // The game's own settings are a few window places: a file larger than
  // this is not the game's, and reading it would hold up every season.
  constexpr qint64 kLargest = 1024 * 1024;
  const QFileInfo info(path);
  if (!info.exists()) return true;
  if (info.isFile() && info.size() > kLargest) {
    const QString aside = path + QStringLiteral(".bad");
    QFile::remove(aside);
    if (!QFile::rename(path, aside)) {
      tellSettings("Файл настроек " + path.toStdString() +
                   " слишком велик и не убирается в сторону. Игра продолжается с настройками "
                   "по умолчанию.");
      return false;
    }
    tellSettings("Файл настроек " + path.toStdString() + " слишком велик; он отложен как " +
                 aside.toStdString() + ", игра продолжается с настройками по умолчанию.");
    return true;
  }
  QFile file(path);
  if (info.isFile() && file.open(QIODevice::ReadOnly)) return true;
  // Kept for this run only; the file itself is left as it is.
  tellSettings("Не удалось прочитать настройки из " + path.toStdString() +
               ". Игра продолжается, но размеры и места окон не запомнятся.");
  return false;
}

void QtPlatform::whenIdle(std::function<void()> task) {
  // A zero timer fires once the events already posted (the repaint among
  // them) have been handled.
  QTimer::singleShot(0, this, std::move(task));
}

bool QtPlatform::claimDataFolder() {
  const QString folder = QString::fromStdString(dataFolder());
  if (folder.isEmpty() || lock_) return true;
  const std::int64_t started = std::time(nullptr);
  QDir().mkpath(folder);
  lock_ = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("torgov.lock")));
  // Held for the whole run: never stale by age, only when its game is gone.
  lock_->setStaleLockTime(0);
  if (!lock_->tryLock(0)) {
    const bool busy = lock_->error() == QLockFile::LockFailedError;
    lock_.reset();
    // A folder where no lock can be made at all: every write there will
    // say for itself what failed.
    if (!busy) return true;
    folderBusy_ = true;
    messageBox("Торгованец",
               "Папку данных " + folder.toStdString() +
                   " сейчас занимает другая запущенная игра. Эта игра пойдёт без "
                   "автосохранения, истории и рекордов.",
               Icon::Information);
    return false;
  }
  // Temporaries of saves that a killed run never finished; any this run
  // makes are younger.
  removeStaleTemporaries(folder.toStdString(), started);
  return true;
}

namespace {

// A window's place in the settings: its frame's top left corner and its size.
QString placeText(const QRect& place) {
  return QStringLiteral("%1 %2 %3 %4")
      .arg(place.x())
      .arg(place.y())
      .arg(place.width())
      .arg(place.height());
}

std::optional<QRect> placeFrom(const QString& text) {
  const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (parts.size() != 4) return std::nullopt;
  int numbers[4] = {};
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    numbers[i] = parts[i].toInt(&ok);
    if (!ok) return std::nullopt;
  }
  if (numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
  return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

}  // namespace

void QtPlatform::place(const Window& window, QWidget& shell) {
  std::erase_if(placed_, [](const Placed& p) { return p.shell.isNull(); });
  for (const Placed& p : placed_)
    if (p.shell == &shell) return;
  const std::string key = "okna/" + window.name();
  const bool main = window.name() == Torgov::kName;
  if (main) mainShell_ = &shell;
  const std::optional<QRect> remembered = placeFrom(qt(setting(key)));
  // Over the main window; the main window itself in the middle of its
  // screen. Where it opens is remembered only once the player moves it.
  if (!remembered || !restore(shell, *remembered))
    centre(shell, main ? std::nullopt : mainPlace(), mainScreen(), mainFrame_);
  placed_.push_back({&shell, key, placeText(QRect(shell.pos(), shell.size()))});
}

std::optional<QRect> QtPlatform::mainPlace() {
  if (mainShell_ && mainShell_->isVisible()) {
    mainPlace_ = mainShell_->frameGeometry();
    mainFrame_ = desktopFrame(mainShell_.data());
  }
  return mainPlace_;
}

QScreen* QtPlatform::mainScreen() {
  if (const std::optional<QRect> main = mainPlace()) return screenShowing(*main);
  const std::optional<QRect> remembered =
      placeFrom(qt(setting("okna/" + std::string(Torgov::kName))));
  if (remembered) {
    const QRect outer(remembered->topLeft(), remembered->size().grownBy(mainFrame_));
    if (QScreen* screen = screenHolding(outer)) return screen;
  }
  return QGuiApplication::primaryScreen();
}

void QtPlatform::centreBox(QWidget& box) {
  centre(box, mainPlace(), mainScreen(), mainFrame_);
}

void QtPlatform::remember(const QWidget* shell) {
  if (shell == nullptr || !shell->isVisible()) return;
  for (Placed& p : placed_) {
    if (p.shell != shell) continue;
    // Written only when the player moved the window or changed its size: a
    // window closed where it stood leaves the settings file alone.
    const QString place = placeText(QRect(shell->pos(), shell->size()));
    if (place == p.stored) continue;
    p.stored = place;
    setSetting(p.key, place.toStdString());
  }
}

void QtPlatform::rememberAll() {
  for (const Placed& p : std::vector<Placed>(placed_)) remember(p.shell.data());
}

void QtPlatform::endProgram() {
  ending_ = true;
  rememberAll();
  std::exit(0);
}

WindowView* QtPlatform::view(const Window& window) const {
  return frames_.view(window);
}

QWidget* QtPlatform::shell(const Window& window) const {
  return frames_.shell(window);
}

void QtPlatform::lastWindowClosed() {
  QCoreApplication::quit();
}

void QtPlatform::placeOver(QWidget& box) {
  QWidget* below = QApplication::activeModalWidget();
  if (below == nullptr) below = QApplication::activeWindow();
  if (below == nullptr || below->window() == &box || !below->isVisible()) return;
  box.winId();
  if (QWindow* handle = box.windowHandle())
    handle->setTransientParent(below->window()->windowHandle());
}

void QtPlatform::closeRequested(WindowView& view) {
  Window* window = view.binder().window();
  if (window == nullptr) return;
  Program& program = window->program();
  const bool main = window == program.torgov();
  view.binder().requestClose();
  if (main && !anyShown(program)) lastWindowClosed();
}

bool QtPlatform::anyShown(const Program& program) const {
  const std::vector<Window*> windows = program.windows();
  return std::any_of(windows.begin(), windows.end(),
                     [this](const Window* w) { return isShown(*w); });
}

}  // namespace torgov::ui
