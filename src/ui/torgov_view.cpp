// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/torgov_view.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/look.h"
#include "windows/status_panel.h"
#include "windows/torgov.h"

namespace torgov::ui {

namespace {

// Money never needs more than a sign and ten digits.
constexpr int kMoneyDigits = 11;
constexpr int kPriceDigits = 9;
constexpr int kPercentDigits = 4;
// The "-" partner of a buy, deposit or loan button.
constexpr int kMinusWidth = 28;
// The room above and below the lines of the status and the bank.
constexpr int kTightEdge = 3;
// Room a narrowed button keeps around its caption.
constexpr int kCaptionRoom = 20;
// Room left between two columns of the exchange.
constexpr int kColumnGap = 6;
// The exchange: the trade buttons, then five boxes per company.
constexpr std::size_t kExchangeColumns = 6;
// The exchange table's type sizes: the smallest lets the window fit a
// 1024x768 screen, the largest is what a full-HD screen has room for.
constexpr qreal kSmallestPoints = 7.5;
constexpr qreal kLargestPoints = 18.0;
constexpr qreal kPointStep = 0.5;
// The frame the desktop draws around a window: the title bar and borders.
constexpr int kTitleBar = 40;
constexpr int kBorders = 16;
const QSize kWishedSize(1280, 800);

void tighten(QGridLayout& grid) {
  grid.setContentsMargins(8, 6, 8, 6);
  grid.setHorizontalSpacing(6);
  grid.setVerticalSpacing(3);
}

QPushButton& minus(QPushButton& button, int width = kMinusWidth) {
  button.setFixedWidth(width);
  return button;
}

// A hidden widget keeps its place, so its neighbours never move when the
// game shows or hides it.
void keepPlace(QWidget& widget) {
  QSizePolicy policy = widget.sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget.setSizePolicy(policy);
}

QFont sized(QFont font, qreal points) {
  font.setPointSizeF(points);
  return font;
}

// A frame's title in bold; what the frame holds keeps its own weight.
void boldTitle(QWidget& frame) {
  const QList<QWidget*> inside = frame.findChildren<QWidget*>();
  QFont title = frame.font();
  title.setBold(true);
  frame.setFont(title);
  for (QWidget* child : inside) {
    QFont plain = child->font();
    plain.setBold(false);
    child->setFont(plain);
  }
}

// Where the exchange header puts its column marks '|', and where it ends.
std::vector<int> headerEdges(const QString& header, const QFontMetrics& metrics) {
  std::vector<int> edges;
  const int halfMark = metrics.horizontalAdvance(QLatin1Char('|')) / 2;
  for (qsizetype at = header.indexOf(QLatin1Char('|')); at >= 0;
       at = header.indexOf(QLatin1Char('|'), at + 1))
    edges.push_back(metrics.horizontalAdvance(header.left(at)) + halfMark);
  edges.push_back(metrics.horizontalAdvance(header) + kColumnGap);
  // A header with fewer marks than the table has columns still gets every
  // column a width.
  while (edges.size() < kExchangeColumns)
    edges.push_back(edges.back() + metrics.horizontalAdvance(QString(kMoneyDigits + 2, u'0')));
  return edges;
}

}  // namespace

TorgovView::TorgovView(Torgov& window, QWidget* parent)
    : WindowView(window, parent), torgov_(window) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(8, 4, 8, 4);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(3);
  Torgov& t = torgov_;
  auto& endTurn = as<QPushButton>(t.cmdendturn);
  QFont strong = endTurn.font();
  strong.setBold(true);
  endTurn.setFont(strong);
  // The career and the doctor's buttons come and go; their places stay.
  for (Control* comes : {&t.cmdup, &t.cmdzdorovie, &t.cmdhospital}) keepPlace(*widget(*comes));

  // The status above the bank on the left; the exchange above the trading
  // frame and the season's own moves on the right. Each side stacks its own
  // frames, so the long status panel stands beside part of the trading frame.
  const auto side = [grid](std::initializer_list<QWidget*> frames, QLayout* below, int column) {
    auto* stack = new QVBoxLayout;
    stack->setSpacing(grid->verticalSpacing());
    // Height to spare goes to the first frame (the status lines, the
    // exchange); the others keep their own size.
    int stretch = 1;
    for (QWidget* frame : frames) {
      stack->addWidget(frame, stretch);
      stretch = 0;
    }
    if (below != nullptr) stack->addLayout(below);
    grid->addLayout(stack, 0, column);
  };
  side({&statusFrame(), &bankFrame()}, nullptr, 0);
  side({&exchangeFrame(), &tradingFrame()},
       buttonRow({&t.cmdendturn, &t.cmdobshestvo, &t.cmdup, &t.cmdkazino}, {}), 1);
  // Width to spare goes to the exchange and the trading frame.
  grid->setColumnStretch(1, 1);

