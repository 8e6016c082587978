#include "windows/payvhod.h"

#include "core/numbers.h"
#include "windows/kazino.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov {

namespace {

constexpr std::int32_t kFee = 500;

}  // namespace

std::int32_t cashInBox(Program& program) {
  Torgov* main = program.torgov();
  if (main == nullptr) return 0;
  std::int64_t cash = 0;
  // The box only ever holds what the game wrote there: plain decimal digits.
  if (!parseWhole(main->txtnalichnie.text(), kI32Min, kI32Max, cash)) return main->nalichnie;
  return static_cast<std::int32_t>(cash);
}

void setCashInBox(Program& program, std::int64_t cash) {
  if (Torgov* main = program.torgov()) main->txtnalichnie.setText(num(clamp32(cash)));
}

payvhod::payvhod(Program& program) : Window(program, std::string(kName), "Вход в казино") {
  Image1.setText("door");
  cmdpay.onClick = [this] { cmdpay_Click(); };
  cmdohrana.onClick = [this] { cmdohrana_Click(); };
  cmdexit.onClick = [this] { cmdexit_Click(); };
}

void payvhod::cmdpay_Click() {
  Program& p = program();
  dengi = cashInBox(p);
  if (dengi < kFee) {
    p.platform().messageBox("Нет", "У вас нет 500$", Icon::Information);
    p.unload(*this);
    return;
  }
  setCashInBox(p, std::int64_t{dengi} - kFee);
  p.unload(*this);
  p.platform().showModal(p.open<kazino>());
}

void payvhod::cmdohrana_Click() {
  Program& p = program();
  Torgov* main = p.torgov();
  // The doorman believes the guard's tick on the main window.
  const std::size_t guard = static_cast<std::size_t>(Staff::ohrana);
  if (main == nullptr || main->staffControls[guard].chk->value() == 0) {
    p.platform().messageBox("Нет", "У вас нет охраны", Icon::Information);
    return;
  }
  p.unload(*this);
  p.platform().showModal(p.open<kazino>());
}

void payvhod::cmdexit_Click() {
  program().unload(*this);
}

std::optional<VarRef> payvhod::variable(std::string_view name) {
  if (name == "dengi") return VarRef{.type = VarType::I32, .i32 = &dengi};
  return std::nullopt;
}

void Torgov::cmdkazino_Click() {
  Program& p = program();
  p.platform().showModal(p.open<payvhod>());
  nalichnie = cashInBox(p);
  if (Window* casino = p.window(kazino::kName)) p.unload(*casino);
}

}  // namespace torgov
