#include "windows/kazino.h"

#include "core/draw.h"
#include "core/numbers.h"
#include "windows/payvhod.h"
#include "windows/program.h"

namespace torgov {

namespace {

constexpr std::int64_t kChipValue = 2500;  // what the cashier pays per chip
constexpr std::int32_t kStake = 1;         // lots staked per mark or pull

constexpr std::array<std::string_view, 3> kFaceNames{"ul", "norm", "bad"};

// Breaking larger lots: for the wheel into 10-chip lots, for the bandit into
// 5-chip lots; each rule applies once per call, in this order.
struct BreakRule {
  Lot from;
  std::int32_t take;  // lots of `from` needed
};

constexpr std::array<BreakRule, 5> kWheelBreaks{{
    {.from = Lot::lot100, .take = 1},
    {.from = Lot::lot60, .take = 1},
    {.from = Lot::lot50, .take = 1},
    {.from = Lot::lot30, .take = 1},
    {.from = Lot::lot5, .take = 2},
}};

constexpr std::array<BreakRule, 5> kBanditBreaks{{
    {.from = Lot::lot100, .take = 1},
    {.from = Lot::lot60, .take = 1},
    {.from = Lot::lot50, .take = 1},
    {.from = Lot::lot30, .take = 1},
    {.from = Lot::lot10, .take = 1},
}};

}  // namespace

kazino::kazino(Program& program) : Window(program, std::string(kName), "Казино") {
  for (std::size_t i = 0; i < kLotCount; ++i) {
    const LotRow& row = kLots[i];
    const std::string size = std::to_string(row.size);
    lotControls[i] = {
        .label = &make("Label" + std::to_string(i + 2), ControlKind::Label, std::string(row.label)),
        .button = &make(std::string(row.button), ControlKind::CommandButton, "Купить"),
        .call = &box("txt" + size + "call"),
        .cs = &box("txt" + size + "cs"),
    };
    lotControls[i].button->onClick = [this, lot = row.id] { Command_Click(lot); };
  }
  for (std::size_t k = 1; k <= kFields; ++k) {
    cmds[k] = &make("cmds" + std::to_string(k), ControlKind::CommandButton, "+");
    cmds[k]->onClick = [this, k] { cmds_Click(k); };
  }
  for (std::size_t i = 0; i < kMaxMarks; ++i)
    wheelLegend[i] = &make("lblstavka" + std::to_string(i + 1), ControlKind::Label,
                           std::string(kWheel[i].legend));
  for (std::size_t reel = 0; reel < 3; ++reel) {
    for (std::size_t face = 0; face < 3; ++face) {
      const std::string name = "pic" + std::string(kFaceNames[face]) + std::to_string(reel + 1);
      Control& picture = make(name, ControlKind::Image);
      picture.setText(std::string(kFaceNames[face]));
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
      picture.setText(std::string(kFaceNames[static_cast<std::size_t>(payout.reels[reel])]));
      legendFaces[row][reel] = &picture;
    }
    banditLegend[row] =
        &make("lblloh" + std::to_string(row + 1), ControlKind::Label, std::string(payout.legend));
  }
  cmdgo.onClick = [this] { cmdgo_Click(); };
  cmdgoloh.onClick = [this] { cmdgoloh_Click(); };
  cmdexit.onClick = [this] { cmdexit_Click(); };
}

void kazino::Form_Load() {
  kol.fill(0);
  cs.fill(0);
  program().platform().randomize();
  kolstavok = 0;
  nal = cashInBox(program());
  proverka();
}

void kazino::proverka() {
  lbldeneg.setCaption("Денег:");
  txtnal.setText(num(nal));
  setCashInBox(program(), nal);
  std::int64_t total = 0;
  for (std::int32_t chips : cs) total += chips;
  vsegofishek = clamp32(total);
  for (std::size_t i = 0; i < kLotCount; ++i) {
    lotControls[i].call->setText(num(kol[i]));
    lotControls[i].cs->setText(num(cs[i]));
  }
  txtcall.setText(num(vsegofishek));
}

void kazino::Command_Click(Lot lot) {
  const LotRow& row = kLots[static_cast<std::size_t>(lot)];
  if (nal < row.price) return;
  std::int32_t& count = kolOf(lot);
  std::int32_t& chips = csOf(lot);
  if (!fits32(std::int64_t{chips} + row.size)) return;
  nal -= row.price;
  ++count;
  chips += row.size;
  proverka();
}

void kazino::pay(Lot lot, std::int32_t lots) {
  const std::int32_t size = kLots[static_cast<std::size_t>(lot)].size;
  kolOf(lot) = clamp32(std::int64_t{kolOf(lot)} + lots);
  csOf(lot) = clamp32(std::int64_t{csOf(lot)} + std::int64_t{lots} * size);
}

void kazino::breakLots(Lot target, bool wheel) {
  const auto& rules = wheel ? kWheelBreaks : kBanditBreaks;
  const std::int32_t targetSize = kLots[static_cast<std::size_t>(target)].size;
  for (const BreakRule& rule : rules) {
    if (kolOf(rule.from) < rule.take) continue;
    const std::int32_t chips = rule.take * kLots[static_cast<std::size_t>(rule.from)].size;
    kolOf(rule.from) -= rule.take;
    csOf(rule.from) -= chips;
    pay(target, chips / targetSize);
  }
  proverka();
}

void kazino::tusovka() {
  breakLots(Lot::lot10, true);
}

void kazino::tusovkaloh() {
  breakLots(Lot::lot5, false);
}

void kazino::cmds_Click(std::size_t field) {
  if (kolOf(Lot::lot10) == 0) tusovka();
  Platform& platform = program().platform();
  if (kolstavok > 5)
    return platform.messageBox("Набор закончен", "Ставки больше не принимаются", Icon::Information);
  if (kolOf(Lot::lot10) < 1)
    return platform.messageBox("Нет", "Нужно хотя бы 10 фишек", Icon::Information);
  pay(Lot::lot10, -kStake);
  cmds[field]->setVisible(false);
  stavki[field] = -1;
  ++kolstavok;
  proverka();
}

void kazino::cmdgo_Click() {
  Platform& platform = program().platform();
  if (kolstavok < 1) {
    platform.messageBox("Ставки", "Сделайте свои ставки", Icon::Information);
    proverka();
    return;
  }
  rezultat = draw(platform, static_cast<std::int32_t>(kFields), "cmdgo");
  if (stavki[static_cast<std::size_t>(rezultat)] == -1 && kolstavok <= 6) {
    const WheelPayout& payout = kWheel[static_cast<std::size_t>(kolstavok - 1)];
    platform.messageBox("Выигрыш", payout.text, Icon::Information);
    pay(Lot::lot5, payout.lots5);
    pay(Lot::lot10, payout.lots10);
  } else {
    platform.messageBox("Проигрыш", "К сожалению вы проиграли", Icon::Information);
  }
  kolstavok = 0;
  stavki.fill(0);
  for (std::size_t k = 1; k <= kFields; ++k) cmds[k]->setVisible(true);
  proverka();
}

Face kazino::spinReel() {
  // One number per reel, doubled: 0 smiling, 1 neutral, 2 sad.
  rezultat = clamp16(round(2.0 * program().platform().rnd("cmdgoloh")));
  return static_cast<Face>(std::clamp<std::int16_t>(rezultat, 0, 2));
}

void kazino::cmdgoloh_Click() {
  if (kolOf(Lot::lot5) <= 1) {
    tusovkaloh();
    if (kolOf(Lot::lot5) < 1) {
      program().platform().messageBox("Нет", "Нет фишек", Icon::Information);
      proverka();
      return;
    }
  }
  for (auto& reel : faces)
    for (Control* face : reel) face->setVisible(false);
  pay(Lot::lot5, -kStake);
  std::array<Face, 3> shown{};
  for (std::size_t reel = 0; reel < 3; ++reel) {
    shown[reel] = spinReel();
    faces[reel][static_cast<std::size_t>(shown[reel])]->setVisible(true);
  }
  for (const BanditPayout& payout : kBandit) {
    if (payout.reels != shown) continue;
    program().platform().messageBox("Выигрыш", payout.text, Icon::Information);
    pay(Lot::lot5, payout.lots5);
    break;
  }
  proverka();
}

void kazino::cmdexit_Click() {
  // Every chip is worth the same at the cashier, whatever lot it came in;
  // marks not yet spun are lost with their stakes.
  setCashInBox(program(), std::int64_t{vsegofishek} * kChipValue + nal);
  program().unload(*this);
}

std::optional<VarRef> kazino::variable(std::string_view name) {
  const auto i32 = [](std::int32_t& v) { return VarRef{.type = VarType::I32, .i32 = &v}; };
  const auto i16 = [](std::int16_t& v) { return VarRef{.type = VarType::I16, .i16 = &v}; };
  if (name == "nal") return i32(nal);
  if (name == "vsegofishek") return i32(vsegofishek);
  if (name == "kolstavok") return i16(kolstavok);
  if (name == "rezultat") return i16(rezultat);
  for (std::size_t i = 0; i < kLotCount; ++i) {
    if (name == kLots[i].kol) return i32(kol[i]);
    if (name == kLots[i].cs) return i32(cs[i]);
  }
  // stavki(K)
  if (name.starts_with("stavki(") && name.ends_with(")")) {
    std::int64_t k = 0;
    if (parseWhole(std::string(name.substr(7, name.size() - 8)), 0, kFields, k))
      return i16(stavki[static_cast<std::size_t>(k)]);
  }
  return std::nullopt;
}

}  // namespace torgov
