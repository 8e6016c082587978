// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as described, walked table by table: every family row has
// its controls with the right names, kinds and captions, and every hint
// reaches a control that shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "core/assets.h"
#include "core/companies.h"
#include "core/staff.h"
#include "economy/bank.h"
#include "fake_platform.h"
#include "windows/hints.h"
#include "windows/status_panel.h"

namespace torgov {
namespace {

using MainWindow = test::StartedGame;

// Looks the control up by name and checks its name, its kind and, when one is given, its caption.
// An ASSERT here returns only from this helper, so the calling test goes on. Passing TextBox also
// requires the box to be locked, so every read-out box checked through this helper is proved
// read-only.
void expectControl(const Window& w, const std::string& name, ControlKind kind,
                   std::optional<std::string_view> caption = std::nullopt) {
  const Control* c = w.control(name);
  ASSERT_NE(c, nullptr) << name;
  EXPECT_EQ(c->name(), name);
  EXPECT_EQ(c->kind(), kind) << name << " is a " << kindName(c->kind());
  if (caption) {
    EXPECT_EQ(c->caption(), *caption) << name;
  }
  // Every read-out box of the main window is read-only for the player.
  if (kind == ControlKind::TextBox) {
    EXPECT_TRUE(c->locked()) << name;
  }
}

// Asset stems, asset price names and staff stems share one set, so a name reused across those
// families fails. Company stems, button stems and captions each need to be unique only among
// companies.
TEST(FamilyTables, StemsAreUnique) {
  std::set<std::string_view> stems;
  for (const AssetRow& row : kAssets) {
    EXPECT_TRUE(stems.insert(row.stem).second) << row.stem;
    EXPECT_TRUE(stems.insert(row.cena).second) << row.cena;
  }
  for (const StaffRow& row : kStaff) EXPECT_TRUE(stems.insert(row.stem).second) << row.stem;
  std::set<std::string_view> companyStems;
  std::set<std::string_view> buttonStems;
  std::set<std::string_view> captions;
  for (const CompanyRow& row : kCompanies) {
    EXPECT_TRUE(companyStems.insert(row.stem).second) << row.stem;
    EXPECT_TRUE(buttonStems.insert(row.buttonStem).second) << row.buttonStem;
    EXPECT_TRUE(captions.insert(row.caption).second) << row.caption;
  }
  std::set<std::int32_t> amounts;
  for (const BankRow& row : kBank) {
    EXPECT_TRUE(amounts.insert(row.amount).second) << row.amount;
    // to_string gives the plain decimal with no separators, so a caption written with spacing or
    // grouping fails.
    EXPECT_EQ(row.caption, std::to_string(row.amount));
    EXPECT_TRUE(row.deposit || row.loan) << row.amount;
  }
}

// Every control in the window's list must carry a name of its own; otherwise the lookups by name
// in the other tests would be ambiguous.
TEST_F(MainWindow, ControlNamesAreUnique) {
  std::set<std::string> names;
  for (const Control* c : game().controls())
    EXPECT_TRUE(names.insert(c->name()).second) << c->name();
}

// Captions are compared exactly, blanks included. The leading spaces of lblssuda and the column
// spacing in Label1's header must stay as they are.
TEST_F(MainWindow, FixedControlsHaveTheirCaptions) {
  struct Row {
    const char* name;
    ControlKind kind;
    const char* caption;
  };
  using K = ControlKind;
  const Row rows[] = {
      {"frminfo", K::Frame, "Торгов"},
      {"lblmame", K::Label, "Ваше имя"},
      {"lblbirzday", K::Label, "Возраст"},
      {"lblnalichnie", K::Label, "Наличные"},
      {"lblnedvizimost", K::Label, "Недвижимость"},
      {"lblbank", K::Label, "В банке"},
      {"lblpocenti", K::Label, "Проценты 5%г"},
      {"lblkredit", K::Label, "Кредит 5%с"},
      {"lblrabocii", K::Label, "Рабочих"},
      {"lblall", K::Label, "Состояние"},
      {"lblvremia", K::Label, "Сезон"},
      {"lblrashod", K::Label, "Расход в сезон"},
      {"lbldahod", K::Label, "Доход в сезон"},
      {"lab", K::Label, "Сложность"},
      {"frmbank", K::Frame, "Банк"},
      {"lblvklad", K::Label, "Сделать вклад"},
      {"lblssuda", K::Label, "     Взять ссуду"},
      {"cmdnormakredita", K::CommandButton, "Норма кредита"},
      {"frmbirza", K::Frame, "Биржа"},
      {"Label1", K::Label,
       "Компания             | доход в сезон  |   состояние компании   |        купля       |  "
       "     продажа   |  %акций"},
      {"frmkp", K::Frame, "Купля/Продажа"},
      {"cmdraboci", K::CommandButton, "Рабочий"},
      {"cmdrabocisell", K::CommandButton, "-"},
      {"cmdendturn", K::CommandButton, "Конец сезона"},
      {"cmdobshestvo", K::CommandButton, "Положение в обществе"},
      {"cmdup", K::CommandButton, "Подняться по служебной лестнице"},
      {"cmdzdorovie", K::CommandButton, "Консультация у врача"},
      {"cmdhospital", K::CommandButton, "Экстренная госпитализация 100000$"},
      {"cmdkazino", K::CommandButton, "Казино"},
      {"cmdsave", K::CommandButton, "Save"},
      {"cmdload", K::CommandButton, "Load"},
      {"vmdhelp2", K::CommandButton, "Help"},
      {"cmdabout", K::CommandButton, "About"},
      {"cmdnew", K::CommandButton, "NEW"},
      {"cmdexit", K::CommandButton, "Выход"},
  };
  // Each fixed control is found by name and checked for its kind and its exact caption.
  for (const Row& r : rows) expectControl(game(), r.name, r.kind, r.caption);
  // Boxes whose text changes during play are checked only for their kind and their lock.
  const char* boxes[] = {"txtname",     "txtbirzday",       "txtnalichnie", "txtnedvizimost",
                         "txtbank",     "txtprocenti",      "txtkredit",    "txtrabocii",
                         "txtall",      "txtvremia",        "txtrashod",    "txtdohod",
                         "txtsloznost", "txtcenarabochego", "txthelp"};
  for (const char* name : boxes) expectControl(game(), name, ControlKind::TextBox);
  EXPECT_EQ(game().caption(), "Торгованец 2.5");
  // The help box starts empty and is filled only when the mouse passes over a control that has a
  // hint.
  EXPECT_EQ(game().txthelp.text(), "");
}

// The status panel is made from its table: right after its frame come the
// thirteen lines, label then box, in the panel's order, and each line's box
// is the one the window writes.
TEST_F(MainWindow, StatusPanelLinesFollowTheirFrameInOrder) {
  EXPECT_TRUE(matchesEnum(kStatusPanel));
  const std::vector<Control*>& all = game().controls();
  const auto frame = std::find(all.begin(), all.end(), &game().frminfo);
  ASSERT_NE(frame, all.end());
  // The frame must be followed by at least a label and a box for each status line, so the walk
  // below never steps past the end of the list.
  ASSERT_GE(all.end() - frame, static_cast<std::ptrdiff_t>(1 + 2 * kStatusLineCount));
  // next follows the window's control order, and each table row moves it on by two: label, then
  // box.
  auto next = frame + 1;
  for (const StatusRow& row : kStatusPanel) {
    SCOPED_TRACE(row.box);
    // The row's controls are reached through its id, not its place in the table, so a table whose
    // ids are out of step fails here.
    const Torgov::StatusControls& line = game().statusControls[index(row.id)];
    expectControl(game(), std::string(row.label), ControlKind::Label, row.caption);
    expectControl(game(), std::string(row.box), ControlKind::TextBox);
    EXPECT_EQ(*next++, line.label);
    EXPECT_EQ(*next++, line.box);
    // The controls found by name must be the very ones the status row holds.
    EXPECT_EQ(line.label, game().control(std::string(row.label)));
    EXPECT_EQ(line.box, game().control(std::string(row.box)));
  }
  // These boxes are also plain members of the window and must be the same objects the lookup by
  // name returns.
  EXPECT_EQ(&game().txtnalichnie, game().control("txtnalichnie"));
  EXPECT_EQ(&game().txtvremia, game().control("txtvremia"));
  EXPECT_EQ(&game().txtsloznost, game().control("txtsloznost"));
}

// Captions and price-box names are listed in table order because the price boxes do not follow the
// stem. The static_asserts stop the build if the asset count changes without these lists.
TEST_F(MainWindow, EveryAssetRowHasItsControls) {
  const char* captions[] = {"Бар",        "Забегаловка", "Дом",     "Отель***", "Отель****",
                            "Отель*****", "Аэропорт",    "Фабрика", "Завод",    "Мотоцикл",
                            "Машина",     "Квартира",    "Вилла",   "Самолёт",  "Дворец"};
  const char* priceBoxes[] = {
      "txtcenabara",   "txtcenazabegalovki", "txtcenadoma",    "txtcenahotel3", "txtcenahotel4",
      "txtcenahotel5", "txtcenaairporta",    "txtcenafabriki", "txtcenazavoda", "txtcenamotocikl",
      "txtcenacar",    "txtcenahome",        "txtcenawilla",   "txtcenaair",    "txtcenacastle"};
  static_assert(std::size(captions) == kAssetCount);
  static_assert(std::size(priceBoxes) == kAssetCount);
  for (std::size_t i = 0; i < kAssetCount; ++i) {
    const std::string stem(kAssets[i].stem);
    SCOPED_TRACE(stem);
    expectControl(game(), "cmd" + stem, ControlKind::CommandButton, captions[i]);
    expectControl(game(), "chk" + stem, ControlKind::CheckBox);
    expectControl(game(), priceBoxes[i], ControlKind::TextBox);
    const Torgov::AssetControls& row = game().assetControls[i];
    // The window's row entry must point at the very controls that were found by name.
    EXPECT_EQ(row.cmd, game().control("cmd" + stem));
    EXPECT_EQ(row.chk, game().control("chk" + stem));
    EXPECT_EQ(row.txtcena, game().control(priceBoxes[i]));
    // Every asset checkbox starts unchecked in a new game, and both controls of the row need a
    // click handler.
    EXPECT_EQ(row.chk->value(), 0);
    EXPECT_TRUE(row.cmd->onClick && row.chk->onClick);
  }
}

// Staff price boxes are named txtcena plus the stem, unlike the asset price boxes.
TEST_F(MainWindow, EveryStaffRowHasItsControls) {
  const char* captions[] = {"Врач", "Адвокат", "Охрана"};
  static_assert(std::size(captions) == kStaffCount);
  for (std::size_t i = 0; i < kStaffCount; ++i) {
    const std::string stem(kStaff[i].stem);
    SCOPED_TRACE(stem);
    expectControl(game(), "cmd" + stem, ControlKind::CommandButton, captions[i]);
    expectControl(game(), "chk" + stem, ControlKind::CheckBox);
    expectControl(game(), "txtcena" + stem, ControlKind::TextBox);
    const Torgov::StaffControls& row = game().staffControls[i];
    EXPECT_EQ(row.cmd, game().control("cmd" + stem));
    EXPECT_EQ(row.chk, game().control("chk" + stem));
    EXPECT_EQ(row.txtcena, game().control("txtcena" + stem));
    EXPECT_TRUE(row.cmd->onClick && row.chk->onClick);
  }
}

// Button stem, caption and box stem are listed separately because they can differ, as mechta does
// from mara. The test also checks that kCompanies holds the box stem.
TEST_F(MainWindow, EveryCompanyRowHasItsControls) {
  struct Row {
    const char* button;
    const char* caption;
    const char* box;
  };
  const Row rows[] = {
      {"microsoft", "Microsoft", "microsoft"},
      {"ibm", "IBM", "ibm"},
      {"mechta", "CocaCola", "mara"},
      {"oil", "RussianOIL", "oil"},
      {"microsystem", "Microsystem", "microsystem"},
      {"creative", "Creative", "creative"},
      {"ntt", "NTT", "ntt"},
      {"gramada", "Gramada", "gramada"},
      {"misumi", "Mitsumi", "misumi"},
      {"kodak", "Kodak", "kodak"},
  };
  static_assert(std::size(rows) == kCompanyCount);
  const char* boxPrefixes[] = {"txtdahod", "txtstoimost", "txtstoimostakcii", "txtprodazaakcii",
                               "txtpr"};
  for (std::size_t i = 0; i < kCompanyCount; ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.caption);
    EXPECT_EQ(kCompanies[i].stem, r.box);
    // The buy button is cmd + button stem + p and carries the company caption. The sell button
    // uses m and is captioned "-".
    const std::string buy = std::string("cmd") + r.button + "p";
    const std::string sell = std::string("cmd") + r.button + "m";
    expectControl(game(), buy, ControlKind::CommandButton, r.caption);
    expectControl(game(), sell, ControlKind::CommandButton, "-");
    for (const char* prefix : boxPrefixes)
      expectControl(game(), std::string(prefix) + r.box, ControlKind::TextBox);
    const Torgov::CompanyControls& row = game().companyControls[i];
    EXPECT_EQ(row.cmdp, game().control(buy));
    EXPECT_EQ(row.cmdm, game().control(sell));
    EXPECT_EQ(row.txtdahod, game().control(std::string("txtdahod") + r.box));
    EXPECT_EQ(row.txtstoimost, game().control(std::string("txtstoimost") + r.box));
    EXPECT_EQ(row.txtstoimostakcii, game().control(std::string("txtstoimostakcii") + r.box));
    EXPECT_EQ(row.txtprodazaakcii, game().control(std::string("txtprodazaakcii") + r.box));
    EXPECT_EQ(row.txtpr, game().control(std::string("txtpr") + r.box));
    // Both buttons of every company row must have a click handler attached.
    EXPECT_TRUE(row.cmdp->onClick && row.cmdm->onClick);
  }
}

// Rows follow kBank's order. Where a row offers no deposit or no loan, neither button of that pair
// exists by name and the row's matching pointer is null.
TEST_F(MainWindow, EveryBankAmountHasItsButtons) {
  struct Row {
    const char* amount;
    bool deposit;
    bool loan;
  };
  // Deposits start at 1000; no loan of ten million.
  const Row rows[] = {
      {"1", false, true},        {"100", false, true},   {"1000", true, true},
      {"10000", true, true},     {"100000", true, true}, {"1000000", true, true},
      {"10000000", true, false},
  };
  // ASSERT, because a length mismatch would index past the end of one of the two lists.
  ASSERT_EQ(std::size(rows), kBank.size());
  for (std::size_t i = 0; i < kBank.size(); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.amount);
    const std::string stem = std::string("cmd") + r.amount;
    const Torgov::BankControls& row = game().bankControls[i];
    // Deposit buttons end in vp and vm, and loan buttons in p and m. The first of each pair shows
    // the amount and the second shows "-".
    if (r.deposit) {
      expectControl(game(), stem + "vp", ControlKind::CommandButton, r.amount);
      expectControl(game(), stem + "vm", ControlKind::CommandButton, "-");
      EXPECT_EQ(row.cmdvp, game().control(stem + "vp"));
      EXPECT_EQ(row.cmdvm, game().control(stem + "vm"));
    } else {
      EXPECT_EQ(game().control(stem + "vp"), nullptr);
      EXPECT_EQ(game().control(stem + "vm"), nullptr);
      EXPECT_EQ(row.cmdvp, nullptr);
    }
    if (r.loan) {
      expectControl(game(), stem + "p", ControlKind::CommandButton, r.amount);
      expectControl(game(), stem + "m", ControlKind::CommandButton, "-");
      EXPECT_EQ(row.cmdp, game().control(stem + "p"));
      EXPECT_EQ(row.cmdm, game().control(stem + "m"));
    } else {
      EXPECT_EQ(game().control(stem + "p"), nullptr);
      EXPECT_EQ(game().control(stem + "m"), nullptr);
      EXPECT_EQ(row.cmdp, nullptr);
    }
  }
}

