// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kazino_view.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/look.h"
#include "ui/pictures.h"
#include "windows/kazino.h"

namespace torgov::ui {

namespace {

constexpr int kCashDigits = 11;
constexpr int kChipDigits = 7;
constexpr int kField = 36;     // a "+" button of the wheel
constexpr int kReelFace = 72;  // a face on a reel
constexpr int kLegendFace = 20;
constexpr int kReelBorder = 6;

QFrame& area(QWidget& parent) {
  auto* frame = new QFrame(&parent);
  frame->setFrameShape(QFrame::StyledPanel);
  frame->setFrameShadow(QFrame::Raised);
  return *frame;
}

void heading(QLabel& label) {
  QFont bold = label.font();
  bold.setBold(true);
  label.setFont(bold);
}

// A widget that keeps its place while hidden, so a marked field leaves a gap
// in the wheel and a reel keeps its size between pulls.
void keepPlace(QWidget& widget) {
  QSizePolicy policy = widget.sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget.setSizePolicy(policy);
}

// Where the second word of a two-word header starts, so the column under it
// starts there too; half the header when it has one word only.
int secondWordAt(const QString& header, const QFontMetrics& metrics) {
  const qsizetype gap = header.indexOf(QLatin1Char(' '));
  qsizetype word = gap;
  while (word >= 0 && word < header.size() && header[word] == QLatin1Char(' ')) ++word;
  if (gap < 0 || word >= header.size()) return metrics.horizontalAdvance(header) / 2;
  return metrics.horizontalAdvance(header.left(word));
}

}  // namespace

KazinoView::KazinoView(kazino& window, QWidget* parent)
    : WindowView(window, parent), kazino_(window) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(10, 10, 10, 10);
  column->setSpacing(8);

  auto* cash = new QHBoxLayout;
  cash->setSpacing(6);
  auto& money = as<QLabel>(window.lbldeneg);
  heading(money);
  auto& nal = as<QLineEdit>(window.txtnal);
  showAsNumber(nal, kCashDigits);
  nal.setFixedWidth(nal.minimumWidth());
  nal.setFocusPolicy(Qt::NoFocus);
  cash->addWidget(&money);
  cash->addWidget(&nal);
  cash->addStretch(1);
  column->addLayout(cash);

  // The counter beside the two games, the wheel above the bandit, so the
  // casino fits a 1024-pixel screen.
  auto* games = new QHBoxLayout;
  games->setSpacing(8);
  games->addWidget(&counter());
  auto* tables = new QVBoxLayout;
  tables->setSpacing(8);
  tables->addWidget(&wheel());
  tables->addWidget(&bandit());
  games->addLayout(tables, 1);
  column->addLayout(games, 1);

  auto& leave = as<QPushButton>(window.cmdexit);
  leave.setMinimumWidth(200);
  column->addWidget(&leave, 0, Qt::AlignRight);
}

QFrame& KazinoView::counter() {
  kazino& k = kazino_;
  QFrame& frame = area(*this);
  auto* grid = new QGridLayout(&frame);
  grid->setContentsMargins(10, 8, 10, 8);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);
  constexpr int kPrice = 0;
  constexpr int kBuy = 1;
  constexpr int kCount = 2;
  constexpr int kSum = 3;

  auto& title = as<QLabel>(k.Label1);
  heading(title);
  grid->addWidget(&title, 0, kPrice, 1, 4);

  // The header names the count and the sum column; each column starts
  // under its word.
  auto& header = as<QLabel>(k.Label8);
  header.setIndent(0);
  header.setMargin(0);
  const QFontMetrics metrics(header.font());
  const int sumAt = secondWordAt(header.text(), metrics);
  const int countWidth = std::max(sumAt - grid->horizontalSpacing(),
                                  metrics.horizontalAdvance(QString(kChipDigits, u'0')));
  grid->addWidget(&header, 1, kCount, 1, 2);

  const auto number = [&](Control& box) -> QLineEdit& {
    auto& shown = as<QLineEdit>(box);
    showAsNumber(shown, kChipDigits);
    shown.setFocusPolicy(Qt::NoFocus);
    return shown;
  };
  int line = 2;
  for (const kazino::LotControls& row : k.lotControls) {
    auto& price = as<QLabel>(*row.label);
    price.setFont(digitFont());
    price.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(&price, line, kPrice);
    grid->addWidget(widget(*row.button), line, kBuy);
    QLineEdit& count = number(*row.call);
    count.setFixedWidth(countWidth);
    grid->addWidget(&count, line, kCount);
    grid->addWidget(&number(*row.cs), line, kSum);
    ++line;
  }
  grid->addWidget(&number(k.txtcall), line, kSum);
  auto& exchange = as<QLabel>(k.lblobmen);
  exchange.setWordWrap(true);
  grid->addWidget(&exchange, line + 1, kPrice, 1, 4);
  grid->setRowStretch(line + 2, 1);
  return frame;
}

