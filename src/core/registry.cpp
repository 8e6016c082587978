// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/registry.h"

#include <type_traits>

namespace torgov {

namespace {

// Builds a VarRef that sets only the pointer matching T. The VarType is passed in separately, so a
// 16-bit field can be tagged Flag and still use i16. Any T other than the three handled types
// fails the static_assert at compile time.
template <class T>
VarRef refOf(T& v, VarType type) {
  if constexpr (std::is_same_v<T, std::int32_t>) {
    return {.type = type, .i32 = &v};
  } else if constexpr (std::is_same_v<T, std::string>) {
    return {.type = type, .text = &v};
  } else {
    static_assert(std::is_same_v<T, std::int16_t>);
    return {.type = type, .i16 = &v};
  }
}

// Maps a field's C++ type to its VarType, with a 16-bit field as I16 by default. The Builder marks
// flags by its own `flag` argument, not by this mapping.
template <class T>
constexpr VarType typeOf() {
  if constexpr (std::is_same_v<T, std::int32_t>) return VarType::I32;
  if constexpr (std::is_same_v<T, std::string>) return VarType::Text;
  return VarType::I16;
}

// Money play never lets fall below zero: prices, amounts paid and fixed at
// purchase, the deposit, the loan and its years, the credit limit.
constexpr Bounds kMoney{0, kI32Max};
// Owned or not, with 0 and 1 the only values a loaded marker may take.
constexpr Bounds kMarker{0, 1};  // the saved "owned" marker of an asset or staff member

// Collects descriptors in call order. That order becomes registry order, which findVar searches
// and snapshot writes.
class Builder {
 public:
  std::vector<VarDesc> vars;

