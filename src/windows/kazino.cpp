// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/kazino.h"

#include "core/draw.h"
#include "core/numbers.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov {

namespace {

// The same index 0..2 names a face in control names and image text and is the value of a reel in
// payouts and pulls.
constexpr std::array<std::string_view, 3> kFaceNames{"ul", "norm", "bad"};
// The faces as a screen reader names them.
constexpr std::array<std::string_view, 3> kFaceTitles{"весёлое лицо", "спокойное лицо",
                                                      "грустное лицо"};

}  // namespace

kazino::kazino(Program& program) : Window(program, std::string(kName), "Казино") {
  // Each lot gets a label counted from Label2, a buy button named by its table row, and the boxes
  // txt<size>call and txt<size>cs. For example, a lot of size 10 gets txt10call and txt10cs.
  for (std::size_t i = 0; i < kLotCount; ++i) {
    const LotRow& row = kLots[i];
    const std::string size = std::to_string(row.size);
    lotControls[i] = {
        .label = &make("Label" + std::to_string(i + 2), ControlKind::Label, std::string(row.label)),
        .button = &make(std::string(row.button), ControlKind::CommandButton, "Купить"),
        .call = &box("txt" + size + "call"),
        .cs = &box("txt" + size + "cs"),
    };
    lotControls[i].call->setTitle(std::string(row.label) + ": лотов");
    lotControls[i].cs->setTitle(std::string(row.label) + ": фишек");
    lotControls[i].button->setTitle("Купить " + num(row.size) + " фишек");
    // The lot id is captured by value, so each button buys its own lot after the loop has moved
    // on.
    lotControls[i].button->onClick = [this, lot = row.id] { Command_Click(lot); };
  }
  // Fields count from 1 in names, titles and indices, so cmds[0] is left unset.
  for (std::size_t k = 1; k <= kFields; ++k) {
    cmds[k] = &make("cmds" + std::to_string(k), ControlKind::CommandButton, "+");
    cmds[k]->setTitle("Поле " + std::to_string(k));
    cmds[k]->onClick = [this, k] { cmds_Click(k); };
  }
  for (std::size_t i = 0; i < kMaxMarks; ++i)
    wheelLegend[i] = &make("lblstavka" + std::to_string(i + 1), ControlKind::Label,
                           std::string(kWheel[i].legend));
  for (std::size_t reel = 0; reel < 3; ++reel) {
    for (std::size_t face = 0; face < 3; ++face) {
      // Reel 1's faces are named picul1, picnorm1 and picbad1. All nine start hidden until a pull
      // shows one per reel.
      const std::string name = "pic" + std::string(kFaceNames[face]) + std::to_string(reel + 1);
      Control& picture = make(name, ControlKind::Image);
      picture.setText(std::string(kFaceNames[face]));
      picture.setTitle("Барабан " + std::to_string(reel + 1) + ": " +
                       std::string(kFaceTitles[face]));
      picture.setVisible(false);
      faces[reel][face] = &picture;
    }
  }
  // The legend, top to bottom: the jackpot, then the three of a kind.
  constexpr std::array<std::size_t, kBandit.size()> kLegendOrder{3, 0, 1, 2};
  for (std::size_t row = 0; row < kBandit.size(); ++row) {
    const BanditPayout& payout = kBandit[kLegendOrder[row]];
    for (std::size_t reel = 0; reel < 3; ++reel) {
      Control& picture =
          make("picleg" + std::to_string(row + 1) + std::to_string(reel + 1), ControlKind::Image);
      // A payout's reel value is used directly as the face index.
      const auto face = static_cast<std::size_t>(payout.reels[reel]);
      picture.setText(std::string(kFaceNames[face]));
      picture.setTitle("Выигрыш: " + std::string(kFaceTitles[face]));
      legendFaces[row][reel] = &picture;
    }
    banditLegend[row] =
        &make("lblloh" + std::to_string(row + 1), ControlKind::Label, std::string(payout.legend));
  }
  txtcall.setTitle("Всего фишек");
  txtnal.setTitle("Денег");
  lblobmen.setCaption("При обмене одна фишка стоит " + grouped(casino::kChipValue) + " $");
  cmdgo.onClick = [this] { cmdgo_Click(); };
  cmdgoloh.onClick = [this] { cmdgoloh_Click(); };
  cmdexit.onClick = [this] { cmdexit_Click(); };
}

void kazino::Form_Load() {
  // randomize runs on every visit, before any spin or pull draws from the platform.
  program().platform().randomize();
  // The visit starts from the game's cash on hand.
  casino::enter(visit, program().state().nalichnie);
  proverka();
}