// Every hint must name a control that exists, and no control may have two hints. The help box is
// first filled with a stale text, so the check proves that mouseMove replaced it.
TEST_F(MainWindow, EveryHintReachesItsControl) {
  std::set<std::string> seen;
  for (const Hint& h : hints()) {
    SCOPED_TRACE(h.control);
    EXPECT_TRUE(seen.insert(h.control).second) << "two hints for one control";
    Control* c = game().control(h.control);
    ASSERT_NE(c, nullptr) << "hint for a control the window does not have";
    game().txthelp.setText("старая подсказка");
    c->mouseMove();
    EXPECT_EQ(game().txthelp.text(), h.text);
  }
  // Each family row's buy and sale controls explain themselves.
  for (const AssetRow& row : kAssets) {
    EXPECT_TRUE(seen.contains("cmd" + std::string(row.stem))) << row.stem;
    EXPECT_TRUE(seen.contains("chk" + std::string(row.stem))) << row.stem;
  }
  for (const StaffRow& row : kStaff) {
    EXPECT_TRUE(seen.contains("cmd" + std::string(row.stem))) << row.stem;
    EXPECT_TRUE(seen.contains("chk" + std::string(row.stem))) << row.stem;
  }
  for (const CompanyRow& row : kCompanies) {
    EXPECT_TRUE(seen.contains("cmd" + std::string(row.buttonStem) + "p")) << row.buttonStem;
    EXPECT_TRUE(seen.contains("cmd" + std::string(row.buttonStem) + "m")) << row.buttonStem;
  }
  // A few fixed controls, among them the name box and the season box, must carry a hint as well.
  for (const char* name : {"txtname", "txtvremia", "cmdendturn", "cmdabout", "cmdexit"})
    EXPECT_TRUE(seen.contains(name)) << name;
}