  // The doctor's and the program's buttons below both sides.
  const std::initializer_list<Control*> programButtons{&t.cmdistoria, &t.cmdrekordy, &t.cmdsave,
                                                       &t.cmdload,    &t.vmdhelp2,   &t.cmdabout,
                                                       &t.cmdnew,     &t.cmdexit};
  // The program's buttons may narrow to their captions on a small screen.
  for (Control* button : programButtons) {
    auto& push = as<QPushButton>(*button);
    push.setMinimumWidth(push.fontMetrics().horizontalAdvance(push.text()) + kCaptionRoom);
  }
  grid->addLayout(buttonRow({&t.cmdzdorovie, &t.cmdhospital}, programButtons), 1, 0, 1, 2);
  grid->addWidget(widget(t.txthelp), 2, 0, 1, 2);
  focusFirst(endTurn);

  for (Control* frame : {&t.frminfo, &t.frmbank, &t.frmbirza, &t.frmkp}) boldTitle(*widget(*frame));

  // The exchange frame asks for no more than its smallest table; whatever
  // the window gives it beyond that, the table grows into.
  drawExchangeAt(kSmallestPoints);
  exchangeGrid_->invalidate();
  exchange_->setMinimumSize(exchange_->minimumSizeHint());
  exchange_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  exchange_->installEventFilter(this);
}

QSize TorgovView::openingSize() const {
  QSize room = kWishedSize;
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    room = screen->availableSize() - QSize(kBorders, kTitleBar);
  return kWishedSize.boundedTo(room).expandedTo(minimumSizeHint());
}

void TorgovView::showEvent(QShowEvent* event) {
  WindowView::showEvent(event);
  if (placed_) return;
  placed_ = true;
  // The first time it shows, the window stands wholly on the screen.
  QWidget* frame = window();
  const QScreen* screen = frame->screen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  const QRect outer = frame->frameGeometry();
  if (room.contains(outer)) return;
  QPoint at = outer.topLeft();
  at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - outer.width())));
  at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - outer.height())));
  frame->move(at);
}

bool TorgovView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == exchange_ && event->type() == QEvent::Resize)
    // After the frame's own layout has taken the new size.
    QTimer::singleShot(0, this, &TorgovView::fitExchange);
  return WindowView::eventFilter(watched, event);
}

QGroupBox& TorgovView::statusFrame() {
  Torgov& t = torgov_;
  auto& frame = as<QGroupBox>(t.frminfo);
  auto* grid = new QGridLayout(&frame);
  tighten(*grid);
  // The left side is the window's tallest: its frames keep little room
  // above and below their lines.
  grid->setContentsMargins(8, kTightEdge, 8, kTightEdge);
  grid->setVerticalSpacing(1);
  int line = 0;
  for (const StatusRow& row : kStatusPanel) {
    const Torgov::StatusControls& controls = t.statusControls[index(row.id)];
    auto& box = as<QLineEdit>(*controls.box);
    // Every box as wide as the widest sum, names and seasons too.
    const int boxWidth = [&box] {
      QLineEdit money;
      showAsNumber(money, kMoneyDigits);
      return money.minimumWidth();
    }();
    grid->addWidget(widget(*controls.label), line, 0);
    if (row.figure) {
      showAsNumber(box, kMoneyDigits);
      box.setFixedWidth(boxWidth);
      grid->addWidget(&box, line, 1);
    } else {
      // A name or a season may take the frame's whole width.
      box.setMinimumWidth(boxWidth);
      grid->addWidget(&box, line, 1, 1, 2);
    }
    ++line;
  }
  // The lines share the frame's height evenly; the boxes stand right beside
  // their labels.
  grid->setColumnStretch(2, 1);
  return frame;
}

