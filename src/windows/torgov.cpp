// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/torgov.h"

#include "core/ledger.h"
#include "core/prompts.h"
#include "economy/property.h"
#include "economy/worth.h"
#include "season/health.h"
#include "season/new_game.h"
#include "windows/hints.h"
#include "windows/program.h"
#include "windows/sloznostigri.h"

namespace torgov {

namespace {

// Put in place of an empty answer to the name question in Form_Load.
constexpr std::string_view kDefaultName = "Пётр Заречный";

}  // namespace

// The in-class control initializers run before this body, in declaration order; the body then adds
// the row families and hooks up every handler.
Torgov::Torgov(Program& program)
    : Window(program, std::string(kName), "Торгованец 2.5"), s(program.state()) {
  // Families come before bindHints, which looks controls up by name and silently skips any that do
  // not exist yet.
  makeFamilies();
  bindHints();
  cmdnew.onClick = [this] { cmdnew_Click(); };
  cmdraboci.onClick = [this] { cmdraboci_Click(); };
  cmdrabocisell.onClick = [this] { cmdrabocisell_Click(); };
  cmdnormakredita.onClick = [this] { cmdnormakredita_Click(); };
  cmdup.onClick = [this] { cmdup_Click(); };
  cmdobshestvo.onClick = [this] { cmdobshestvo_Click(); };
  cmdendturn.onClick = [this] { cmdendturn_Click(); };
  cmdzdorovie.onClick = [this] { cmdzdorovie_Click(); };
  cmdhospital.onClick = [this] { cmdhospital_Click(); };
  cmdexit.onClick = [this] { cmdexit_Click(); };
  cmdabout.onClick = [this] { cmdabout_Click(); };
  vmdhelp2.onClick = [this] { vmdhelp2_Click(); };
  cmdkazino.onClick = [this] { cmdkazino_Click(); };
  cmdsave.onClick = [this] { cmdsave_Click(); };
  cmdload.onClick = [this] { cmdload_Click(); };
  cmdistoria.onClick = [this] { cmdistoria_Click(); };
  cmdrekordy.onClick = [this] { cmdrekordy_Click(); };
  // The buttons the keyboard presses say so in their tips, in the game's words.
  cmdendturn.setTip("Конец сезона");
  // The "-" button and the boxes that have no caption get titles naming what they hold.
  cmdrabocisell.setTitle("Уволить рабочего");
  txtcenarabochego.setTitle("Рабочий: цена");
  txthelp.setTitle("Подсказка");
  cmdsave.setTip("Сохранить игру");
  cmdload.setTip("Загрузить игру");
  cmdnew.setTip("Новая игра");
  vmdhelp2.setTip("Правила игры");
  cmdexit.setTip("Выход");
  cmdzdorovie.setVisible(false);
  cmdhospital.setVisible(false);
  cmdup.setVisible(false);
}

// Called from statusControls' in-class initializer, so the panel's controls are made right after
// frminfo and before the bank frame's; each box's title repeats its label's caption.
std::array<Torgov::StatusControls, kStatusLineCount> Torgov::makeStatusPanel() {
  std::array<StatusControls, kStatusLineCount> lines{};
  for (std::size_t i = 0; i < kStatusLineCount; ++i) {
    const StatusRow& row = kStatusPanel[i];
    // The label first, then its box: the panel's controls alternate.
    lines[i].label = &make(std::string(row.label), ControlKind::Label, std::string(row.caption));
    lines[i].box = &box(std::string(row.box));
    lines[i].box->setTitle(std::string(row.caption));
  }
  return lines;
}

Torgov::OwnedControls Torgov::makeOwnedRow(std::string_view stem, std::string_view caption,
                                           std::string priceBox) {
  const std::string name(stem);
  OwnedControls row{
      .cmd = &make("cmd" + name, ControlKind::CommandButton, std::string(caption)),
      .chk = &make("chk" + name, ControlKind::CheckBox),
      .txtcena = &box(std::move(priceBox)),
  };
  // Read out as the row reads on the screen.
  row.chk->setTitle(std::string(caption) + ": есть");
  row.txtcena->setTitle(std::string(caption) + ": цена");
  return row;
}

void Torgov::makeFamilies() {
  for (std::size_t i = 0; i < kAssetCount; ++i) {
    const AssetRow& row = kAssets[i];
    // Asset price boxes are named "txt" plus the row's cena, staff ones "txtcena" plus the stem,
    // so the two tables name their boxes differently.
    assetControls[i] = makeOwnedRow(row.stem, row.caption, "txt" + std::string(row.cena));
    // Each lambda captures its row's id by value, so all buttons share one handler yet report
    // their own asset.
    assetControls[i].cmd->onClick = [this, a = row.id] { cmdasset_Click(a); };
    assetControls[i].chk->onClick = [this, a = row.id] { chkasset_Click(a); };
  }
  for (std::size_t i = 0; i < kStaffCount; ++i) {
    const StaffRow& row = kStaff[i];
    staffControls[i] = makeOwnedRow(row.stem, row.caption, "txtcena" + std::string(row.stem));
    staffControls[i].cmd->onClick = [this, who = row.id] { cmdstaff_Click(who); };
    staffControls[i].chk->onClick = [this, who = row.id] { chkstaff_Click(who); };
  }
  for (std::size_t i = 0; i < kCompanyCount; ++i) {
    const CompanyRow& row = kCompanies[i];
    const std::string stem(row.stem);
    const std::string button(row.buttonStem);
    // Buttons take buttonStem and boxes take stem, so a company's button names and box names need
    // not share a stem.
    companyControls[i] = {
        .cmdp = &make("cmd" + button + "p", ControlKind::CommandButton, std::string(row.caption)),
        .cmdm = &make("cmd" + button + "m", ControlKind::CommandButton, "-"),
        .txtdahod = &box("txtdahod" + stem),
        .txtstoimost = &box("txtstoimost" + stem),
        .txtstoimostakcii = &box("txtstoimostakcii" + stem),
        .txtprodazaakcii = &box("txtprodazaakcii" + stem),
        .txtpr = &box("txtpr" + stem),
    };
    const std::string caption(row.caption);
    const CompanyControls& shown = companyControls[i];
    shown.cmdp->setTitle(caption + ": купить 1%");
    shown.cmdm->setTitle(caption + ": продать 1%");
    shown.txtdahod->setTitle(caption + ": доход в сезон");
    shown.txtstoimost->setTitle(caption + ": состояние компании");
    shown.txtstoimostakcii->setTitle(caption + ": купля");
    shown.txtprodazaakcii->setTitle(caption + ": продажа");
    shown.txtpr->setTitle(caption + ": % акций");
    companyControls[i].cmdp->onClick = [this, c = row.id] { cmdakciip_Click(c); };
    companyControls[i].cmdm->onClick = [this, c = row.id] { cmdakciim_Click(c); };
  }
  // A bank row makes deposit buttons, loan buttons, both or neither; absent ones stay nullptr from
  // BankControls' defaults, which showTips checks for.
  for (std::size_t i = 0; i < kBank.size(); ++i) {
    const BankRow& row = kBank[i];
    const std::string amount(row.caption);
    BankControls& c = bankControls[i];
    if (row.deposit) {
      c.cmdvp = &make("cmd" + amount + "vp", ControlKind::CommandButton, amount);
      c.cmdvm = &make("cmd" + amount + "vm", ControlKind::CommandButton, "-");
      c.cmdvp->setTitle("Вклад " + amount);
      c.cmdvm->setTitle("Снять со вклада " + amount);
      // The index is captured, not the amount, so the handlers read kBank[i] themselves.
      c.cmdvp->onClick = [this, i] { cmdvp_Click(i); };
      c.cmdvm->onClick = [this, i] { cmdvm_Click(i); };
    }
    if (row.loan) {
      c.cmdp = &make("cmd" + amount + "p", ControlKind::CommandButton, amount);
      c.cmdm = &make("cmd" + amount + "m", ControlKind::CommandButton, "-");
      c.cmdp->setTitle("Ссуда " + amount);
      c.cmdm->setTitle("Вернуть ссуду " + amount);
      c.cmdp->onClick = [this, i] { cmdkreditp_Click(i); };
      c.cmdm->onClick = [this, i] { cmdkreditm_Click(i); };
    }
  }
}

void Torgov::bindHints() {
  for (const Hint& hint : hints()) {
    Control* c = control(hint.control);
    // control returns null for a hint whose control this window lacks; that hint is dropped.
    if (c == nullptr) continue;
    // Copied into the lambda so the handler holds its own text.
    const std::string text = hint.text;
    c->setDescription(text);
    c->onMouseMove = [this, text] {
      // Cleared first, then written, as every hint handler of the window does.
      txthelp.setText({});
      txthelp.setText(text);
    };
  }
}

void Torgov::Form_Load() {
  Platform& platform = program().platform();
  // Only a first start asks for the name, age and difficulty; NEW sets perezapusk so the next
  // window keeps them.
  if (s.perezapusk == kFalse) {
    s.imia = askName(platform);
    if (s.imia.empty()) s.imia = std::string(kDefaultName);
    std::int64_t age = askAge(platform, s.strvozrast);
    // An age under 14 is raised to 14 after a message, so 10 becomes 14; 14 and above pass
    // unchanged.
    if (age < 14) {
      platform.messageBox("Нельзя", "Меньше 14-и лет ставить нельзя", Icon::Information);
      age = 14;
    }
    s.vozrast = static_cast<std::int16_t>(age);
    s.nachvozrast = s.vozrast;
    // The difficulty window's cmdgo_Click writes s.sloznost before it unloads, and the lines below
    // read that value.
    platform.showModal(program().open<sloznostigri>());
  }
  // Every game, restarted ones too, shows its difficulty.
  const std::string_view difficulty = difficultyName(s.sloznost);
  // An empty name from difficultyName leaves the box untouched.
  if (!difficulty.empty()) txtsloznost.setText(std::string(difficulty));

  startingFigures(s);
  // The first write of the season puts one blank before the year; every
  // later refresh puts four.
  txtvremia.setText(s.nazvaniesezona + " " + num(s.god));
  kodi(s);
  // The game's money is counted from here.
  openLedger(s);
  // cennik, then proverka, then the exchange: the status panel and its tips are written after the
  // season's price list is drawn.
  cennik();
  proverka();
  poroverkabirza();
}

void Torgov::closeRequested() {
  // A refused leave cancels the close; otherwise the ending is recorded, counting only if leaving
  // says it does, and then the program ends.
  if (!mayLeaveGame()) return;
  recordEnding(leaving());
  program().platform().endProgram();
}

bool Torgov::mayLeaveGame() {
  // Anything but kTrue in nesohraneno means nothing is unsaved, so no question is asked.
  if (s.nesohraneno != kTrue) return true;
  switch (program().platform().yesNoCancelBox("Торгованец", "Сохранить текущую игру?")) {
    case Answer::Yes:
      // Only a game actually saved lets the player go on.
      cmdsave_Click();
      // If saving was cancelled or failed, nesohraneno stays kTrue and the game is kept.
      return s.nesohraneno != kTrue;
    case Answer::No:
      return true;
    case Answer::Cancel:
      break;
  }
  // Cancel reaches here, so the game is not left.
  return false;
}

void Torgov::proverka() {
  // Recounted first so the boxes and warnings show the new worth.
  recountWorth(s);
  showStatus(s);
}

void Torgov::showStatus(const GameState& state) {
  for (const StatusRow& row : kStatusPanel) {
    // Rows with no text are skipped; the difficulty row is the only one.
    if (row.text == nullptr) continue;
    Control& box = statusBox(row.id);
    box.setText(row.text(state));
    // Set on every write, so a warning lapses when its condition stops holding.
    box.setWarning(row.warn != nullptr && row.warn(state));
  }
  // showTips reads the game's own s, not state, even while a past moment is shown.
  showTips();
}

namespace {

// A buy button's tip when the cash does not cover the price; the button
// stays and its click is refused as ever.
std::string needs(std::int64_t price, std::int64_t cash) {
  // Cash equal to the price is enough: price 500 and cash 500 give no tip, while cash 499 gives
  // one.
  if (cash >= price) return {};
  return "Нужно " + grouped(price) + " $ наличными";
}

}  // namespace

void Torgov::showTips() {
  for (std::size_t i = 0; i < kAssetCount; ++i) {
    const Asset a = kAssets[i].id;
    const AssetState& owned = s.asset(a);
    assetControls[i].chk->setTip(
        owned.est == kTrue ? "Продать за " + grouped(saleProceeds(s, a)) + " $" : std::string());
    assetControls[i].cmd->setTip(needs(owned.cena, s.nalichnie));
  }
  for (std::size_t i = 0; i < kStaffCount; ++i) {
    const StaffState& member = s.member(kStaff[i].id);
    staffControls[i].chk->setTip(member.est == kTrue ? "Уволить" : "");
    staffControls[i].cmd->setTip(needs(member.cena, s.nalichnie));
  }
  cmdraboci.setTip(needs(s.cenarabochego, s.nalichnie));
  cmdhospital.setTip(needs(season::kHospital, s.nalichnie));
  for (std::size_t i = 0; i < kCompanyCount; ++i)
    companyControls[i].cmdp->setTip(needs(s.companies[i].stoimostakcii, s.nalichnie));
  for (std::size_t i = 0; i < kBank.size(); ++i)
    if (bankControls[i].cmdvp != nullptr)
      bankControls[i].cmdvp->setTip(needs(kBank[i].amount, s.nalichnie));
}

void Torgov::cmdnew_Click() {
  if (!mayLeaveGame()) return;
  Program& p = program();
  // Hidden, then marked as a restart, so the new window skips the start questions.
  p.platform().hide(*this);
  s.perezapusk = kTrue;
  // After unloading, the steps go only through p, not through this window's members.
  p.unload(*this);
  // The game-over window, if any, belongs to the game that ends here.
  if (Window* over = p.window("gameover")) p.unload(*over);
  p.newMainWindow();
}

}  // namespace torgov
