// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/binder.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <utility>

#include "core/control.h"
#include "core/window.h"
#include "ui/widget_factory.h"
#include "windows/program.h"

namespace torgov::ui {

namespace {

bool holdsAny(const QWidget& container, const std::set<const QWidget*>& wanted) {
  for (const QWidget* w : wanted)
    if (container.isAncestorOf(w)) return true;
  return false;
}

// The children of one container that are or hold one of `wanted`, line by
// line: a widget starting above the middle of a line's first one stands on
// that line.
void readContainer(const QWidget& container, const std::set<const QWidget*>& wanted,
                   std::vector<QWidget*>& out) {
  std::vector<QWidget*> children;
  for (QObject* object : container.children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (child == nullptr || child->isWindow()) continue;
    if (wanted.count(child) != 0 || holdsAny(*child, wanted)) children.push_back(child);
  }
  std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
    return a->geometry().top() < b->geometry().top();
  });
  std::vector<QWidget*> line;
  const auto flush = [&] {
    std::stable_sort(line.begin(), line.end(), [](const QWidget* a, const QWidget* b) {
      const QRect ra = a->geometry();
      const QRect rb = b->geometry();
      return ra.left() != rb.left() ? ra.left() < rb.left() : ra.top() < rb.top();
    });
    for (QWidget* child : line) {
      if (wanted.count(child) != 0) out.push_back(child);
      readContainer(*child, wanted, out);
    }
    line.clear();
  };
  for (QWidget* child : children) {
    if (!line.empty() && child->geometry().top() >= line.front()->geometry().center().y()) flush();
    line.push_back(child);
  }
  flush();
}

}  // namespace

std::vector<QWidget*> inReadingOrder(std::vector<QWidget*> widgets, const QWidget& root) {
  const std::set<const QWidget*> wanted(widgets.begin(), widgets.end());
  std::vector<QWidget*> ordered;
  ordered.reserve(widgets.size());
  readContainer(root, wanted, ordered);
  return ordered;
}

// Lives inside the window's observer: when the program drops the observer
// (it does so when it lets a window go) or destroys the window, the binder
// learns that the window must not be reached any more.
struct Binder::ReleaseSentinel {
  QPointer<Binder> binder;
  ~ReleaseSentinel() {
    if (binder) binder->windowGone();
  }
};

Binder::Binder(Window& window, QWidget& host) : QObject(&host), window_(&window), host_(host) {
  for (Control* control : window.controls()) bind(*control, *createWidget(*control, host));
  host.setWindowTitle(qt(window.caption()));

  auto sentinel = std::make_shared<ReleaseSentinel>();
  sentinel->binder = this;
  window.setObserver([this, sentinel](Control& control) { controlChanged(control); });
  window.setCaptionObserver([this] {
    if (window_ != nullptr) host_.setWindowTitle(qt(window_->caption()));
  });
}

Binder::~Binder() {
  detach();
}

QWidget* Binder::widget(const Control& control) const {
  const auto it = byControl_.find(&control);
  return it == byControl_.end() ? nullptr : it->second;
}

QWidget* Binder::widget(std::string_view name) const {
  const auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

Control* Binder::control(const QWidget& widget) const {
  const auto it = byObject_.find(&widget);
  return it == byObject_.end() ? nullptr : it->second;
}

void Binder::setFileAction(const Control& list, Control* open, Control* name) {
  fileActions_[&list] = {open, name};
}

void Binder::detach() {
  Window* window = std::exchange(window_, nullptr);
  if (window == nullptr) return;
  window->setObserver({});
  window->setCaptionObserver({});
}

void Binder::windowGone() {
  if (window_ == nullptr) return;
  // The window is being let go right now: it must not be touched from here.
  window_ = nullptr;
  emit released();
}

void Binder::requestClose() {
  if (window_ == nullptr) return;
  window_->program().requestClose(*window_);
}

template <class Action>
void Binder::act(Control& control, Action action) {
  if (window_ == nullptr) return;
  const QPointer<Binder> self(this);
  // Keeps the window alive until its widget shows what the handler decided,
  // even when the handler lets the window go.
  const Program::EventScope scope(window_->program());
  action(control);
  if (self && window_ != nullptr) {
    if (QWidget* shown = widget(control)) showControl(control, *shown);
  }
}

void Binder::bind(Control& control, QWidget& widget) {
  widgets_.push_back(&widget);
  byControl_[&control] = &widget;
  byName_[control.name()] = &widget;
  watchMouse(widget, control);

  const auto click = [this, &control] { act(control, [](Control& c) { c.click(); }); };
  switch (control.kind()) {
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
      // `clicked` comes only from the player; a check box has already flipped
      // its tick by then, and the game's answer is shown right after.
      connect(static_cast<QAbstractButton*>(&widget), &QAbstractButton::clicked, this, click);
      break;
    case ControlKind::TextBox:
      if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
        connect(line, &QLineEdit::textEdited, this, [this, &control](const QString& text) {
          act(control, [&text](Control& c) { c.type(text.toStdString()); });
        });
      } else if (auto* page = qobject_cast<QPlainTextEdit*>(&widget)) {
        connect(page, &QPlainTextEdit::textChanged, this, [this, &control, page] {
          act(control, [page](Control& c) { c.type(page->toPlainText().toStdString()); });
        });
      }
      break;
    case ControlKind::DriveList:
      connect(static_cast<QComboBox*>(&widget), &QComboBox::activated, this,
              [this, &control](int index) { pick(control, index); });
      break;
    case ControlKind::DirList:
    case ControlKind::FileList: {
      auto* list = static_cast<QListWidget*>(&widget);
      // A directory is opened, as on the desktop, by a double click or Enter
      // (Enter is taken in the event filter, before the dialog sees it).
      connect(
          list, &QListWidget::itemActivated, this,
          [this, &control, list](QListWidgetItem* item) { activate(control, list->row(item)); });
      // A file is chosen by moving to it, with the mouse or the arrows.
      if (control.kind() == ControlKind::FileList)
        connect(list, &QListWidget::currentRowChanged, this,
                [this, &control](int row) { pick(control, row); });
      break;
    }
    case ControlKind::ListBox:
      connect(static_cast<QListWidget*>(&widget), &QListWidget::currentRowChanged, this,
              [this, &control](int row) { pick(control, row); });
      break;
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::Image:
      break;
  }
}

