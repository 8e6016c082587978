// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: it shows one game. The game itself is the program's
// GameState; the window's controls show it, and its handlers call the rules
// of the subsystems (economy, exchange, season, casino, persistence) and show
// what they say. Its procedures are defined in the windows/torgov_*.cpp files.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets.h"
#include "core/companies.h"
#include "core/game_state.h"
#include "core/numbers.h"
#include "core/outcome.h"
#include "core/staff.h"
#include "core/window.h"
#include "economy/bank.h"
#include "season/history.h"
#include "windows/status_panel.h"

namespace torgov {

class Program;
namespace season {
struct SeasonReport;
}  // namespace season

class Torgov : public Window {
 public:
  static constexpr std::string_view kName = "Torgov";
  explicit Torgov(Program& program);

  // The game this window shows: the program's state.
  GameState& s;

  // ---- handlers and procedures -----------------------------------------
  void Form_Load() override;
  // Closing the main window with its own control leaves the program.
  void closeRequested() override;
  // The worth recounted, then every status box but the difficulty rewritten.
  void proverka();
  void cmdnew_Click();
  // The season's price list: drawn, then shown in the price boxes.
  void cennik();
  // The exchange: the values move unseen; the prices derived, then shown.
  void cennikbirza();
  void poroverkabirza();

  // Property and businesses: one buy and one sale handler for all fifteen
  // (cmd<stem>, chk<stem>). A box sells only when cleared on something owned.
  void cmdasset_Click(Asset a);
  void chkasset_Click(Asset a);
  // Workers and staff (cmdraboci, cmdrabocisell, cmd<stem>, chk<stem>). A box
  // dismisses only when cleared on someone employed.
  void cmdraboci_Click();
  void cmdrabocisell_Click();
  void cmdstaff_Click(Staff who);
  void chkstaff_Click(Staff who);
  // The bank, per row of the amount table: deposit (cmd<N>vp), withdraw
  // (cmd<N>vm), borrow (cmd<N>p), repay (cmd<N>m).
  void cmdvp_Click(std::size_t row);
  void cmdvm_Click(std::size_t row);
  void cmdkreditp_Click(std::size_t row);
  void cmdkreditm_Click(std::size_t row);
  void cmdnormakredita_Click();
  // The career ladder.
  void cmdup_Click();
  void cmdobshestvo_Click();
  // The season turn: the rules play it and return what happened
  // (src/season/play.h); the window plays the report back.
  void cmdendturn_Click();
  // The game ends: a game that counts (won, lost, or left after a season)
  // joins the hall of fame with its final figures, then the game-over
  // window opens.
  void openGameover(std::optional<Ending> how);
  // Left by the player: it counts only when a season was played since the
  // game began or was loaded.
  std::optional<Ending> leaving() const;
  // The doctor's buttons, and the windows of the main window's last row.
  void cmdzdorovie_Click();
  void cmdhospital_Click();
  void cmdexit_Click();
  void cmdabout_Click();
  void vmdhelp2_Click();
  // The game's history beside the main window, and the hall of fame.
  void cmdistoria_Click();
  void cmdrekordy_Click();
  // A visit to the casino, door and tables.
  void cmdkazino_Click();
  // The cash box alone shows the cash again; a casino visit changes nothing
  // else the status panel shows.
  void showCash();
  // Saved games: the dialog's two modes, and the file itself. Both procedures
  // return false (after telling the player) when nothing was written or loaded.
  void cmdsave_Click();
  void cmdload_Click();
  bool bizsavegame();
  bool bizloadgame();
  // Before the game in play is left (Выход, closing, NEW, Load): when a
  // season was played since it was last saved, the player is asked to save
  // it. True when the game may be left.
  bool mayLeaveGame();

  // Shares: buy (cmd<button>p) and sell (cmd<button>m) one percent.
  void cmdakciip_Click(Company which);
  void cmdakciim_Click(Company which);

  // ---- controls ---------------------------------------------------------
  // Status frame.
  Control& frminfo = make("frminfo", ControlKind::Frame, "Торгов");
  // Its lines, one label and one box each, made in the panel's order.
  struct StatusControls {
    Control* label;
    Control* box;
  };
  std::array<StatusControls, kStatusLineCount> statusControls = makeStatusPanel();
  Control& statusBox(StatusLine line) { return *statusControls[index(line)].box; }
  // The boxes written outside the refresh: the cash by the casino's door,
  // the season at the start, the difficulty at the start and on loading.
  Control& txtnalichnie = statusBox(StatusLine::nalichnie);
  Control& txtvremia = statusBox(StatusLine::vremia);
  Control& txtsloznost = statusBox(StatusLine::sloznost);

  // Bank frame; the amount buttons are in bankControls.
  Control& frmbank = make("frmbank", ControlKind::Frame, "Банк");
  Control& lblvklad = make("lblvklad", ControlKind::Label, "Сделать вклад");
  Control& lblssuda = make("lblssuda", ControlKind::Label, "     Взять ссуду");
  Control& cmdnormakredita = make("cmdnormakredita", ControlKind::CommandButton, "Норма кредита");

  // Exchange frame; the company rows are in companyControls.
  Control& frmbirza = make("frmbirza", ControlKind::Frame, "Биржа");
  Control& Label1 = make("Label1", ControlKind::Label,
                         "Компания             | доход в сезон  |   состояние компании   |    "
                         "    купля       |       продажа   |  %акций");

