// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_stage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "support/playbook.h"
#include "ui/binder.h"
#include "ui/frames.h"
#include "ui/look.h"
#include "ui/shell.h"
#include "ui/view_registry.h"
#include "ui/widget_factory.h"
#include "ui/window_view.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov::scripted {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(std::string message) {
  throw ScriptFailure{.message = std::move(message), .where = {}};
}

std::string str(const QString& text) {
  return text.toStdString();
}

// The scripted platform whose windows are also on the (offscreen) screen:
// each shown window gets its view in a dialog frame or a window frame, as the
// game's own platform gives it, and loses it when the program lets it go.
class WidgetPlatform final : public ScriptedPlatform {
 public:
  void showModal(Window& window) override {
    QWidget& shell = frames_.frame(window, true);
    shell.show();
    // The script plays inside the window until the game closes it, as the
    // toolkit's own loop would run the player's clicks.
    ScriptedPlatform::showModal(window);
  }

  void showModeless(Window& window) override {
    QWidget& shell = frames_.frame(window, false);
    shell.show();
    shell.raise();
    ScriptedPlatform::showModeless(window);
  }

  void hide(Window& window) override {
    if (QWidget* shell = frames_.shell(window)) shell->hide();
    ScriptedPlatform::hide(window);
  }

  void unload(Window& window) override {
    frames_.release(window);
    ScriptedPlatform::unload(window);
  }

  [[noreturn]] void endProgram() override {
    frames_.hideAll();
    ScriptedPlatform::endProgram();
  }

  ui::WindowView* view(const Window& window) const { return frames_.view(window); }
  QWidget* shell(const Window& window) const { return frames_.shell(window); }

 private:
  // The player's close control asks the game, as on the real platform.
  ui::Frames frames_{[](ui::WindowView& view) { view.binder().requestClose(); }};
};

// The offscreen screen says at every window that it cannot raise it or fit
// it to its contents, and the toolkit that it picked a runtime folder; the
// rest is worth reading.
QtMessageHandler previous = nullptr;

void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && (text.startsWith(QLatin1String("This plugin does not support")) ||
                               text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))))
    return;
  if (previous != nullptr) previous(type, context, text);
}

QApplication& application() {
  previous = qInstallMessageHandler(quietOffscreen);
  static int argc = 1;
  static char name[] = "torgov-scenarios-widgets";
  static char* argv[] = {name, nullptr};
  // Made once per scenario's process and kept by the stage.
  return *new QApplication(argc, argv);
}

class WidgetStage final : public Stage {
 public:
  WidgetStage() : app_(&application()) { ui::applyLook(); }

  ~WidgetStage() override {
    platform_.reset();
    delete app_;
  }

  ScriptedPlatform& platform() override { return *platform_; }

  // ---- the player ------------------------------------------------------

