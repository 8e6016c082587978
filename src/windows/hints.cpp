// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/hints.h"

#include "core/assets.h"
#include "core/companies.h"
#include "core/staff.h"
#include "windows/status_panel.h"

namespace torgov {

namespace {

// Pairs a control's name with its hint, for controls that no table row describes.
struct FixedHint {
  const char* control;
  const char* text;
};

// The controls that belong to no family: the buttons below the frames, the
// worker's pair and the bank's credit limit.
constexpr FixedHint kFixedHints[] = {
    {"cmdendturn", "Завершить текущий сезон (турн)"},
    {"cmdnormakredita", "Здесь показано сколько денег может дать вам банк"},
    {"cmdobshestvo", "Ваше текущее положение в обществе"},
    {"cmdup", "Подняться по служебной лестнице"},
    {"cmdzdorovie", "Просмотреть текущий уровень здоровья"},
    {"cmdhospital", "Экстренная госпитализация"},
    {"cmdkazino", "Заведение для богатых"},
    {"cmdsave", "Сохранить игру"},
    {"cmdload", "Загрузить игру"},
    {"vmdhelp2", "HELP"},
    {"cmdexit", "Выйти из игры"},
    {"cmdabout", "О программе и её авторах"},
    {"cmdistoria", "История игры: графики и журнал сезонов"},
    {"cmdrekordy", "Лучшие игры: таблица рекордов"},
    {"cmdraboci", "Нанять рабочего"},
    {"cmdrabocisell", "Уволить рабочего (если есть)"},
};

std::vector<Hint> buildHints() {
  std::vector<Hint> all;
  // Status rows with an empty hint are skipped, so their boxes leave the hint line as it is.
  for (const StatusRow& row : kStatusPanel)
    if (!row.hint.empty()) all.push_back({std::string(row.box), std::string(row.hint)});
  for (const FixedHint& h : kFixedHints) all.push_back({h.control, h.text});
  // Each staff row gives two hints: cmd<stem> for hiring and chk<stem> for dismissing.
  for (const StaffRow& row : kStaff) {
    const std::string stem(row.stem);
    all.push_back({"cmd" + stem, std::string(row.hireHint)});
    all.push_back({"chk" + stem, std::string(row.dismissHint)});
  }
  // Assets follow the same cmd/chk pattern, for buying and selling.
  for (const AssetRow& row : kAssets) {
    const std::string stem(row.stem);
    all.push_back({"cmd" + stem, std::string(row.buyHint)});
    all.push_back({"chk" + stem, std::string(row.sellHint)});
  }
  // The share buttons follow one rule, with each company's hint name.
  for (const CompanyRow& row : kCompanies) {
    const std::string button(row.buttonStem);
    const std::string name(row.hintName);
    // The suffix picks the direction: cmd<buttonStem>p buys one percent and cmd<buttonStem>m sells
    // one percent.
    all.push_back({"cmd" + button + "p", "Купить 1 процент акций компании " + name});
    all.push_back({"cmd" + button + "m", "Продать 1 процент акций компании " + name});
  }
  // Entries are ordered as status panel, fixed controls, staff, assets, then companies.
  return all;
}

}  // namespace

const std::vector<Hint>& hints() {
  // This function-local static is built on the first call only and shared by reference afterwards,
  // so the tables are read once.
  static const std::vector<Hint> all = buildHints();
  return all;
}

}  // namespace torgov