QGroupBox& TorgovView::bankFrame() {
  Torgov& t = torgov_;
  auto& frame = as<QGroupBox>(t.frmbank);
  auto* grid = new QGridLayout(&frame);
  tighten(*grid);
  grid->setContentsMargins(8, kTightEdge, 8, kTightEdge);
  grid->setVerticalSpacing(1);
  // Deposits on the left, loans on the right, each listed from the top.
  constexpr int kDeposit = 0;
  constexpr int kLoan = 3;
  grid->addWidget(widget(t.lblvklad), 0, kDeposit, 1, 2);
  grid->addWidget(widget(t.lblssuda), 0, kLoan, 1, 2);
  grid->setColumnMinimumWidth(kLoan - 1, 8);
  int depositRow = 1;
  int loanRow = 1;
  const auto place = [&](Control* amount, Control* back, int& row, int column) {
    auto& button = as<QPushButton>(*amount);
    button.setFont(digitFont());
    grid->addWidget(&button, row, column);
    grid->addWidget(&minus(as<QPushButton>(*back)), row, column + 1);
    ++row;
  };
  for (std::size_t i = 0; i < kBank.size(); ++i) {
    const Torgov::BankControls& row = t.bankControls[i];
    if (kBank[i].deposit) place(row.cmdvp, row.cmdvm, depositRow, kDeposit);
    if (kBank[i].loan) place(row.cmdp, row.cmdm, loanRow, kLoan);
  }
  const int last = std::max(depositRow, loanRow);
  grid->addWidget(widget(t.cmdnormakredita), last, 0, 1, 5);
  grid->setRowStretch(last + 1, 1);
  return frame;
}

QGroupBox& TorgovView::exchangeFrame() {
  Torgov& t = torgov_;
  exchange_ = &as<QGroupBox>(t.frmbirza);
  exchangeGrid_ = new QGridLayout(exchange_);
  tighten(*exchangeGrid_);
  exchangeGrid_->setHorizontalSpacing(0);

  // The header marks its columns with '|'; each column of boxes is laid out
  // under its mark, so the header heads the table it stands over.
  exchangeHeader_ = &as<QLabel>(t.Label1);
  exchangeHeader_->setMargin(0);
  exchangeHeader_->setIndent(0);
  exchangeHeader_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  const int columns = static_cast<int>(kExchangeColumns);
  exchangeGrid_->addWidget(exchangeHeader_, 0, 0, 1, columns);
  // Room the table cannot fill is left at its right; its rows share the
  // height.
  exchangeGrid_->setColumnStretch(columns, 1);

  for (std::size_t i = 0; i < kCompanyCount; ++i) {
    const Torgov::CompanyControls& row = t.companyControls[i];
    const int line = static_cast<int>(i) + 1;
    auto* trade = new QHBoxLayout;
    trade->setSpacing(4);
    ExchangeRow shown{&as<QPushButton>(*row.cmdm), &as<QPushButton>(*row.cmdp), {}};
    trade->addWidget(shown.sell);
    trade->addWidget(shown.buy);
    trade->addStretch(1);
    exchangeGrid_->addLayout(trade, line, 0);
    int column = 1;
    for (Control* box :
         {row.txtdahod, row.txtstoimost, row.txtstoimostakcii, row.txtprodazaakcii, row.txtpr}) {
      auto& number = as<QLineEdit>(*box);
      number.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      exchangeGrid_->addWidget(&number, line, column, Qt::AlignLeft);
      shown.boxes.push_back(&number);
      ++column;
    }
    exchangeRows_.push_back(shown);
  }
  return *exchange_;
}

void TorgovView::drawExchangeAt(qreal points) {
  if (points == exchangePoints_) return;
  exchangePoints_ = points;
  // Plain type: the frame's bold title is not handed down.
  QFont digits = sized(digitFont(), points);
  digits.setBold(false);
  QFont caption = sized(captionFont(), points);
  caption.setBold(false);
  exchangeHeader_->setFont(digits);
  const std::vector<int> edges = headerEdges(exchangeHeader_->text(), QFontMetrics(digits));
  for (int column = 0, left = 0; column < static_cast<int>(edges.size()); ++column) {
    exchangeGrid_->setColumnMinimumWidth(column, edges[static_cast<std::size_t>(column)] - left);
    left = edges[static_cast<std::size_t>(column)];
  }
  const auto width = [&](std::size_t column) {
    const int right = edges[column];
    const int left = column == 0 ? 0 : edges[column - 1];
    return right - left - kColumnGap;
  };
  const int minusWidth = static_cast<int>(std::lround(kMinusWidth * points / 10.0));
  for (const ExchangeRow& row : exchangeRows_) {
    row.sell->setFont(caption);
    minus(*row.sell, minusWidth);
    row.buy->setFont(caption);
    row.buy->setFixedWidth(width(0) - minusWidth - 4);
    for (std::size_t column = 1; column <= row.boxes.size(); ++column) {
      QLineEdit& box = *row.boxes[column - 1];
      box.setFont(digits);
      box.setMinimumWidth(0);
      box.setFixedWidth(width(column));
    }
  }
}