  void reach(const std::string& what, const Control& control) override {
    QWidget& w = widgetOf(what, control);
    if (!w.isVisible()) fail(what + "the control is shown, its widget is not on the screen");
    if (!w.isEnabled()) fail(what + "its widget is disabled on the screen");
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != w.window()) {
      fail(what + "its window is blocked on the screen by the modal window " +
           str(modal->windowTitle()));
    }
  }

  void click(Control& control) override {
    QWidget& w = widgetOf("click " + control.name() + ": ", control);
    if (qobject_cast<QRadioButton*>(&w) != nullptr || qobject_cast<QCheckBox*>(&w) != nullptr) {
      // A round or square mark takes clicks on itself and its text, at the left.
      QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(8, w.height() / 2));
    } else if (qobject_cast<QAbstractButton*>(&w) != nullptr) {
      QTest::mouseClick(&w, Qt::LeftButton);
    } else {
      fail("click " + control.name() + ": its widget is no button and takes no click");
    }
  }

  void hover(Control& control) override {
    QWidget& w = widgetOf("hover " + control.name() + ": ", control);
    const ui::Binder& binder = platform_->view(control.window())->binder();
    // A point of the widget itself, not of another control inside it (a frame
    // holds buttons): the mouse is over this control only.
    QPoint at = w.rect().center();
    for (int y = 1; y < std::max(2, w.height()); y += 3) {
      bool found = false;
      for (int x = 1; x < std::max(2, w.width()); x += 3) {
        QWidget* inner = w.childAt(x, y);
        bool other = false;
        for (; inner != nullptr && inner != &w; inner = inner->parentWidget())
          if (const Control* c = binder.control(*inner); c != nullptr && c != &control)
            other = true;
        if (!other) {
          at = QPoint(x, y);
          found = true;
          break;
        }
      }
      if (found) break;
    }
    QMouseEvent move(QEvent::MouseMove, at, w.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
  }

  void type(Control& box, const std::string& text) override {
    QWidget& w = widgetOf("type " + box.name() + ": ", box);
    w.setFocus();
    // The player selects what the box holds and types the new text over it.
    if (auto* line = qobject_cast<QLineEdit*>(&w)) {
      if (line->isReadOnly()) fail("type " + box.name() + ": its widget is read-only");
      line->selectAll();
      line->insert(QString::fromStdString(text));
    } else if (auto* page = qobject_cast<QPlainTextEdit*>(&w)) {
      if (page->isReadOnly()) fail("type " + box.name() + ": its widget is read-only");
      page->selectAll();
      page->insertPlainText(QString::fromStdString(text));
    } else {
      fail("type " + box.name() + ": its widget is no text box");
    }
  }

  void select(Control& list, const std::string& item) override {
    const std::string what = "select " + list.name() + ": ";
    QWidget& w = widgetOf(what, list);
    const QString wanted = QString::fromStdString(item);
    if (auto* drives = qobject_cast<QComboBox*>(&w)) {
      const int index = drives->findText(wanted);
      if (index < 0) fail(what + "the drive list on the screen offers no " + support::quote(item));
      drives->setCurrentIndex(index);
      emit drives->activated(index);
      return;
    }
    auto* rows = qobject_cast<QListWidget*>(&w);
    if (rows == nullptr) fail(what + "its widget is no list");
    if (list.kind() == ControlKind::FileList || list.kind() == ControlKind::ListBox) {
      clickRow(what, *rows, wanted, false);
      return;
    }
    // A directory is reached a level at a time, by a double click on each.
    const fs::path steps = fs::path(item).lexically_relative(fs::path(list.text()));
    for (const fs::path& step : steps) {
      if (step == ".") continue;
      clickRow(what, *rows, QString::fromStdString(step.string()), true);
    }
  }

  void close(Window& window) override {
    QWidget* shell = platform_->shell(window);
    if (shell == nullptr)
      fail("close " + window.name() + ": the window has no frame on the screen");
    shell->close();
  }

  // ---- reading ---------------------------------------------------------

  std::string shown(const Control& control) override {
    const std::string own = controlText(control);
    QWidget* w = widgetOf(control);
    if (w == nullptr) return own;
    const std::string seen = read(control, *w);
    if (seen != own) mismatch(control, "shows", support::quote(seen), support::quote(own));
    return seen;
  }

  std::string caption(const Window& window) override {
    QWidget* shell = platform_->shell(window);
    if (shell == nullptr) return window.caption();
    const std::string seen = str(shell->windowTitle());
    if (seen != window.caption()) {
      fail("window " + window.name() + " is titled " + support::quote(seen) +
           " on the screen, the game's caption is " + support::quote(window.caption()));
    }
    return seen;
  }

  bool visible(const Control& control) override {
    QWidget* w = widgetOf(control);
    if (w == nullptr) return control.visible();
    const bool seen = !w->isHidden();
    if (seen != control.visible())
      mismatch(control, "is", seen ? "shown" : "hidden", control.visible() ? "shown" : "hidden");
    return seen;
  }

  bool locked(const Control& control) override {
    QWidget* w = widgetOf(control);
    bool seen = control.locked();
    if (auto* line = qobject_cast<QLineEdit*>(w)) seen = line->isReadOnly();
    if (auto* page = qobject_cast<QPlainTextEdit*>(w)) seen = page->isReadOnly();
    if (seen != control.locked()) {
      mismatch(control, "is", seen ? "read-only" : "open to typing",
               control.locked() ? "locked" : "unlocked");
    }
    return seen;
  }

  std::vector<std::string> items(const Control& control) override {
    QWidget* w = widgetOf(control);
    std::vector<std::string> seen;
    if (auto* drives = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < drives->count(); ++i) seen.push_back(str(drives->itemText(i)));
    } else if (auto* rows = qobject_cast<QListWidget*>(w)) {
      for (int i = 0; i < rows->count(); ++i) seen.push_back(str(rows->item(i)->text()));
    } else {
      return control.items();
    }
    if (seen != control.items()) {
      const auto list = [](const std::vector<std::string>& items) {
        std::string out = "[";
        for (std::size_t i = 0; i < items.size(); ++i)
          out += (i ? " " : "") + support::quote(items[i]);
        return out + "]";
      };
      mismatch(control, "lists", list(seen), list(control.items()));
    }
    return seen;
  }

  std::string tip(const Control& control) override {
    const QWidget* w = widgetOf(control);
    const std::string seen = w == nullptr ? std::string() : str(w->toolTip());
    // The widget may add the keys that press it after the game's words.
    if (seen.rfind(control.tip(), 0) != 0)
      mismatch(control, "has the tip", support::quote(seen), support::quote(control.tip()));
    return control.tip();
  }

  bool isOpen(const Window& window) override {
    const bool open = platform_->isShown(window);
    const QWidget* shell = platform_->shell(window);
    const bool seen = shell != nullptr && shell->isVisible();
    if (seen != open) {
      fail("window " + window.name() + " is " + (seen ? "on" : "off") +
           " the screen, the game has it " + (open ? "shown" : "closed"));
    }
    return seen;
  }

  void settle() override {
    // Views finish their own work (a figure drawn after a spin, a layout
    // fitted) and let go of the frames of windows the game released.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

 private:
  QWidget* widgetOf(const Control& control) const {
    ui::WindowView* view = platform_->view(control.window());
    return view == nullptr ? nullptr : view->binder().widget(control);
  }

  QWidget& widgetOf(const std::string& what, const Control& control) const {
    ui::WindowView* view = platform_->view(control.window());
    if (view == nullptr) fail(what + "window " + control.window().name() + " has no view");
    QWidget* w = view->binder().widget(control);
    if (w == nullptr) fail(what + "the view has no widget named " + control.name());
    return *w;
  }

  // What a widget shows in the place of the control's text, value or caption.
  static std::string read(const Control& control, QWidget& w) {
    if (auto* line = qobject_cast<QLineEdit*>(&w)) return str(line->text());
    if (auto* page = qobject_cast<QPlainTextEdit*>(&w)) return str(page->toPlainText());
    if (control.kind() == ControlKind::CheckBox || control.kind() == ControlKind::OptionButton) {
      if (auto* button = qobject_cast<QAbstractButton*>(&w)) return button->isChecked() ? "1" : "0";
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&w)) return str(button->text());
    if (auto* label = qobject_cast<QLabel*>(&w)) return str(label->text());
    if (auto* frame = qobject_cast<QGroupBox*>(&w)) return str(frame->title());
    if (auto* drives = qobject_cast<QComboBox*>(&w)) return str(drives->currentText());
    // A folder or file list carries its folder as its tool tip.
    if (qobject_cast<QListWidget*>(&w) != nullptr) return str(w.toolTip());
    return controlText(control);
  }

  [[noreturn]] static void mismatch(const Control& control, const std::string& verb,
                                    const std::string& seen, const std::string& own) {
    fail("widget " + control.window().name() + "." + control.name() + " " + verb + " " + seen +
         " while the control holds " + own);
  }

  void clickRow(const std::string& what, QListWidget& rows, const QString& text, bool twice) {
    const auto found = rows.findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
      fail(what + "the list on the screen offers no " + support::quote(str(text)));
    QListWidgetItem* row = found.front();
    rows.scrollToItem(row);
    const QPoint at = rows.visualItemRect(row).center();
    QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, at);
    if (!twice) return;
    // The second press of a double click comes as a double click of its own.
    QTest::mouseDClick(rows.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(rows.viewport(), Qt::LeftButton, {}, at);
  }

  QApplication* app_;
  std::unique_ptr<WidgetPlatform> platform_ = std::make_unique<WidgetPlatform>();
};

}  // namespace

std::unique_ptr<Stage> widgetStage() {
  return std::make_unique<WidgetStage>();
}

}  // namespace torgov::scripted
