// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/view_registry.h"

#include <QKeySequence>
#include <QPushButton>
#include <array>

#include "core/control.h"
#include "ui/end_views.h"
#include "ui/et_view.h"
#include "ui/grid_view.h"
#include "ui/istoria_view.h"
#include "ui/kazino_view.h"
#include "ui/payvhod_view.h"
#include "ui/rekordy_view.h"
#include "ui/savegame_view.h"
#include "ui/sloznostigri_view.h"
#include "ui/torgov_view.h"
#include "ui/zdorov_view.h"
#include "windows/et.h"
#include "windows/gameover.h"
#include "windows/istoria.h"
#include "windows/kazino.h"
#include "windows/payvhod.h"
#include "windows/rekordy.h"
#include "windows/save_dialog.h"
#include "windows/sloznostigri.h"
#include "windows/torgov.h"
#include "windows/zdorov.h"

namespace torgov::ui {

namespace {

// One row of kViews: the name that is compared with Window::name(), and the function that builds
// that window's own view.
struct ViewEntry {
  std::string_view window;
  // Returns null when the window is not of the row's type, so createView goes on to the next row
  // and, failing all, to the grid view.
  WindowView* (*create)(Window& window, QWidget* parent);
};

// Builds View over the window's own class; the dynamic_cast makes a row whose name matches a
// window of another class yield null instead of a view bound to the wrong object.
template <class Logic, class View>
WindowView* build(Window& window, QWidget* parent) {
  auto* logic = dynamic_cast<Logic*>(&window);
  if (logic == nullptr) return nullptr;
  return new View(*logic, parent);
}

// One line per window that has a view of its own.
constexpr std::array kViews{
    ViewEntry{Torgov::kName, &build<Torgov, TorgovView>},
    ViewEntry{sloznostigri::kName, &build<sloznostigri, SloznostigriView>},
    ViewEntry{et::kName, &build<et, EtView>},
    ViewEntry{zdorov::kName, &build<zdorov, ZdorovView>},
    ViewEntry{gameover::kName, &build<gameover, GameoverView>},
    ViewEntry{about::kName, &build<about, AboutView>},
    ViewEntry{help2::kName, &build<help2, Help2View>},
    ViewEntry{payvhod::kName, &build<payvhod, PayvhodView>},
    ViewEntry{kazino::kName, &build<kazino, KazinoView>},
    ViewEntry{savegame::kName, &build<savegame, SavegameView>},
    ViewEntry{rekordy::kName, &build<rekordy, RekordyView>},
    ViewEntry{istoria::kName, &build<istoria, IstoriaView>},
};

// The button Enter presses in each dialog; the save dialog's is the one of
// its two actions it shows.
struct DefaultEntry {
  std::string_view window;
  std::string_view button;
};
// Several rows may name one window: the save dialog has both cmdsave and cmdload, kept in this
// order, and the view makes the first of them that is shown when it shows the default.
constexpr std::array kDefaults{
    DefaultEntry{sloznostigri::kName, "cmdgo"}, DefaultEntry{et::kName, "cmdok"},
    DefaultEntry{savegame::kName, "cmdsave"},   DefaultEntry{savegame::kName, "cmdload"},
    DefaultEntry{payvhod::kName, "cmdpay"},     DefaultEntry{zdorov::kName, "cmdok"},
    DefaultEntry{about::kName, "cmdexit"},      DefaultEntry{help2::kName, "cmdexit"},
    DefaultEntry{gameover::kName, "cmdnew"},    DefaultEntry{rekordy::kName, "cmdexit"},
};

// The keys that press a button as its click does.
struct ShortcutEntry {
  std::string_view window;
  std::string_view button;
  QKeyCombination keys;
};
// Only the main window has shortcuts here; a row is skipped when the view has no push button of
// that name.
constexpr std::array kShortcuts{
    ShortcutEntry{Torgov::kName, "cmdendturn", QKeyCombination(Qt::Key_F5)},
    ShortcutEntry{Torgov::kName, "vmdhelp2", QKeyCombination(Qt::Key_F1)},
    ShortcutEntry{Torgov::kName, "cmdsave", Qt::CTRL | Qt::Key_S},
    ShortcutEntry{Torgov::kName, "cmdload", Qt::CTRL | Qt::Key_O},
    ShortcutEntry{Torgov::kName, "cmdnew", Qt::CTRL | Qt::Key_N},
    ShortcutEntry{Torgov::kName, "cmdexit", Qt::CTRL | Qt::Key_Q},
};

// A saved game chosen by a double click or Enter is loaded in the load mode;
// in the save mode its name is taken to save under.
struct FileEntry {
  std::string_view window;
  std::string_view list;
  std::string_view open;
  std::string_view name;
};
// The four fields are the window's control names; open and name may be absent, and
// window.control() then hands setFileAction a null for them.
constexpr std::array kFiles{
    FileEntry{savegame::kName, "filesave", "cmdload", "txtsavegame"},
};

// Null when the name has no widget or its widget is no push button, so such a row in the tables is
// dropped quietly.
QPushButton* button(const WindowView& view, std::string_view name) {
  return qobject_cast<QPushButton*>(view.binder().widget(name));
}

// What the keyboard does in `window` beside Tab.
void fitKeys(WindowView& view, Window& window) {
  // Gathered in the order of kDefaults, which decides which shown button becomes the default.
  std::vector<QPushButton*> defaults;
  for (const DefaultEntry& entry : kDefaults)
    if (entry.window == window.name())
      if (QPushButton* found = button(view, entry.button)) defaults.push_back(found);
  view.setDefaultButtons(std::move(defaults));
  for (const ShortcutEntry& entry : kShortcuts)
    if (entry.window == window.name())
      if (QPushButton* found = button(view, entry.button))
        view.addShortcut(*found, QKeySequence(entry.keys));
  for (const FileEntry& entry : kFiles) {
    if (entry.window != window.name()) continue;
    // A row whose list control the window lacks sets up nothing.
    Control* list = window.control(entry.list);
    if (list != nullptr)
      view.binder().setFileAction(*list, window.control(entry.open), window.control(entry.name));
  }
}

}  // namespace

// Rows are tried in order; a row whose build returns null does not end the search, so a later row
// with the same name could still match.
WindowView* createView(Window& window, QWidget* parent) {
  WindowView* view = nullptr;
  for (const ViewEntry& entry : kViews) {
    if (entry.window != window.name()) continue;
    view = entry.create(window, parent);
    if (view != nullptr) break;
  }
  // Any window no row can build gets the grid view, so every window ends with a view.
  if (view == nullptr) view = new GridView(window, parent);
  // The keys are fitted only now, after the view exists, because they look its buttons up through
  // its binder; the grid view gets them too.
  fitKeys(*view, window);
  return view;
}

// Checks the name only, not the window's class, so a name listed here can still end in the grid
// view when build's cast fails.
bool hasOwnView(std::string_view windowName) {
  for (const ViewEntry& entry : kViews)
    if (entry.window == windowName) return true;
  return false;
}

}  // namespace torgov::ui
