// Trading one-percent stakes: one buy and one sell handler for all ten
// companies.
#include "core/numbers.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov {

namespace {

// The season income of `pr` percent of a company worth `stoimost`.
std::int32_t incomeOf(std::int32_t stoimost, std::int64_t pr) {
  return round32(static_cast<double>(stoimost) / 100.0 / 100.0 * static_cast<double>(pr));
}

}  // namespace

void Torgov::cmdakciip_Click(Company which) {
  CompanyState& c = company(which);
  if (c.stoimost < 0) return inform("Банкрот", "Эта компания банкрот, у неё нельзя покупать акции");
  if (c.pr > 99) return inform("У вас уже есть", "У вас 100% акций, больше их быть не может");
  if (nalichnie < c.stoimostakcii) return inform("Нет денег", "Нет наличных");
  const std::int64_t revenue =
      std::int64_t{dohod} - c.dahod + incomeOf(c.stoimost, std::int64_t{c.pr} + 1);
  const std::int64_t cash = std::int64_t{nalichnie} - c.stoimostakcii;
  if (!fits32(revenue) || !fits32(cash)) return refuseTooLarge();
  nalichnie = static_cast<std::int32_t>(cash);
  ++c.pr;
  poroverkabirza();
  dohod = static_cast<std::int32_t>(revenue);
  proverka();
}

void Torgov::cmdakciim_Click(Company which) {
  CompanyState& c = company(which);
  if (c.pr < 1) return inform("У вас их нет", "У вас 0% акций, меньше их быть не может");
  // The season income is re-based as on a purchase: the old income out, the
  // income of the smaller holding in, so no rounding remainder stays behind.
  const std::int64_t revenue =
      std::int64_t{dohod} - c.dahod + incomeOf(c.stoimost, std::int64_t{c.pr} - 1);
  const std::int64_t cash = std::int64_t{nalichnie} + c.prodazaakcii;
  if (!fits32(revenue) || !fits32(cash)) return refuseTooLarge();
  nalichnie = static_cast<std::int32_t>(cash);
  --c.pr;
  poroverkabirza();
  dohod = static_cast<std::int32_t>(revenue);
  proverka();
}

}  // namespace torgov