void Binder::pick(Control& control, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= control.items().size()) return;
  act(control, [index](Control& c) {
    std::string item = c.items()[static_cast<std::size_t>(index)];
    // A directory list lists the directories inside the one it shows; the
    // one picked is opened by its whole path.
    if (c.kind() == ControlKind::DirList) item = (std::filesystem::path(c.text()) / item).string();
    c.select(item);
  });
}

void Binder::activate(Control& control, int index) {
  if (control.kind() == ControlKind::DirList) {
    pick(control, index);
    return;
  }
  if (control.kind() != ControlKind::FileList || window_ == nullptr) return;
  if (index < 0 || static_cast<std::size_t>(index) >= control.items().size()) return;
  // The file in hand is the one chosen, whatever the list had before.
  if (control.listIndex() != index) pick(control, index);
  const auto it = fileActions_.find(&control);
  if (it == fileActions_.end() || window_ == nullptr) return;
  const FileAction action = it->second;
  if (action.open != nullptr && action.open->visible()) {
    if (auto* open = qobject_cast<QAbstractButton*>(widget(*action.open))) open->click();
    return;
  }
  if (action.name == nullptr || action.name->locked()) return;
  const std::string file = control.items()[static_cast<std::size_t>(index)];
  act(*action.name, [&file](Control& c) { c.type(file); });
}

bool Binder::chooseBeside(QWidget& widget, int step) {
  std::vector<QWidget*> group;
  for (QWidget* other : widgets_) {
    const Control* c = control(*other);
    if (c != nullptr && c->kind() == ControlKind::OptionButton &&
        other->parentWidget() == widget.parentWidget() && other->isVisible() && other->isEnabled())
      group.push_back(other);
  }
  group = inReadingOrder(std::move(group), *widget.parentWidget());
  const auto at = std::find(group.begin(), group.end(), &widget);
  if (at == group.end()) return false;
  const auto size = static_cast<std::ptrdiff_t>(group.size());
  const std::ptrdiff_t next = ((at - group.begin()) + step + size) % size;
  QWidget* chosen = group[static_cast<std::size_t>(next)];
  chosen->setFocus(Qt::OtherFocusReason);
  // Chosen as by a click: the game hears of it.
  if (Control* c = control(*chosen); c != nullptr && c->value() == 0)
    act(*c, [](Control& o) { o.click(); });
  return true;
}

bool Binder::keyPressed(Control& control, QWidget& widget, const QKeyEvent& key) {
  if ((key.modifiers() | Qt::KeypadModifier) != Qt::KeypadModifier) return false;
  switch (control.kind()) {
    case ControlKind::OptionButton:
      if (key.key() == Qt::Key_Down || key.key() == Qt::Key_Right) return chooseBeside(widget, 1);
      if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Left) return chooseBeside(widget, -1);
      return false;
    case ControlKind::DirList:
    case ControlKind::FileList:
      if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        // Taken here: the dialog's default button must not be pressed too.
        activate(control, static_cast<QListWidget&>(widget).currentRow());
        return true;
      }
      return false;
    default:
      return false;
  }
}

void Binder::watchMouse(QWidget& widget, Control& control) {
  // Without tracking a widget hears of the mouse only while a button is held.
  widget.setMouseTracking(true);
  widget.installEventFilter(this);
  byObject_[&widget] = &control;
  if (auto* area = qobject_cast<QAbstractScrollArea*>(&widget)) {
    // Scrolled contents take the mouse in their viewport.
    QWidget* viewport = area->viewport();
    viewport->setMouseTracking(true);
    viewport->installEventFilter(this);
    byObject_[viewport] = &control;
  }
}

void Binder::controlChanged(Control& control) {
  if (QWidget* shown = widget(control)) showControl(control, *shown);
}

bool Binder::isInnermost(QWidget& watched, const Control& control, QPoint position) const {
  // A move over a button inside a frame reaches the frame too; only the
  // control right under the mouse hears of it.
  for (QWidget* inner = watched.childAt(position); inner != nullptr && inner != &watched;
       inner = inner->parentWidget()) {
    const auto it = byObject_.find(inner);
    if (it != byObject_.end() && it->second != &control) return false;
  }
  return true;
}

bool Binder::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto it = byObject_.find(watched);
    if (it == byObject_.end() || window_ == nullptr || !watched->isWidgetType()) return false;
    return keyPressed(*it->second, *static_cast<QWidget*>(watched),
                      *static_cast<QKeyEvent*>(event));
  }
  QPoint position;
  if (event->type() == QEvent::MouseMove) {
    position = static_cast<QMouseEvent*>(event)->position().toPoint();
  } else if (event->type() == QEvent::Enter) {
    position = static_cast<QEnterEvent*>(event)->position().toPoint();
  } else {
    return false;
  }
  const auto it = byObject_.find(watched);
  if (it == byObject_.end() || window_ == nullptr) return false;
  Control& control = *it->second;
  if (isInnermost(*static_cast<QWidget*>(watched), control, position))
    act(control, [](Control& c) { c.mouseMove(); });
  return false;
}

}  // namespace torgov::ui