  // A scalar field of the state. Flags are declared as such; every other
  // 16-bit field is a number.
  template <class Fields, class T>
  void field(std::string name, T Fields::*member, std::optional<Bounds> bounds = std::nullopt,
             bool flag = false) {
    // The flag argument overrides the type, so a flag's default bounds come from widthOf(Flag),
    // not from the 16-bit width.
    const VarType type = flag ? VarType::Flag : typeOf<T>();
    // Place follows the struct the member belongs to: ProgramFields gives Program, any other gives
    // Game, and lookupVar hides Game variables when no game runs.
    const Place place = std::is_same_v<Fields, ProgramFields> ? Place::Program : Place::Game;
    // A scalar has count 1. With no bounds given, it keeps its type's whole width. The binder
    // captures the member pointer and type by value and ignores the index.
    vars.push_back({std::move(name), type, place, 1, bounds.value_or(widthOf(type)),
                    [member, type](GameState& s, std::size_t) { return refOf(s.*member, type); }});
  }
  template <class Fields>
  void flag(std::string name, Flag Fields::*member) {
    field(std::move(name), member, std::nullopt, true);
  }
  // An array field.
  template <class Fields, class T, std::size_t N>
  void array(std::string name, std::array<T, N> Fields::*member) {
    const VarType type = typeOf<T>();
    const Place place = std::is_same_v<Fields, ProgramFields> ? Place::Program : Place::Game;
    // An array always keeps its type's whole width. The binder does not check `i`, so callers rely
    // on findElement or snapshot to keep it below N.
    vars.push_back(
        {std::move(name), type, place, N, widthOf(type),
         [member](GameState& s, std::size_t i) { return refOf((s.*member)[i], typeOf<T>()); }});
  }
  // A field of one row of a family.
  template <class Row, std::size_t N, class T>
  void row(std::string name, std::array<Row, N> GameFields::*table, std::size_t index,
           T Row::*member, std::optional<Bounds> bounds = std::nullopt, bool flag = false) {
    const VarType type = flag ? VarType::Flag : typeOf<T>();
    // Binds one member of the row at `index` of the table. For example, row("estvrach", &G::staff,
    // 0, &StaffState::est, …) reaches staff[0].est.
    vars.push_back({std::move(name), type, Place::Game, 1, bounds.value_or(widthOf(type)),
                    [table, index, member, type](GameState& s, std::size_t) {
                      return refOf((s.*table)[index].*member, type);
                    }});
  }
};

std::vector<VarDesc> build() {
  Builder b;
  using G = GameFields;
  using P = ProgramFields;

  b.field("nalichnie", &G::nalichnie);
  b.field("nedvizimost", &G::nedvizimost);
  b.field("bank", &G::bank, kMoney);
  b.field("procenti", &G::procenti, kMoney);
  b.field("kredit", &G::kredit, kMoney);
  b.field("godikredita", &G::godikredita, kMoney);
  b.field("rabocii", &G::rabocii, Bounds{0, kMaxWorkers});
  b.field("nomerrabochego", &G::nomerrabochego, Bounds{0, kMaxWorkers});
  b.field("dohod", &G::dohod);
  b.field("rashod", &G::rashod);
  b.field("all", &G::all);
  b.field("god", &G::god);
  b.field("sezon", &G::sezon, Bounds{1, 4});
  b.field("nazvaniesezona", &G::nazvaniesezona);
  b.field("normakredita", &G::normakredita, kMoney);
  b.field("polozenie", &G::polozenie, Bounds{0, 5});
  b.field("vybory", &G::vybory, Bounds{0, 4});
  b.flag("vershina", &G::vershina);
  b.field("nomerstroki", &G::nomerstroki);
  b.field("brosokbirza", &G::brosokbirza);
  b.field("brosokzdorovie", &G::brosokzdorovie);
  b.field("brosokdraka", &G::brosokdraka);
  b.field("strvozrast", &G::strvozrast);
  b.field("cenarabochego", &G::cenarabochego, kMoney);
  b.array("rashodrabochego", &G::rashodrabochego);
  b.flag("nesohraneno", &G::nesohraneno);

  // Each asset gives its marker variable under the bare stem, then "est", price, "pokupka" and
  // "rashod" variables. A business gives a sixth, "dohod"+stem.
  for (const AssetRow& r : kAssets) {
    const std::size_t i = index(r.id);
    const std::string stem(r.stem);
    b.row(stem, &G::assets, i, &AssetState::marker, kMarker);
    b.row("est" + stem, &G::assets, i, &AssetState::est, std::nullopt, true);
    // The price variable takes the row's own `cena` name rather than "cena"+stem, which is the
    // form the staff loop uses.
    b.row(std::string(r.cena), &G::assets, i, &AssetState::cena, kMoney);
    b.row("pokupka" + stem, &G::assets, i, &AssetState::pokupka, kMoney);
    b.row("rashod" + stem, &G::assets, i, &AssetState::rashod, kMoney);
    if (isBusiness(r.id)) b.row("dohod" + stem, &G::assets, i, &AssetState::dohod, kMoney);
  }
  for (const StaffRow& r : kStaff) {
    const std::size_t i = index(r.id);
    const std::string stem(r.stem);
    b.row(stem, &G::staff, i, &StaffState::marker, kMarker);
    b.row("est" + stem, &G::staff, i, &StaffState::est, std::nullopt, true);
    b.row("cena" + stem, &G::staff, i, &StaffState::cena, kMoney);
    b.row("rashod" + stem, &G::staff, i, &StaffState::rashod, kMoney);
  }
  for (const CompanyRow& r : kCompanies) {
    const std::size_t i = index(r.id);
    const std::string stem(r.stem);
    b.row("stoimost" + stem, &G::companies, i, &CompanyState::stoimost);
    b.row("stoimostakcii" + stem, &G::companies, i, &CompanyState::stoimostakcii);
    b.row("prodazaakcii" + stem, &G::companies, i, &CompanyState::prodazaakcii);
    b.row("dahod" + stem, &G::companies, i, &CompanyState::dahod);
    // pr is held to 0..100 and novost to 0..5. The other company values keep their full width.
    b.row("pr" + stem, &G::companies, i, &CompanyState::pr, Bounds{0, 100});
    b.row("novost" + stem, &G::companies, i, &CompanyState::novost, Bounds{0, 5});
  }

  // A text uses only the rule, and lo and hi stay 0. PlayerName makes the loader apply the name
  // checks.
  b.field("imia", &P::imia, Bounds{.text = TextRule::PlayerName});
  b.field("vozrast", &P::vozrast);
  b.field("nachvozrast", &P::nachvozrast);
  b.field("sloznost", &P::sloznost, Bounds{1, 3});
  b.field("zdorovie", &P::zdorovie, Bounds{kHealthMin, kHealthMax});
  b.field("srokjizni", &P::srokjizni);
  b.flag("perezapusk", &P::perezapusk);
  b.array("grafik", &P::grafik);
  b.field("dlinagrafika", &P::dlinagrafika);
  b.flag("ograblenie", &P::ograblenie);
  b.field("tekstograblenia", &P::tekstograblenia);
  b.flag("poteria", &P::poteria);
  b.field("tekstpoteri", &P::tekstpoteri);
  b.flag("smertslugi", &P::smertslugi);
  b.field("tekstsmerti", &P::tekstsmerti);
  b.field("nomerfaila", &P::nomerfaila);
  b.field("failsave", &P::failsave);
  b.field("failload", &P::failload);
  b.flag("rezimsave", &P::rezimsave);
  b.flag("rezimload", &P::rezimload);
  return std::move(b.vars);
}

}  // namespace

// Flags get lo = kTrue and hi = kFalse, the -1..0 range. Text gets an all-default Bounds, whose
// rule is Any.
Bounds widthOf(VarType type) {
  switch (type) {
    case VarType::I16:
      return {kI16Min, kI16Max};
    case VarType::I32:
      return {kI32Min, kI32Max};
    case VarType::Flag:
      return {kTrue, kFalse};
    case VarType::Text:
      return {};
  }
  // Reached only for a value outside the four enumerators.
  return {};
}

// Built once, on the first call. The static vector lives to program end, so pointers from findVar
// stay valid.
const std::vector<VarDesc>& registry() {
  static const std::vector<VarDesc> vars = build();
  return vars;
}

// A linear search that returns the first descriptor with the exact name, or null.
const VarDesc* findVar(std::string_view name) {
  for (const VarDesc& v : registry())
    if (v.name == name) return &v;
  return nullptr;
}

// Traces "rashodrabochego(51)": open is 15, so name is "rashodrabochego" and digits is the 2
// characters between the parentheses, "51", which becomes index 51. A name with no '(' is looked
// up whole, with index 0.
std::optional<VarElement> findElement(std::string_view fullName) {
  std::string_view name = fullName;
  std::size_t index = 0;
  bool indexed = false;
  if (const auto open = fullName.find('('); open != std::string_view::npos) {
    // The ')' must be the final character, so "grafik(3)x" is rejected before any lookup.
    if (fullName.back() != ')') return std::nullopt;
    name = fullName.substr(0, open);
    const std::string digits(fullName.substr(open + 1, fullName.size() - open - 2));
    std::int64_t i = 0;
    // The index must parse as a whole number from 0 to kI32Max, or the name is rejected.
    if (!parseWhole(digits, 0, kI32Max, i)) return std::nullopt;
    index = static_cast<std::size_t>(i);
    indexed = true;
  }
  const VarDesc* desc = findVar(name);
  if (desc == nullptr) return std::nullopt;
  // A scalar must be named without an index and an array with one. So "nalichnie(0)" and a bare
  // "grafik" both fail, as does an index at or past count.
  if (indexed != (desc->count > 1) || index >= desc->count) return std::nullopt;
  return VarElement{desc, index};
}

std::optional<VarRef> lookupVar(GameState& state, std::string_view fullName, bool gameRunning) {
  const std::optional<VarElement> element = findElement(fullName);
  if (!element) return std::nullopt;
  // A Program variable is reachable whether or not a game runs.
  if (element->desc->place == Place::Game && !gameRunning) return std::nullopt;
  return element->bind(state);
}

std::string formatVar(const VarRef& ref) {
  switch (ref.type) {
    case VarType::I16:
    case VarType::Flag:
      // A flag shares i16 with the 16-bit numbers, so it prints as -1 or 0.
      return num(*ref.i16);
    case VarType::I32:
      return num(*ref.i32);
    case VarType::Text:
      return *ref.text;
  }
  return {};
}

// Checks only against the type's width, because a VarRef carries no Bounds. Each case writes only
// after its parse succeeds, so a rejected text leaves the variable unchanged.
bool assignVar(const VarRef& ref, const std::string& text) {
  std::int64_t v = 0;
  switch (ref.type) {
    case VarType::Flag:
      // A flag accepts True, False, or a number from -1 to 0. So "1" is refused.
      if (text == "True")
        v = kTrue;
      else if (text == "False")
        v = kFalse;
      else if (!parseWhole(text, -1, 0, v))
        return false;
      *ref.i16 = static_cast<std::int16_t>(v);
      return true;
    case VarType::I16:
      if (!parseWhole(text, kI16Min, kI16Max, v)) return false;
      *ref.i16 = static_cast<std::int16_t>(v);
      return true;
    case VarType::I32:
      if (!parseWhole(text, kI32Min, kI32Max, v)) return false;
      *ref.i32 = static_cast<std::int32_t>(v);
      return true;
    case VarType::Text:
      *ref.text = text;
      return true;
  }
  return false;
}

// One line per element. A scalar writes "name=value", and an array writes "grafik(0)=…",
// "grafik(1)=…" and so on up to count-1.
std::string snapshot(GameState& state) {
  std::string all;
  for (const VarDesc& var : registry()) {
    for (std::size_t i = 0; i < var.count; ++i) {
      all += var.name;
      if (var.count > 1) all += "(" + std::to_string(i) + ")";
      all += "=" + formatVar(var.bind(state, i)) + "\n";
    }
  }
  return all;
}

}  // namespace torgov