void kazino::proverka() {
  lbldeneg.setCaption("Денег:");
  // proverka redraws every box from visit. It also writes visit.nal back to the game state each
  // time, so the main window's cash follows every bet.
  txtnal.setText(num(visit.nal));
  // While the player is inside, the cash is the casino's: the main window's
  // cash box shows it.
  Program& p = program();
  casino::settle(p.state(), visit.nal);
  if (Torgov* main = p.torgov()) main->showCash();
  // Chips are counted before the boxes are filled, so vsegofishek matches the lots shown.
  casino::countChips(visit);
  for (std::size_t i = 0; i < kLotCount; ++i) {
    lotControls[i].call->setText(num(visit.kol[i]));
    lotControls[i].cs->setText(num(visit.cs[i]));
  }
  txtcall.setText(num(visit.vsegofishek));
  showTips();
}

void kazino::showTips() {
  for (std::size_t i = 0; i < kLotCount; ++i) {
    const LotRow& row = kLots[i];
    std::string tip = num(row.size) + " фишек за " + grouped(row.price) + " $";
    // The click stays a silent refusal; the tip says why beforehand.
    if (visit.nal < row.price) tip += ". Нужно " + grouped(row.price) + " $ наличными";
    lotControls[i].button->setTip(std::move(tip));
  }
}

void kazino::tell(const Outcome& outcome) {
  show(program().platform(), outcome.messages);
}

void kazino::Command_Click(Lot lot) {
  // A refused buy changes nothing, so the redraw happens only after a successful buy.
  if (casino::buy(visit, lot)) proverka();
}

void kazino::tusovka() {
  casino::tusovka(visit);
  proverka();
}

void kazino::tusovkaloh() {
  casino::tusovkaloh(visit);
  proverka();
}

void kazino::cmds_Click(std::size_t field) {
  // When no lot10 lots are left, tusovka runs before the mark.
  if (visit.kolOf(Lot::lot10) == 0) tusovka();
  const Outcome marked = casino::mark(visit, field);
  tell(marked);
  // A refused mark leaves its field's button in place. A done mark hides it, so each field is
  // marked at most once per spin.
  if (!marked.done) return;
  cmds[field]->setVisible(false);
  proverka();
}

void kazino::cmdgo_Click() {
  const Outcome spun = casino::spin(visit, program().platform());
  tell(spun);
  // A completed spin brings back every field button for the next round of marks.
  if (spun.done)
    for (std::size_t k = 1; k <= kFields; ++k) cmds[k]->setVisible(true);
  proverka();
}

void kazino::cmdgoloh_Click() {
  // Here tusovkaloh runs when one lot5 or fewer is left.
  if (visit.kolOf(Lot::lot5) <= 1) tusovkaloh();
  const casino::Pull pulled = casino::pull(visit, program().platform());
  // Faces change only on a completed pull. All nine are hidden, then each reel's drawn face is
  // shown; otherwise the last picture stays.
  if (pulled.outcome.done) {
    for (auto& reel : faces)
      for (Control* face : reel) face->setVisible(false);
    for (std::size_t reel = 0; reel < 3; ++reel)
      faces[reel][static_cast<std::size_t>(pulled.reels[reel])]->setVisible(true);
  }
  tell(pulled.outcome);
  proverka();
}

void kazino::cmdexit_Click() {
  Program& p = program();
  // Leaving settles the game's cash with both the nominal cash-out and what cashOut pays, then
  // redraws the main window's cash before the unload.
  casino::settle(p.state(), casino::cashOutNominal(visit), casino::cashOut(visit));
  if (Torgov* main = p.torgov()) main->showCash();
  p.unload(*this);
}

std::optional<VarRef> kazino::variable(std::string_view name) {
  // The helpers wrap a reference to a visit field, so a scenario reads and writes the live value.
  const auto i32 = [](std::int32_t& v) { return VarRef{.type = VarType::I32, .i32 = &v}; };
  const auto i16 = [](std::int16_t& v) { return VarRef{.type = VarType::I16, .i16 = &v}; };
  CasinoState& c = visit;
  if (name == "nal") return i32(c.nal);
  if (name == "vsegofishek") return i32(c.vsegofishek);
  if (name == "kolstavok") return i16(c.kolstavok);
  if (name == "rezultat") return i16(c.rezultat);
  for (std::size_t i = 0; i < kLotCount; ++i) {
    if (name == kLots[i].kol) return i32(c.kol[i]);
    if (name == kLots[i].cs) return i32(c.cs[i]);
  }
  // stavki(K)
  if (name.starts_with("stavki(") && name.ends_with(")")) {
    std::int64_t k = 0;
    if (parseWhole(std::string(name.substr(7, name.size() - 8)), 0, kFields, k))
      return i16(c.stavki[static_cast<std::size_t>(k)]);
  }
  return std::nullopt;
}

}  // namespace torgov