QFrame& KazinoView::wheel() {
  kazino& k = kazino_;
  QFrame& frame = area(*this);
  auto* row = new QHBoxLayout(&frame);
  row->setContentsMargins(10, 8, 10, 8);
  row->setSpacing(14);

  // Three rows of four fields with the spin button in the middle row's
  // middle, so the fields ring it. Each field has its number above it and,
  // while it is marked, a chip in its place.
  auto* fields = new QGridLayout;
  fields->setHorizontalSpacing(4);
  fields->setVerticalSpacing(1);
  constexpr int kPerRow = 4;
  constexpr int kMiddle = kPerRow / 2;
  QFont small = font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  for (std::size_t field = 1; field <= kFields; ++field) {
    auto& button = as<QPushButton>(*k.cmds[field]);
    button.setFixedSize(kField, kField);
    keepPlace(button);
    const int index = static_cast<int>(field - 1);
    const int place = index % kPerRow;
    const int line = 2 * (index / kPerRow);
    const int column = place < kMiddle ? place : place + 1;

    auto* number = new QLabel(QString::number(field), &frame);
    number->setFont(small);
    number->setAlignment(Qt::AlignCenter);
    numbers_[field] = number;
    fields->addWidget(number, line, column);

    auto* chip = new PictureLabel(&frame);
    chip->setPicture(QStringLiteral("chip"));
    chip->setFixedSize(kField, kField);
    chip->setVisible(button.isHidden());
    chips_[field] = chip;
    fields->addWidget(chip, line + 1, column);
    fields->addWidget(&button, line + 1, column);
    button.raise();
    button.installEventFilter(this);
  }
  auto& spin = as<QPushButton>(k.cmdgo);
  QFont bold = spin.font();
  bold.setBold(true);
  spin.setFont(bold);
  spin.setMinimumHeight(kField);
  fields->addWidget(&spin, 3, kMiddle);
  fields->setColumnMinimumWidth(kMiddle, spin.sizeHint().width());
  // The number drawn stands under the spin button until the next spin.
  drawn_ = new QLabel(&frame);
  QFont big = bold;
  big.setPointSizeF(big.pointSizeF() * 1.6);
  drawn_->setFont(big);
  drawn_->setAlignment(Qt::AlignCenter);
  drawn_->setMinimumHeight(kField);
  fields->addWidget(drawn_, 4, kMiddle, 2, 1);
  // The number is read after the game has spun, while its message is up.
  connect(&spin, &QPushButton::pressed, this, [this] { marksAtSpin_ = kazino_.visit.kolstavok; });
  connect(&spin, &QPushButton::released, this,
          [this] { QTimer::singleShot(0, this, &KazinoView::showDraw); });
  connect(&spin, &QPushButton::clicked, this, &KazinoView::showDraw);

  auto* wheelColumn = new QVBoxLayout;
  wheelColumn->addStretch(1);
  wheelColumn->addLayout(fields);
  wheelColumn->addStretch(1);
  row->addLayout(wheelColumn);

  // The legend: the stake, then the prizes from six marks down to one.
  auto* legend = new QVBoxLayout;
  legend->setSpacing(3);
  auto& stake = as<QLabel>(k.Label10);
  heading(stake);
  legend->addWidget(&stake);
  legend->addSpacing(4);
  for (auto it = k.wheelLegend.rbegin(); it != k.wheelLegend.rend(); ++it)
    legend->addWidget(widget(**it));
  legend->addStretch(1);
  row->addLayout(legend);
  return frame;
}

