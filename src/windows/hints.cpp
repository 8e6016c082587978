#include "windows/hints.h"

#include "core/companies.h"

namespace torgov {

namespace {

struct FixedHint {
  const char* control;
  const char* text;
};

constexpr FixedHint kFixedHints[] = {
    {"txtname", "Ваше имя"},
    {"txtbirzday", "Ваш возраст"},
    {"txtnalichnie", "Ваша наличность ('живые деньги')"},
    {"txtnedvizimost", "Стоимость всей вашей недвижимости"},
    {"txtbank", "Столько денег лежит в банке"},
    {"txtprocenti", "5 процентов от всей суммы в банке вы получаете в год"},
    {"txtkredit", "5 процентов от всей ссуды вы выплачиваете в сезон"},
    {"txtrabocii", "Количество рабочих"},
    {"txtall", "Ваш баланс"},
    {"txtvremia", "Текущее время года и сезон "},
    {"txtrashod", "Расход в сезон"},
    {"txtdohod", "Доход в сезон"},
    {"cmdendturn", "Завершить текущий сезон (турн)"},
    {"cmdnormakredita", "Здесь показано сколько денег может дать вам банк"},
    {"cmdobshestvo", "Ваше текущее положение в обществе"},
    {"cmdup", "Подняться по служебной лестнице"},
    {"cmdzdorovie", "Просмотреть текущий уровень здоровья"},
    {"cmdhospital", "Экстренная госпитализация"},
    {"cmdkazino", "Заведение для богатых"},
    {"cmdsave", "Сохранить игру"},
    {"cmdload", "Загрузить игру"},
    {"vmdhelp2", "HELP"},
    {"cmdexit", "Выйти из игры"},
    {"cmdabout", "О программе и её авторах"},
    {"cmdraboci", "Нанять рабочего"},
    {"cmdrabocisell", "Уволить рабочего (если есть)"},
    {"cmdvrach", "Нанять врача"},
    {"chkvrach", "Уволить врача (если есть)"},
    {"cmdadvokat", "Нанять адвоката"},
    {"chkadvokat", "Уволить адвоката (если есть)"},
    {"cmdohrana", "Нанять охрану"},
    {"chkohrana", "Уволить охрану (если есть)"},
    {"cmdbar", "Купить бар"},
    {"chkbar", "Продать бар (если есть)"},
    {"cmdzabegalovka", "Купить забегаловку"},
    {"chkzabegalovka", "Продать забегаловку (если есть)"},
    {"cmddom", "Купить дом"},
    {"chkdom", "Продать дом (если есть)"},
    {"cmdhotel3", "Купить трехзвёздочный отель"},
    {"chkhotel3", "Продать трёхзвёздочный отель (если есть)"},
    {"cmdhotel4", "Купить четырёхзвёздочный отель"},
    {"chkhotel4", "Продать четырёхзвёздочный отель (если есть)"},
    {"cmdhotel5", "Купить пятизвёздочный отель"},
    {"chkhotel5", "Продать пятизвёздочный отель (если есть)"},
    {"cmdairport", "Купить аэропорт"},
    {"chkairport", "Продать аэропорт (если есть)"},
    {"cmdfabrika", "Купить фабрику"},
    {"chkfabrika", "Продать фабрику (если есть)"},
    {"cmdzavod", "Купить завод"},
    {"chkzavod", "Продать завод (если есть)"},
    {"cmdmotocikl", "Купить мотоцикл"},
    {"chkmotocikl", "Продать мотоцикл (если есть)"},
    {"cmdcar", "Купить машину"},
    {"chkcar", "Продать машину (если есть)"},
    {"cmdhome", "Купить квартиру"},
    {"chkhome", "Продать квартиру (если есть)"},
    {"cmdwilla", "Купить виллу"},
    {"chkwilla", "Продать виллу (если есть)"},
    {"cmdair", "Купить самолёт"},
    {"chkair", "Продать самолёт (если есть)"},
    {"cmdcastle", "Купить дворец"},
    {"chkcastle", "Продать дворец (если есть)"},
};

std::vector<Hint> buildHints() {
  std::vector<Hint> all;
  for (const FixedHint& h : kFixedHints) all.push_back({h.control, h.text});
  // The share buttons follow one rule, with each company's hint name.
  for (const CompanyRow& row : kCompanies) {
    const std::string button(row.buttonStem);
    const std::string name(row.hintName);
    all.push_back({"cmd" + button + "p", "Купить 1 процент акций компании " + name});
    all.push_back({"cmd" + button + "m", "Продать 1 процент акций компании " + name});
  }
  return all;
}

}  // namespace

const std::vector<Hint>& hints() {
  static const std::vector<Hint> all = buildHints();
  return all;
}

}  // namespace torgov
