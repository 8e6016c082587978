// SPDX-License-Identifier: GPL-3.0-or-later
// The doctor's prognosis: the doctor's picture on the left, the two lines of
// what the doctor says on the right, OK below them.
#pragma once

#include "ui/window_view.h"

namespace torgov {
class zdorov;
}

namespace torgov::ui {

class ZdorovView : public WindowView {
  Q_OBJECT

 public:
  explicit ZdorovView(zdorov& window, QWidget* parent = nullptr);
};

}  // namespace torgov::ui
