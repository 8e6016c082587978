// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/invariants.h"

#include <cstdint>
#include <string_view>

#include "core/ledger.h"
#include "core/numbers.h"
#include "core/prompts.h"
#include "core/registry.h"
#include "support/playbook.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov::support {

namespace {

// Scenario checks: a variable's value, a control's text or value.
std::string varIs(std::string_view name, std::int64_t value) {
  // A scenario line that sets the variable: varIs("rashod", 40) gives "var rashod 40".
  return "var " + std::string(name) + " " + num(value);
}
std::string shows(std::string_view control, std::string_view text) {
  return "expect Torgov." + std::string(control) + " " + quote(text);
}

// Adds nothing when the values agree; otherwise one violation whose check names the wanted value,
// so a replay stops there.
void expectEqual(std::vector<Violation>& out, std::string_view name, std::int64_t found,
                 std::int64_t want, std::string_view why) {
  if (found == want) return;
  out.push_back(
      {std::string(name) + " is " + num(found) + ", " + std::string(why) + " give " + num(want),
       varIs(name, want)});
}

}  // namespace

// Sums each total afresh from the tables and compares it with the stored one. The credit limit
// starts at 5000 and each owned asset adds its row's kredit: two owned assets with kredit 1000 and
// 3000 want normakredita 9000.
std::vector<Violation> checkTotals(const GameState& s) {
  std::vector<Violation> out;
  std::int64_t property = 0;
  std::int64_t expense = 0;
  std::int64_t income = 0;
  std::int64_t limit = 5000;  // the bank lends this much to anyone
  for (std::size_t i = 0; i < kAssetCount; ++i) {
    const AssetRow& row = kAssets[i];
    const AssetState& a = s.assets[i];
    const std::string stem(row.stem);
    // A flag other than kTrue or kFalse is reported, and the row then counts as not owned.
    if (a.est != kTrue && a.est != kFalse)
      out.push_back({"est" + stem + " is " + num(a.est) + ", not a flag", varIs("est" + stem, 0)});
    const bool owned = a.est == kTrue;
    // The marker must be 1 exactly when the flag is kTrue, 0 otherwise.
    expectEqual(out, stem, a.marker, owned ? 1 : 0, "est" + stem + " should");
    if (!owned) continue;
    property += a.pokupka;
    expense += a.rashod;
    // Every owned asset adds its price, upkeep and credit; only businesses add income.
    if (isBusiness(row.id)) income += a.dohod;
    limit += row.kredit;
  }
  for (std::size_t i = 0; i < kStaffCount; ++i) {
    const StaffState& m = s.staff[i];
    const std::string stem(kStaff[i].stem);
    if (m.est != kTrue && m.est != kFalse)
      out.push_back({"est" + stem + " is " + num(m.est) + ", not a flag", varIs("est" + stem, 0)});
    const bool employed = m.est == kTrue;
    expectEqual(out, stem, m.marker, employed ? 1 : 0, "est" + stem + " should");
    if (employed) expense += m.rashod;
  }
  expectEqual(out, "rabocii", s.rabocii, s.nomerrabochego, "the workers hired (nomerrabochego)");
  // A count outside 0..kMaxWorkers is reported and no wages are summed, so the wage stack is only
  // indexed within that range; its check clamps to the nearer end.
  if (s.nomerrabochego < 0 || s.nomerrabochego > static_cast<std::int16_t>(kMaxWorkers)) {
    out.push_back(
        {"nomerrabochego is " + num(s.nomerrabochego) + ", outside 0.." + num(kMaxWorkers),
         varIs("nomerrabochego", s.nomerrabochego < 0 ? 0 : kMaxWorkers)});
  } else {
    // The wages of the workers hired, the wage stack's 1..nomerrabochego.
    for (std::int16_t k = 1; k <= s.nomerrabochego; ++k)
      expense += s.rashodrabochego[static_cast<std::size_t>(k)];
  }
  // Every company's dahod counts, with no ownership test.
  for (const CompanyState& c : s.companies) income += c.dahod;
  expectEqual(out, "nedvizimost", s.nedvizimost, property, "the prices paid for what is owned");
  expectEqual(out, "rashod", s.rashod, expense, "the upkeep and wages of what is owned");
  expectEqual(out, "dohod", s.dohod, income, "the incomes of businesses and shares");
  expectEqual(out, "normakredita", s.normakredita, limit, "the credit of what is owned would");
  return out;
}

