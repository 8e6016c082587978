#include "ui/view_registry.h"

#include <array>

#include "ui/end_views.h"
#include "ui/et_view.h"
#include "ui/grid_view.h"
#include "ui/kazino_view.h"
#include "ui/payvhod_view.h"
#include "ui/savegame_view.h"
#include "ui/sloznostigri_view.h"
#include "ui/torgov_view.h"
#include "ui/zdorov_view.h"
#include "windows/et.h"
#include "windows/gameover.h"
#include "windows/kazino.h"
#include "windows/payvhod.h"
#include "windows/save_dialog.h"
#include "windows/sloznostigri.h"
#include "windows/torgov.h"
#include "windows/zdorov.h"

namespace torgov::ui {

namespace {

struct ViewEntry {
  std::string_view window;
  WindowView* (*create)(Window& window, QWidget* parent);
};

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
};

}  // namespace

WindowView* createView(Window& window, QWidget* parent) {
  for (const ViewEntry& entry : kViews) {
    if (entry.window != window.name()) continue;
    if (WindowView* view = entry.create(window, parent)) return view;
  }
  return new GridView(window, parent);
}

bool hasOwnView(std::string_view windowName) {
  for (const ViewEntry& entry : kViews)
    if (entry.window == windowName) return true;
  return false;
}

}  // namespace torgov::ui
