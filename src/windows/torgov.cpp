#include "windows/torgov.h"

#include "core/prompts.h"
#include "windows/hints.h"
#include "windows/program.h"
#include "windows/sloznostigri.h"

namespace torgov {

namespace {

constexpr std::string_view kDefaultName = "Пётр Заречный";

}  // namespace

Torgov::Torgov(Program& program)
    : Window(program, std::string(kName), "Торгованец 2.5"), s(program.state()) {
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
  cmdzdorovie.setVisible(false);
  cmdhospital.setVisible(false);
  cmdup.setVisible(false);
}

void Torgov::makeFamilies() {
  for (std::size_t i = 0; i < kAssetCount; ++i) {
    const AssetRow& row = kAssets[i];
    const std::string stem(row.stem);
    assetControls[i] = {
        .cmd = &make("cmd" + stem, ControlKind::CommandButton, std::string(row.caption)),
        .chk = &make("chk" + stem, ControlKind::CheckBox),
        .txtcena = &box("txt" + std::string(row.cena)),
    };
    assetControls[i].cmd->onClick = [this, a = row.id] { cmdasset_Click(a); };
    assetControls[i].chk->onClick = [this, a = row.id] { chkasset_Click(a); };
  }
  for (std::size_t i = 0; i < kStaffCount; ++i) {
    const StaffRow& row = kStaff[i];
    const std::string stem(row.stem);
    staffControls[i] = {
        .cmd = &make("cmd" + stem, ControlKind::CommandButton, std::string(row.caption)),
        .chk = &make("chk" + stem, ControlKind::CheckBox),
        .txtcena = &box("txtcena" + stem),
    };
    staffControls[i].cmd->onClick = [this, who = row.id] { cmdstaff_Click(who); };
    staffControls[i].chk->onClick = [this, who = row.id] { chkstaff_Click(who); };
  }
  for (std::size_t i = 0; i < kCompanyCount; ++i) {
    const CompanyRow& row = kCompanies[i];
    const std::string stem(row.stem);
    const std::string button(row.buttonStem);
    companyControls[i] = {
        .cmdp = &make("cmd" + button + "p", ControlKind::CommandButton, std::string(row.caption)),
        .cmdm = &make("cmd" + button + "m", ControlKind::CommandButton, "-"),
        .txtdahod = &box("txtdahod" + stem),
        .txtstoimost = &box("txtstoimost" + stem),
        .txtstoimostakcii = &box("txtstoimostakcii" + stem),
        .txtprodazaakcii = &box("txtprodazaakcii" + stem),
        .txtpr = &box("txtpr" + stem),
    };
    companyControls[i].cmdp->onClick = [this, c = row.id] { cmdakciip_Click(c); };
    companyControls[i].cmdm->onClick = [this, c = row.id] { cmdakciim_Click(c); };
  }
  for (std::size_t i = 0; i < kBank.size(); ++i) {
    const BankRow& row = kBank[i];
    const std::string amount(row.caption);
    BankControls& c = bankControls[i];
    if (row.deposit) {
      c.cmdvp = &make("cmd" + amount + "vp", ControlKind::CommandButton, amount);
      c.cmdvm = &make("cmd" + amount + "vm", ControlKind::CommandButton, "-");
      c.cmdvp->onClick = [this, i] { cmdvp_Click(i); };
      c.cmdvm->onClick = [this, i] { cmdvm_Click(i); };
    }
    if (row.loan) {
      c.cmdp = &make("cmd" + amount + "p", ControlKind::CommandButton, amount);
      c.cmdm = &make("cmd" + amount + "m", ControlKind::CommandButton, "-");
      c.cmdp->onClick = [this, i] { cmdkreditp_Click(i); };
      c.cmdm->onClick = [this, i] { cmdkreditm_Click(i); };
    }
  }
}

void Torgov::bindHints() {
  for (const Hint& hint : hints()) {
    Control* c = control(hint.control);
    if (c == nullptr) continue;
    const std::string text = hint.text;
    c->onMouseMove = [this, text] {
      // Cleared first, then written, as every hint handler of the window does.
      txthelp.setText({});
      txthelp.setText(text);
    };
  }
}

void Torgov::Form_Load() {
  Platform& platform = program().platform();
  if (s.perezapusk == kFalse) {
    s.imia = askName(platform);
    if (s.imia.empty()) s.imia = std::string(kDefaultName);
    std::int64_t age = askAge(platform, strvozrast);
    if (age < 14) {
      platform.messageBox("Нельзя", "Меньше 14-и лет ставить нельзя", Icon::Information);
      age = 14;
    }
    s.vozrast = static_cast<std::int16_t>(age);
    s.nachvozrast = s.vozrast;
    platform.showModal(program().open<sloznostigri>());
  }
  // Every game, restarted ones too, shows its difficulty.
  const std::string_view difficulty = difficultyName(s.sloznost);
  if (!difficulty.empty()) txtsloznost.setText(std::string(difficulty));

  s.dlinagrafika = 0;
  s.vozrast = s.nachvozrast;
  vershina = kFalse;
  vybory = 4;
  s.srokjizni = 61;
  s.zdorovie = 0;
  for (CompanyState& c : companies) {
    c.pr = 0;
    c.novost = 0;
  }
  normakredita = 5000;
  nomerrabochego = 0;
  rashod = 0;
  godikredita = 0;
  sezon = 1;
  god = 1999;
  nazvaniesezona = "Весна";
  for (std::size_t i = 0; i < kCompanyCount; ++i) companies[i].stoimost = kCompanies[i].start;
  txtvremia.setText(nazvaniesezona + " " + num(god));
  nalichnie = 100000;
  nedvizimost = 0;
  bank = 0;
  procenti = clamp32(percent(5, bank));
  kredit = 0;
  rabocii = 0;
  all = clamp32(std::int64_t{nalichnie} + nedvizimost + bank);
  kodi();
  cennik();
  proverka();
  poroverkabirza();
}

void Torgov::closeRequested() {
  program().platform().endProgram();
}

void Torgov::kodi() {
  const std::string& imia = g().imia;
  if (imia == "%%%") nalichnie = 1000000;
  if (imia == "torgovanec") nalichnie = 10000000;
}

void Torgov::proverka() {
  procenti = clamp32(percent(5, bank));
  all = clamp32(std::int64_t{nalichnie} + nedvizimost + bank);
  txtname.setText(s.imia);
  txtbirzday.setText(num(s.vozrast));
  txtnalichnie.setText(num(nalichnie));
  txtnedvizimost.setText(num(nedvizimost));
  txtbank.setText(num(bank));
  txtprocenti.setText(num(procenti));
  txtkredit.setText(num(kredit));
  txtrabocii.setText(num(rabocii));
  txtall.setText(num(all));
  txtvremia.setText(nazvaniesezona + "    " + num(god));
  txtrashod.setText(num(rashod));
  txtdohod.setText(num(dohod));
}

void Torgov::proverkagrafik() {
  auto& grafik = s.grafik;
  const auto capacity = static_cast<std::int32_t>(grafik.size());
  if (s.dlinagrafika < 0) s.dlinagrafika = 0;
  if (s.dlinagrafika >= capacity) {
    // A full history keeps the newest years: the oldest entry makes room.
    std::copy(grafik.begin() + 1, grafik.end(), grafik.begin());
    s.dlinagrafika = capacity - 1;
  }
  grafik[static_cast<std::size_t>(s.dlinagrafika)] = all;
  ++s.dlinagrafika;
}

void Torgov::cmdnew_Click() {
  Program& p = program();
  p.platform().hide(*this);
  g().perezapusk = kTrue;
  p.unload(*this);
  // The game-over window, if any, belongs to the game that ends here.
  if (Window* over = p.window("gameover")) p.unload(*over);
  p.newMainWindow();
}

}  // namespace torgov
