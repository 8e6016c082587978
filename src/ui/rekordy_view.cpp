#include "ui/rekordy_view.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/look.h"
#include "ui/widget_factory.h"
#include "windows/rekordy.h"

namespace torgov::ui {

namespace {

// Room for the list's frame, its scroll bar and the item's margins.
constexpr int kListFrame = 40;
// Rows the table shows without scrolling: every game it can hold.
constexpr int kRows = static_cast<int>(rekordy::kShown);

}  // namespace

RekordyView::RekordyView(rekordy& window, QWidget* parent) : WindowView(window, parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 12, 12, 12);
  column->setSpacing(8);

  auto* filter = new QHBoxLayout;
  filter->setSpacing(14);
  for (Control* option : window.filters) filter->addWidget(widget(*option));
  filter->addStretch(1);
  column->addLayout(filter);

  // The header and the lines are padded by letters: one width for them all.
  const QFont fixed = digitFont();
  auto& header = as<QLabel>(window.lblzagolovok);
  header.setFont(fixed);
  // Lined up with the list's items, past the list's frame.
  header.setIndent(6);
  column->addWidget(&header);

  auto& list = as<QListWidget>(window.lstrekordy);
  list.setFont(fixed);
  const QFontMetrics metrics(fixed);
  const int widest =
      metrics.horizontalAdvance(qt(recordsHeader()) + QStringLiteral("Предприниматель"));
  list.setMinimumWidth(widest + kListFrame);
  list.setMinimumHeight(kRows * metrics.lineSpacing() + kListFrame);
  column->addWidget(&list, 1);
  focusFirst(list);

  auto& about = as<QLabel>(window.lblopisanie);
  about.setWordWrap(true);
  // Two lines kept for it, so the window does not jump when it fills.
  about.setMinimumHeight(2 * about.fontMetrics().lineSpacing());
  about.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  column->addWidget(&about);

  auto& close = as<QPushButton>(window.cmdexit);
  close.setMinimumWidth(120);
  column->addWidget(&close, 0, Qt::AlignRight);
}

}  // namespace torgov::ui
