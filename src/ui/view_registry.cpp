#include "ui/view_registry.h"

#include <array>

#include "core/sloznostigri.h"
#include "core/torgov.h"
#include "ui/grid_view.h"
#include "ui/sloznostigri_view.h"
#include "ui/torgov_view.h"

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
