#include "ui/torgov_view.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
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
// Room left between two columns of the exchange.
constexpr int kColumnGap = 6;
// The exchange: the trade buttons, then five boxes per company.
constexpr std::size_t kExchangeColumns = 6;

void tighten(QGridLayout& grid) {
  grid.setContentsMargins(8, 6, 8, 6);
  grid.setHorizontalSpacing(6);
  grid.setVerticalSpacing(3);
}

QPushButton& minus(QPushButton& button) {
  button.setFixedWidth(kMinusWidth);
  return button;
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
  grid->setContentsMargins(8, 8, 8, 8);
  grid->setSpacing(6);
  grid->addWidget(&statusFrame(), 0, 0, 2, 1);
  grid->addWidget(&exchangeFrame(), 0, 1, 1, 2);
  grid->addWidget(&tradingFrame(), 1, 1);
  grid->addWidget(&bankFrame(), 1, 2);

  Torgov& t = torgov_;
  auto& endTurn = as<QPushButton>(t.cmdendturn);
  QFont strong = endTurn.font();
  strong.setBold(true);
  endTurn.setFont(strong);
  grid->addLayout(buttonRow({&t.cmdendturn, &t.cmdobshestvo, &t.cmdup, &t.cmdzdorovie,
                             &t.cmdhospital, &t.cmdkazino}),
                  2, 0, 1, 3);
  grid->addLayout(
      buttonRow({&t.cmdsave, &t.cmdload, &t.vmdhelp2, &t.cmdabout, &t.cmdnew, &t.cmdexit}), 3, 0, 1,
      3);
  grid->addWidget(widget(t.txthelp), 4, 0, 1, 3);
  focusFirst(endTurn);

  for (Control* frame : {&t.frminfo, &t.frmbank, &t.frmbirza, &t.frmkp}) boldTitle(*widget(*frame));
}

QGroupBox& TorgovView::statusFrame() {
  Torgov& t = torgov_;
  auto& frame = as<QGroupBox>(t.frminfo);
  auto* grid = new QGridLayout(&frame);
  tighten(*grid);
  int line = 0;
  for (const StatusRow& row : kStatusPanel) {
    const Torgov::StatusControls& controls = t.statusControls[index(row.id)];
    auto& box = as<QLineEdit>(*controls.box);
    if (row.figure) showAsNumber(box, kMoneyDigits);
    grid->addWidget(widget(*controls.label), line, 0);
    grid->addWidget(&box, line, 1);
    ++line;
  }
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(line, 1);
  return frame;
}

QGroupBox& TorgovView::bankFrame() {
  Torgov& t = torgov_;
  auto& frame = as<QGroupBox>(t.frmbank);
  auto* grid = new QGridLayout(&frame);
  tighten(*grid);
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
  auto& frame = as<QGroupBox>(t.frmbirza);
  auto* grid = new QGridLayout(&frame);
  tighten(*grid);
  grid->setHorizontalSpacing(0);

  // The header marks its columns with '|'; each column of boxes is laid out
  // under its mark, so the header heads the table it stands over.
  auto& header = as<QLabel>(t.Label1);
  header.setFont(digitFont());
  header.setMargin(0);
  header.setIndent(0);
  const std::vector<int> edges = headerEdges(header.text(), QFontMetrics(header.font()));
  const int columns = static_cast<int>(edges.size());
  grid->addWidget(&header, 0, 0, 1, columns);
  for (int column = 0, left = 0; column < columns; ++column) {
    grid->setColumnMinimumWidth(column, edges[static_cast<std::size_t>(column)] - left);
    left = edges[static_cast<std::size_t>(column)];
  }
  grid->setColumnStretch(columns, 1);
  const auto width = [&](int column) {
    const int right = edges[static_cast<std::size_t>(column)];
    const int left = column == 0 ? 0 : edges[static_cast<std::size_t>(column - 1)];
    return right - left - kColumnGap;
  };

  for (std::size_t i = 0; i < kCompanyCount; ++i) {
    const Torgov::CompanyControls& row = t.companyControls[i];
    const int line = static_cast<int>(i) + 1;
    auto* trade = new QHBoxLayout;
    trade->setSpacing(4);
    auto& buy = as<QPushButton>(*row.cmdp);
    buy.setFixedWidth(width(0) - kMinusWidth - trade->spacing());
    trade->addWidget(&minus(as<QPushButton>(*row.cmdm)));
    trade->addWidget(&buy);
    trade->addStretch(1);
    grid->addLayout(trade, line, 0);
    int column = 1;
    for (Control* box :
         {row.txtdahod, row.txtstoimost, row.txtstoimostakcii, row.txtprodazaakcii, row.txtpr}) {
      auto& shown = as<QLineEdit>(*box);
      showAsNumber(shown, column + 1 == columns ? kPercentDigits : kMoneyDigits);
      shown.setMinimumWidth(0);
      shown.setFixedWidth(width(column));
      grid->addWidget(&shown, line, column, Qt::AlignLeft);
      ++column;
    }
  }
  return frame;
}

QGroupBox& TorgovView::tradingFrame() {
  Torgov& t = torgov_;
  auto& frame = as<QGroupBox>(t.frmkp);
  auto* grid = new QGridLayout(&frame);
  tighten(*grid);
  // Businesses on the left; personal items, workers and staff on the right.
  constexpr int kBusinesses = 0;
  constexpr int kOthers = 4;
  grid->setColumnMinimumWidth(kOthers - 1, 10);
  int businessRow = 0;
  int otherRow = 0;
  const auto place = [&](Control& buy, Control& tick, Control& price, int& row, int column) {
    auto& box = as<QLineEdit>(price);
    showAsNumber(box, kPriceDigits);
    box.setFixedWidth(box.minimumWidth());
    grid->addWidget(widget(buy), row, column);
    grid->addWidget(widget(tick), row, column + 1, Qt::AlignCenter);
    grid->addWidget(&box, row, column + 2);
    ++row;
  };
  for (std::size_t i = 0; i < kAssetCount; ++i) {
    const Torgov::AssetControls& row = t.assetControls[i];
    if (isBusiness(kAssets[i].id)) {
      place(*row.cmd, *row.chk, *row.txtcena, businessRow, kBusinesses);
    } else {
      place(*row.cmd, *row.chk, *row.txtcena, otherRow, kOthers);
    }
  }
  minus(as<QPushButton>(t.cmdrabocisell));
  place(t.cmdraboci, t.cmdrabocisell, t.txtcenarabochego, otherRow, kOthers);
  for (const Torgov::StaffControls& row : t.staffControls)
    place(*row.cmd, *row.chk, *row.txtcena, otherRow, kOthers);
  // Spare width goes between the two groups and after them, evenly.
  grid->setColumnStretch(kOthers - 1, 1);
  grid->setColumnStretch(kOthers + 3, 1);
  grid->setRowStretch(std::max(businessRow, otherRow), 1);
  return frame;
}

QBoxLayout* TorgovView::buttonRow(std::initializer_list<Control*> buttons) {
  auto* row = new QHBoxLayout;
  row->setSpacing(6);
  for (Control* button : buttons) row->addWidget(widget(*button));
  row->addStretch(1);
  return row;
}

}  // namespace torgov::ui