// Walks each registry variable and each of its elements, naming array elements as name(i). Text is
// checked only under the PlayerName rule; numbers are read from whichever of the 32- or 16-bit
// fields the binding set.
std::vector<Violation> checkBounds(GameState& s) {
  std::vector<Violation> out;
  for (const VarDesc& var : registry()) {
    for (std::size_t i = 0; i < var.count; ++i) {
      const VarRef ref = var.bind(s, i);
      const std::string name = var.count > 1 ? var.name + "(" + num(i) + ")" : var.name;
      if (var.type == VarType::Text) {
        if (var.bounds.text != TextRule::PlayerName) continue;
        // An empty name is its own problem; otherwise nameProblem's text, where an empty result
        // means the name is fine.
        const std::string problem = ref.text->empty() ? "empty" : nameProblem(*ref.text);
        if (!problem.empty())
          out.push_back({name + " " + quote(*ref.text) + " is no name to save (" + problem + ")",
                         "# " + name + " should be a name a saved game can carry"});
        continue;
      }
      const std::int64_t v = ref.i32 != nullptr ? std::int64_t{*ref.i32} : std::int64_t{*ref.i16};
      // Bounds are inclusive; the check suggests the nearer bound, so with 0..100 a value of -3
      // gives "var name 0" and 120 gives 100.
      if (v >= var.bounds.lo && v <= var.bounds.hi) continue;
      out.push_back(
          {name + " is " + num(v) + ", outside " + num(var.bounds.lo) + ".." + num(var.bounds.hi),
           varIs(name, v < var.bounds.lo ? var.bounds.lo : var.bounds.hi)});
    }
  }
  return out;
}

// Booked money is the season's opening plus the sum of every account. With opening 1000 and
// accounts of +200 and -50, money(s) must be 1150; otherwise one violation lists each nonzero
// account by its stem.
std::vector<Violation> checkLedger(const GameState& s) {
  const std::int64_t booked = s.scet.opening + total(s.scet.season);
  if (money(s) == booked) return {};
  std::string amounts;
  for (const AccountRow& row : kAccounts)
    if (const std::int64_t v = s.scet.season[index(row.id)]; v != 0)
      amounts += " " + std::string(row.stem) + " " + num(v);
  return {{"the money is " + num(money(s)) + " (cash, deposit less loan), the books say " +
               num(booked) + " (" + num(s.scet.opening) + " at the season's start;" + amounts + ")",
           "# the money should change only by what is booked"}};
}

std::vector<Violation> checkWindow(Torgov& t, const GameState& s) {
  std::vector<Violation> out;
  // Compares a control's value with the wanted one and records a mismatch with an expect check on
  // that control.
  const auto box = [&](const Control& c, int want) {
    if (c.value() == want) return;
    out.push_back({c.name() + " is " + num(c.value()) + ", what is owned says " + num(want),
                   shows(c.name(), num(want))});
  };
  for (std::size_t i = 0; i < kAssetCount; ++i)
    box(*t.assetControls[i].chk, s.assets[i].est == kTrue ? 1 : 0);
  for (std::size_t i = 0; i < kStaffCount; ++i) {
    const bool employed = s.staff[i].est == kTrue;
    box(*t.staffControls[i].chk, employed ? 1 : 0);
    for (std::string_view name : kStaff[i].buttons) {
      if (name.empty()) continue;
      const Control& button = *t.control(name);
      // Each named button must be visible exactly when its staff member is employed.
      if (button.visible() == employed) continue;
      out.push_back({std::string(name) + (employed ? " hidden" : " shown") + " while " +
                         std::string(kStaff[i].stem) + (employed ? " is" : " is not") + " employed",
                     "expect-visible Torgov." + std::string(name) + (employed ? " yes" : " no")});
    }
  }
  for (const StatusRow& row : kStatusPanel) {
    // A row with no text function shows the difficulty's name.
    const std::string want =
        row.text != nullptr ? row.text(s) : std::string(difficultyName(s.sloznost));
    const Control& c = t.statusBox(row.id);
    if (c.text() == want) continue;
    out.push_back({c.name() + " shows " + quote(c.text()) + ", the state says " + quote(want),
                   shows(c.name(), want)});
  }
  return out;
}

// With no main window there is nothing to check. The totals come first, then bounds, ledger and
// window, each in its own order.
std::vector<Violation> checkInvariants(Program& program) {
  Torgov* t = program.torgov();
  if (t == nullptr) return {};
  GameState& s = program.state();
  std::vector<Violation> out = checkTotals(s);
  for (std::vector<Violation> more : {checkBounds(s), checkLedger(s), checkWindow(*t, s)})
    out.insert(out.end(), more.begin(), more.end());
  return out;
}

}  // namespace torgov::support
