#include "ui/binder.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <memory>
#include <utility>

#include "core/control.h"
#include "windows/program.h"
#include "core/window.h"
#include "ui/widget_factory.h"

namespace torgov::ui {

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
      // A directory is opened, as on the desktop, by a double click or Enter.
      connect(static_cast<QListWidget*>(&widget), &QListWidget::itemActivated, this,
              [this, &control, list = static_cast<QListWidget*>(&widget)](QListWidgetItem* item) {
                pick(control, list->row(item));
              });
      break;
    case ControlKind::FileList:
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