// Hint texts are compared exactly. The season box's hint keeps a trailing blank, the mechta
// buttons' hints say Мечта rather than their caption, and the three-star hotel's buy and sale
// hints spell the word differently.
TEST_F(MainWindow, HintTextsThatAreEasyToGetWrong) {
  struct Case {
    const char* control;
    const char* text;
  };
  const Case cases[] = {
      {"txtvremia", "Текущее время года и сезон "},  // the trailing blank belongs to it
      {"txtnalichnie", "Ваша наличность ('живые деньги')"},
      {"cmdmechtap", "Купить 1 процент акций компании Мечта"},
      {"cmdmechtam", "Продать 1 процент акций компании Мечта"},
      {"cmdmisumip", "Купить 1 процент акций компании Misumi"},
      {"cmdkodakm", "Продать 1 процент акций компании Kodak"},
      {"cmdhotel3", "Купить трехзвёздочный отель"},
      {"chkhotel3", "Продать трёхзвёздочный отель (если есть)"},
      {"vmdhelp2", "HELP"},
  };
  for (const Case& c : cases) {
    Control* control = game().control(c.control);
    ASSERT_NE(control, nullptr) << c.control;
    control->mouseMove();
    EXPECT_EQ(game().txthelp.text(), c.text) << c.control;
  }
}

TEST_F(MainWindow, ControlsWithoutAHintLeaveTheLastOne) {
  game().cmdendturn.mouseMove();
  // ASSERT: if the end-of-season hint were not in place, the checks below would prove nothing.
  ASSERT_EQ(game().txthelp.text(), "Завершить текущий сезон (турн)");
  // These controls have no hint of their own; the list includes a value box, a deposit button, a
  // frame, a label and the help box itself. Each of them must leave the last hint unchanged.
  for (const char* name : {"txtstoimostmicrosoft", "cmd1000vp", "frmbirza", "lblnalichnie",
                           "cmdnew", "txtsloznost", "txthelp", "txtcenabara"}) {
    Control* c = game().control(name);
    ASSERT_NE(c, nullptr) << name;
    c->mouseMove();
    EXPECT_EQ(game().txthelp.text(), "Завершить текущий сезон (турн)") << name;
  }
}

}  // namespace
}  // namespace torgov
