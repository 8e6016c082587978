// The hall of fame: the difficulty filter above, the table under its header
// in letters of one width, the chosen game's full description, and Закрыть.
#pragma once

#include "ui/window_view.h"

namespace torgov {
class rekordy;
}

namespace torgov::ui {

class RekordyView : public WindowView {
  Q_OBJECT

 public:
  explicit RekordyView(rekordy& window, QWidget* parent = nullptr);
};

}  // namespace torgov::ui