  // Trading frame; the asset and staff rows are in assetControls and staffControls.
  Control& frmkp = make("frmkp", ControlKind::Frame, "Купля/Продажа");
  Control& cmdraboci = make("cmdraboci", ControlKind::CommandButton, "Рабочий");
  Control& cmdrabocisell = make("cmdrabocisell", ControlKind::CommandButton, "-");
  Control& txtcenarabochego = box("txtcenarabochego");

  // The buttons below the frames.
  Control& cmdendturn = make("cmdendturn", ControlKind::CommandButton, "Конец сезона");
  Control& cmdobshestvo = make("cmdobshestvo", ControlKind::CommandButton, "Положение в обществе");
  Control& cmdup = make("cmdup", ControlKind::CommandButton, "Подняться по служебной лестнице");
  Control& cmdzdorovie = make("cmdzdorovie", ControlKind::CommandButton, "Консультация у врача");
  Control& cmdhospital =
      make("cmdhospital", ControlKind::CommandButton, "Экстренная госпитализация 100000$");
  Control& cmdkazino = make("cmdkazino", ControlKind::CommandButton, "Казино");
  Control& cmdsave = make("cmdsave", ControlKind::CommandButton, "Save");
  Control& cmdload = make("cmdload", ControlKind::CommandButton, "Load");
  Control& vmdhelp2 = make("vmdhelp2", ControlKind::CommandButton, "Help");
  Control& cmdabout = make("cmdabout", ControlKind::CommandButton, "About");
  Control& cmdnew = make("cmdnew", ControlKind::CommandButton, "NEW");
  Control& cmdexit = make("cmdexit", ControlKind::CommandButton, "Выход");
  Control& cmdistoria = make("cmdistoria", ControlKind::CommandButton, "История");
  Control& cmdrekordy = make("cmdrekordy", ControlKind::CommandButton, "Рекорды");
  Control& txthelp = box("txthelp");

  // An asset's or a staff member's row: buy or hire, owned, and the price.
  struct OwnedControls {
    Control* cmd;      // buy or hire
    Control* chk;      // owned; clearing the tick sells or dismisses
    Control* txtcena;  // this season's price
  };
  using AssetControls = OwnedControls;
  using StaffControls = OwnedControls;
  struct CompanyControls {
    Control* cmdp;  // buy one percent
    Control* cmdm;  // sell one percent
    Control* txtdahod;
    Control* txtstoimost;
    Control* txtstoimostakcii;
    Control* txtprodazaakcii;
    Control* txtpr;
  };
  struct BankControls {
    Control* cmdvp = nullptr;  // deposit
    Control* cmdvm = nullptr;  // withdraw
    Control* cmdp = nullptr;   // borrow
    Control* cmdm = nullptr;   // repay
  };
  std::array<AssetControls, kAssetCount> assetControls{};
  std::array<StaffControls, kStaffCount> staffControls{};
  std::array<CompanyControls, kCompanyCount> companyControls{};
  std::array<BankControls, kBank.size()> bankControls{};

 private:
  void inform(std::string_view title, std::string_view text);
  // Every price before the click: what unticking an owned asset brings,
  // that a staff box dismisses, and what a purchase the cash does not
  // cover would need. Changes nothing of the rules.
  void showTips();
  // Shows a rule's messages in order; true when the action happened.
  bool tell(const Outcome& outcome);
  // Every status box but the difficulty shows `state` (the game's own, or
  // the game as it stood at a moment of the season being played back).
  void showStatus(const GameState& state);
  // The refreshes of the price boxes and of the exchange boxes.
  void showPrices();
  void showBirza();
  // A check box (and the staff buttons) brought in line with est.
  void syncAsset(Asset a);
  void syncStaff(Staff who);
  // A click on an owned-box: true when it asks to sell (or dismiss) what is
  // owned; a player's tick on something not owned is cleared again.
  bool boxAsksToSell(Control& box, Flag est);
  void showStaffButtons(Staff who, bool visible);
  // A season's report played back: the messages and the panel's moments
  // before the summary; the summary itself; a season that ended the game.
  void showBeats(const season::SeasonReport& report);
  void showSummary(const std::vector<std::string>& lines);
  void endedBySeason(season::SeasonReport&& report);
  // The journal of the season the report closed, with what happened since
  // the last turn first.
  std::vector<std::string> journalOf(season::SeasonReport&& report);
  std::array<StatusControls, kStatusLineCount> makeStatusPanel();
  // cmd<stem>, chk<stem> and the price box, in this order.
  OwnedControls makeOwnedRow(std::string_view stem, std::string_view caption, std::string priceBox);
  void makeFamilies();
  void bindHints();
  // A game that counts joins the hall of fame with its final figures; its
  // row as stored, or nothing.
  std::optional<GameRecord> recordEnding(std::optional<Ending> how);

  // A season turn was played to its end in this game since it began or was
  // loaded: leaving it now leaves a game worth remembering.
  bool seasonPlayed_ = false;
  // Events between two turns (a promotion) that the next turn's journal
  // files under the season they happened in.
  std::vector<std::string> journalAhead_;
};

}  // namespace torgov
