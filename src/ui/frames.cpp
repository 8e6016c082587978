// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frames.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "ui/binder.h"
#include "ui/shell.h"
#include "ui/view_registry.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov::ui {

Frames::Frames(std::function<void(WindowView&)> closeRequested)
    : closeRequested_(std::move(closeRequested)) {}

// Each binder is detached before its frame is deleted, so no event or window change crosses while
// the widgets go; deleting a null shell does nothing.
Frames::~Frames() {
  for (Entry& entry : entries_) {
    if (entry.view) entry.view->binder().detach();
    delete entry.shell.data();
  }
}

// Only entries whose view still exists match; once a view is deleted its QPointer reads null and
// the entry is skipped.
const Frames::Entry* Frames::find(const Window& window) const {
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.window == &window && e.view; });
  return it == entries_.end() ? nullptr : &*it;
}

WindowView* Frames::view(const Window& window) const {
  const Entry* entry = find(window);
  return entry == nullptr ? nullptr : entry->view.data();
}

QWidget* Frames::shell(const Window& window) const {
  const Entry* entry = find(window);
  return entry == nullptr ? nullptr : entry->shell.data();
}

QWidget& Frames::frame(Window& window, bool modal) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.window == &window && e.view; });
  if (it == entries_.end()) {
    WindowView* view = createView(window);
    // Tied to `context_`, so the connection ends with Frames; the guarded pointer lets forget find
    // the entry even after the view has been deleted.
    QObject::connect(&view->binder(), &Binder::released, &context_,
                     [this, view = QPointer<WindowView>(view)] { forget(view); });
    entries_.push_back({&window, view, nullptr});
    // Set afresh after push_back, because growing the vector invalidates the old iterator.
    it = std::prev(entries_.end());
  }
  Entry& entry = *it;
  // The existing frame is reused only when its kind matches: a QDialog for modal, anything else
  // for not modal.
  if (entry.shell && (qobject_cast<QDialog*>(entry.shell.data()) != nullptr) == modal)
    return *entry.shell;
  // First shown, or shown the other way than before: a new frame.
  QPointer<QWidget> old = entry.shell;
  // The view leaves the old frame first; otherwise deleting that frame would delete the view with
  // it.
  entry.view->setParent(nullptr);
  entry.shell = makeShell(*entry.view, modal);
  entry.view->show();
  if (old) {
    old->hide();
    // Deleted later, since this call may come from an event inside the old frame.
    old->deleteLater();
  }
  return *entry.shell;
}

QWidget* Frames::makeShell(WindowView& view, bool modal) {
  QWidget* shell = nullptr;
  const QPointer<WindowView> guarded(&view);
  // A close request that arrives after the view is gone is dropped.
  const auto close = [this, guarded] {
    if (guarded) closeRequested_(*guarded);
  };
  if (modal) {
    auto* dialog = new DialogShell(view);
    QObject::connect(dialog, &DialogShell::closeRequested, &context_, close);
    shell = dialog;
  } else {
    auto* plain = new WindowShell(view);
    QObject::connect(plain, &WindowShell::closeRequested, &context_, close);
    const Window* shown = view.binder().window();
    // Escape closes every plain frame except the program's torgov() window; a frame whose binder
    // has no window does not close on Escape.
    plain->setClosesOnEscape(shown != nullptr && shown != shown->program().torgov());
    shell = plain;
  }
  // The opening size is capped to the screen: 680×540 on 1366×500 available gives 680×500. Without
  // a primary screen the frame keeps Qt's default size.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    shell->resize(view.openingSize().boundedTo(screen->availableSize()));
  return shell;
}

void Frames::release(const Window& window) {
  const Entry* entry = find(window);
  if (entry == nullptr) return;
  // The window is about to be released: no event may reach it any more.
  if (entry->view) entry->view->binder().detach();
  forget(entry->view);
}

void Frames::forget(const WindowView* view) {
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.view == view; });
  if (it == entries_.end()) return;
  // Copied, because erase invalidates the element being read.
  const Entry entry = *it;
  entries_.erase(it);
  // Deleted later: the player's click that led here may still be running in
  // one of its widgets.
  QWidget* gone = entry.shell ? entry.shell.data() : static_cast<QWidget*>(entry.view.data());
  if (gone == nullptr) return;
  if (entry.shell && leaving_) leaving_(*entry.shell);
  gone->hide();
  gone->deleteLater();
}

void Frames::hideAll() {
  // Only hides; the entries stay, so frame() returns the same frames later.
  for (Entry& entry : entries_)
    if (entry.shell) entry.shell->hide();
}

}  // namespace torgov::ui
