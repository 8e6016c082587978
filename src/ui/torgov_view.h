// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the status frame on the left, the exchange above the
// trading and bank frames on the right, the game's buttons and the hint line
// below, so the whole state of a game reads at a glance. It fits a 1024x768
// screen; a larger window gives its room to the exchange, whose table is
// drawn larger, and spreads the trading frame.
#pragma once

#include <QSize>
#include <initializer_list>
#include <vector>

#include "ui/window_view.h"

class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace torgov {
class Torgov;
}

namespace torgov::ui {

class TorgovView : public WindowView {
  Q_OBJECT

 public:
  explicit TorgovView(Torgov& window, QWidget* parent = nullptr);

  // The largest of 1280x800 that fits the screen together with the frame the
  // desktop draws around the window.
  QSize openingSize() const override;

  // The point size the exchange table is drawn at now.
  qreal exchangePointSize() const { return exchangePoints_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct ExchangeRow {
    QPushButton* sell;
    QPushButton* buy;
    std::vector<QLineEdit*> boxes;
  };

  QGroupBox& statusFrame();
  QGroupBox& bankFrame();
  QGroupBox& exchangeFrame();
  QGroupBox& tradingFrame();
  QBoxLayout* buttonRow(std::initializer_list<Control*> left,
                        std::initializer_list<Control*> right);

  // The exchange table at `points`: the header, its columns and the boxes
  // under them, all measured from the one font.
  void drawExchangeAt(qreal points);
  // The exchange table's size at `points`, without the frame's margins.
  QSize exchangeTableAt(qreal points) const;
  // The largest exchange table that fits the frame as it is now.
  void fitExchange();

  Torgov& torgov_;
  QGroupBox* exchange_ = nullptr;
  QGridLayout* exchangeGrid_ = nullptr;
  QLabel* exchangeHeader_ = nullptr;
  std::vector<ExchangeRow> exchangeRows_;
  qreal exchangePoints_ = 0;
  bool placed_ = false;
};

}  // namespace torgov::ui