QSize TorgovView::exchangeTableAt(qreal points) const {
  const QFont digits = sized(digitFont(), points);
  const QFontMetrics metrics(digits);
  const std::vector<int> edges = headerEdges(exchangeHeader_->text(), metrics);
  // One row is as high as the taller of a button and a box in that type.
  QPushButton button(QStringLiteral("0"));
  button.setFont(sized(captionFont(), points));
  QLineEdit box;
  box.setFont(digits);
  const int row = std::max(button.sizeHint().height(), box.sizeHint().height());
  const int spacing = exchangeGrid_->verticalSpacing();
  const int rows = static_cast<int>(kCompanyCount);
  return {edges.back(), metrics.height() + rows * (row + spacing)};
}

void TorgovView::fitExchange() {
  const QSize room = exchangeGrid_->contentsRect().size();
  if (room.isEmpty()) return;
  qreal best = kSmallestPoints;
  for (qreal points = kSmallestPoints + kPointStep; points <= kLargestPoints;
       points += kPointStep) {
    const QSize table = exchangeTableAt(points);
    if (table.width() > room.width() || table.height() > room.height()) break;
    best = points;
  }
  if (best == exchangePoints_) return;
  drawExchangeAt(best);
  exchangeGrid_->invalidate();
  exchangeGrid_->activate();
}
QGroupBox& TorgovView::tradingFrame() {
  Torgov& t = torgov_;
  auto& frame = as<QGroupBox>(t.frmkp);
  auto* grid = new QGridLayout(&frame);
  tighten(*grid);
  // Businesses on the left; personal items, workers and staff on the right.
  // Each column stands in a holder of its own, so Tab runs down the
  // businesses first and then down the rest, as the eye does.
  const auto holder = [&frame] {
    auto* inside = new QWidget(&frame);
    auto* rows = new QGridLayout(inside);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setHorizontalSpacing(6);
    rows->setVerticalSpacing(1);
    return rows;
  };
  QGridLayout* businesses = holder();
  QGridLayout* others = holder();
  const auto place = [this](QGridLayout& rows, Control& buy, Control& tick, Control& price) {
    auto& box = as<QLineEdit>(price);
    showAsNumber(box, kPriceDigits);
    box.setFixedWidth(box.minimumWidth());
    const int row =
        rows.rowCount() == 1 && rows.itemAtPosition(0, 0) == nullptr ? 0 : rows.rowCount();
    rows.addWidget(widget(buy), row, 0);
    rows.addWidget(widget(tick), row, 1, Qt::AlignCenter);
    rows.addWidget(&box, row, 2);
  };
  for (std::size_t i = 0; i < kAssetCount; ++i) {
    const Torgov::AssetControls& row = t.assetControls[i];
    place(isBusiness(kAssets[i].id) ? *businesses : *others, *row.cmd, *row.chk, *row.txtcena);
  }
  minus(as<QPushButton>(t.cmdrabocisell));
  place(*others, t.cmdraboci, t.cmdrabocisell, t.txtcenarabochego);
  for (const Torgov::StaffControls& row : t.staffControls)
    place(*others, *row.cmd, *row.chk, *row.txtcena);
  // Both columns start at the top; spare width goes before, between and
  // after them, evenly.
  grid->addWidget(businesses->parentWidget(), 0, 1, Qt::AlignTop);
  grid->addWidget(others->parentWidget(), 0, 3, Qt::AlignTop);
  grid->setColumnMinimumWidth(2, 10);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(2, 1);
  grid->setColumnStretch(4, 1);
  grid->setRowStretch(1, 1);
  return frame;
}

QBoxLayout* TorgovView::buttonRow(std::initializer_list<Control*> left,
                                  std::initializer_list<Control*> right) {
  auto* row = new QHBoxLayout;
  row->setSpacing(6);
  for (Control* button : left) row->addWidget(widget(*button));
  row->addStretch(1);
  for (Control* button : right) row->addWidget(widget(*button));
  return row;
}

}  // namespace torgov::ui
