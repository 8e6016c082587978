// The bank's buttons: fixed amounts in and out of the deposit, and loans up
// to the credit limit. Refusals are silent except the two the bank speaks.
#include "core/numbers.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov {

void Torgov::cmdvp_Click(std::size_t row) {
  const std::int64_t n = kBank[row].amount;
  if (nalichnie < n) return;
  if (!fits32(bank + n)) return;
  bank = static_cast<std::int32_t>(bank + n);
  nalichnie = static_cast<std::int32_t>(nalichnie - n);
  proverka();
}

void Torgov::cmdvm_Click(std::size_t row) {
  const std::int64_t n = kBank[row].amount;
  if (bank < n) return;
  if (!fits32(nalichnie + n)) return;
  bank = static_cast<std::int32_t>(bank - n);
  nalichnie = static_cast<std::int32_t>(nalichnie + n);
  proverka();
}

void Torgov::cmdkreditp_Click(std::size_t row) {
  const std::int64_t n = kBank[row].amount;
  if (kredit + n > normakredita)
    return inform("Недадим", "Больше мы тебе ничего не дадим вот твоя норма: " + num(normakredita));
  if (!fits32(nalichnie + n)) return refuseTooLarge();
  kredit = static_cast<std::int32_t>(kredit + n);
  nalichnie = static_cast<std::int32_t>(nalichnie + n);
  proverka();
}

void Torgov::cmdkreditm_Click(std::size_t row) {
  const std::int64_t n = kBank[row].amount;
  if (kredit < n) return;
  if (nalichnie < n) return inform("Нет денег", "Нет денег");
  kredit = static_cast<std::int32_t>(kredit - n);
  nalichnie = static_cast<std::int32_t>(nalichnie - n);
  proverka();
}

void Torgov::cmdnormakredita_Click() {
  inform("Норма кредита", "Ваша норма: " + num(normakredita));
}

}  // namespace torgov