QFrame& KazinoView::bandit() {
  kazino& k = kazino_;
  QFrame& frame = area(*this);
  auto* column = new QVBoxLayout(&frame);
  column->setContentsMargins(10, 8, 10, 8);
  column->setSpacing(8);
  auto& price = as<QLabel>(k.Label9);
  heading(price);
  column->addWidget(&price);

  // Each reel is a window showing at most one of its three faces, all three
  // in the same place.
  auto* machine = new QHBoxLayout;
  machine->setSpacing(6);
  for (const auto& reel : k.faces) {
    auto* window = new QFrame(&frame);
    // A white window with a dark rim: the yellow faces stand out.
    window->setFrameStyle(QFrame::Box | QFrame::Plain);
    window->setLineWidth(2);
    window->setAutoFillBackground(true);
    QPalette white = window->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, QColor(0x30, 0x30, 0x30));
    window->setPalette(white);
    window->setFixedSize(kReelFace + 2 * kReelBorder, kReelFace + 2 * kReelBorder);
    auto* stack = new QGridLayout(window);
    stack->setContentsMargins(kReelBorder, kReelBorder, kReelBorder, kReelBorder);
    for (Control* face : reel) {
      auto& picture = as<PictureLabel>(*face);
      picture.setFixedSize(kReelFace, kReelFace);
      keepPlace(picture);
      stack->addWidget(&picture, 0, 0);
    }
    machine->addWidget(window);
  }
  machine->addSpacing(6);
  auto& handle = as<QPushButton>(k.cmdgoloh);
  handle.setMinimumHeight(kReelFace);
  machine->addWidget(&handle);
  machine->addStretch(1);
  column->addLayout(machine);

  // The legend: per winning row its three faces and the prize.
  auto* legend = new QGridLayout;
  legend->setHorizontalSpacing(3);
  legend->setVerticalSpacing(4);
  for (std::size_t row = 0; row < k.banditLegend.size(); ++row) {
    const int line = static_cast<int>(row);
    int place = 0;
    for (Control* face : k.legendFaces[row]) {
      auto& picture = as<PictureLabel>(*face);
      picture.setFixedSize(kLegendFace, kLegendFace);
      legend->addWidget(&picture, line, place++);
    }
    legend->setColumnMinimumWidth(place, 6);
    legend->addWidget(widget(*k.banditLegend[row]), line, place + 1);
  }
  legend->setColumnStretch(5, 1);
  column->addLayout(legend);
  column->addStretch(1);
  return frame;
}

bool KazinoView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
    for (std::size_t field = 1; field <= kFields; ++field) {
      if (widget(*kazino_.cmds[field]) != watched) continue;
      chips_[field]->setVisible(event->type() == QEvent::HideToParent);
    }
  }
  return WindowView::eventFilter(watched, event);
}

void KazinoView::showDraw() {
  // A spin that was played clears every mark; a refused one had none.
  if (marksAtSpin_ == 0 || kazino_.visit.kolstavok != 0) return;
  marksAtSpin_ = 0;
  const int field = kazino_.visit.rezultat;
  if (field < 1 || field > static_cast<int>(kFields)) return;
  if (drawnField_ != 0) {
    QLabel& old = *numbers_[static_cast<std::size_t>(drawnField_)];
    old.setStyleSheet(QString());
    QFont plain = old.font();
    plain.setBold(false);
    old.setFont(plain);
  }
  drawnField_ = field;
  QLabel& number = *numbers_[static_cast<std::size_t>(field)];
  QFont strong = number.font();
  strong.setBold(true);
  number.setFont(strong);
  number.setStyleSheet(QStringLiteral("color: #c62828"));
  drawn_->setText(QString::number(field));
}

}  // namespace torgov::ui
