// The casino: the cash at the top; the chip counter, the wheel and the
// one-armed bandit side by side; the way out at the bottom.
#pragma once

#include "ui/window_view.h"

class QFrame;

namespace torgov {
class kazino;
}

namespace torgov::ui {

class KazinoView : public WindowView {
  Q_OBJECT

 public:
  explicit KazinoView(kazino& window, QWidget* parent = nullptr);

 private:
  QFrame& counter();
  QFrame& wheel();
  QFrame& bandit();

  kazino& kazino_;
};

}  // namespace torgov::ui
