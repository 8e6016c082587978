#include "core/registry.h"

#include "core/numbers.h"
#include "core/program.h"
#include "core/torgov.h"

namespace torgov {

namespace {

VarRef ref16(std::int16_t& v) {
  return {.type = VarType::I16, .i16 = &v};
}
VarRef refFlag(std::int16_t& v) {
  return {.type = VarType::Flag, .i16 = &v};
}
VarRef ref32(std::int32_t& v) {
  return {.type = VarType::I32, .i32 = &v};
}
VarRef refText(std::string& v) {
  return {.type = VarType::Text, .text = &v};
}

template <class Member>
VarRef refOf(Member& m, VarType type) {
  if constexpr (std::is_same_v<Member, std::int32_t>) {
    return ref32(m);
  } else if constexpr (std::is_same_v<Member, std::string>) {
    return refText(m);
  } else {
    return type == VarType::Flag ? refFlag(m) : ref16(m);
  }
}

class Builder {
 public:
  std::vector<VarDesc> vars;

  // A scalar member of the main window.
  template <class T>
  void main(std::string name, T Torgov::*member, VarType type) {
    vars.push_back({std::move(name), type, Place::Main, 1,
                    [member, type](Program&, Torgov* t, std::size_t) -> std::optional<VarRef> {
                      if (t == nullptr) return std::nullopt;
                      return refOf(t->*member, type);
                    }});
  }
  // A program-wide scalar.
  template <class T>
  void global(std::string name, T ProgramState::*member, VarType type) {
    vars.push_back({std::move(name), type, Place::Program, 1,
                    [member, type](Program& p, Torgov*, std::size_t) -> std::optional<VarRef> {
                      return refOf(p.state().*member, type);
                    }});
  }
  // A field of one row of a family held by the main window.
  template <class Row, std::size_t N, class T>
  void family(std::string name, std::array<Row, N> Torgov::*table, std::size_t index, T Row::*field,
              VarType type) {
    vars.push_back(
        {std::move(name), type, Place::Main, 1,
         [table, index, field, type](Program&, Torgov* t, std::size_t) -> std::optional<VarRef> {
           if (t == nullptr) return std::nullopt;
           return refOf((t->*table)[index].*field, type);
         }});
  }
};

std::vector<VarDesc> build() {
  Builder b;
  using T = Torgov;
  using P = ProgramState;
  const auto I16 = VarType::I16;
  const auto I32 = VarType::I32;
  const auto F = VarType::Flag;
  const auto S = VarType::Text;

  b.main("nalichnie", &T::nalichnie, I32);
  b.main("nedvizimost", &T::nedvizimost, I32);
  b.main("bank", &T::bank, I32);
  b.main("procenti", &T::procenti, I32);
  b.main("kredit", &T::kredit, I32);
  b.main("godikredita", &T::godikredita, I32);
  b.main("rabocii", &T::rabocii, I16);
  b.main("nomerrabochego", &T::nomerrabochego, I16);
  b.main("dohod", &T::dohod, I32);
  b.main("rashod", &T::rashod, I32);
  b.main("all", &T::all, I32);
  b.main("god", &T::god, I16);
  b.main("sezon", &T::sezon, I16);
  b.main("nazvaniesezona", &T::nazvaniesezona, S);
  b.main("normakredita", &T::normakredita, I32);
  b.main("polozenie", &T::polozenie, I16);
  b.main("vybory", &T::vybory, I16);
  b.main("vershina", &T::vershina, F);
  b.main("nomerstroki", &T::nomerstroki, I16);
  b.main("brosokbirza", &T::brosokbirza, I16);
  b.main("brosokzdorovie", &T::brosokzdorovie, I16);
  b.main("brosokdraka", &T::brosokdraka, I16);
  b.main("strvozrast", &T::strvozrast, S);
  b.main("cenarabochego", &T::cenarabochego, I32);
  b.vars.push_back({"rashodrabochego", I16, Place::Main, 52,
                    [](Program&, Torgov* t, std::size_t i) -> std::optional<VarRef> {
                      if (t == nullptr || i >= t->rashodrabochego.size()) return std::nullopt;
                      return ref16(t->rashodrabochego[i]);
                    }});

  for (std::size_t i = 0; i < kAssetCount; ++i) {
    const AssetRow& row = kAssets[i];
    const std::string stem(row.stem);
    b.family(stem, &T::assets, i, &AssetState::marker, I16);
    b.family("est" + stem, &T::assets, i, &AssetState::est, F);
    b.family(std::string(row.cena), &T::assets, i, &AssetState::cena, I32);
    b.family("pokupka" + stem, &T::assets, i, &AssetState::pokupka, I32);
    b.family("rashod" + stem, &T::assets, i, &AssetState::rashod, I32);
    if (isBusiness(row.id)) b.family("dohod" + stem, &T::assets, i, &AssetState::dohod, I32);
  }
  for (std::size_t i = 0; i < kStaffCount; ++i) {
    const std::string stem(kStaff[i].stem);
    b.family(stem, &T::staff, i, &StaffState::marker, I16);
    b.family("est" + stem, &T::staff, i, &StaffState::est, F);
    b.family("cena" + stem, &T::staff, i, &StaffState::cena, I32);
    b.family("rashod" + stem, &T::staff, i, &StaffState::rashod, I32);
  }
  for (std::size_t i = 0; i < kCompanyCount; ++i) {
    const std::string stem(kCompanies[i].stem);
    b.family("stoimost" + stem, &T::companies, i, &CompanyState::stoimost, I32);
    b.family("stoimostakcii" + stem, &T::companies, i, &CompanyState::stoimostakcii, I32);
    b.family("prodazaakcii" + stem, &T::companies, i, &CompanyState::prodazaakcii, I32);
    b.family("dahod" + stem, &T::companies, i, &CompanyState::dahod, I32);
    b.family("pr" + stem, &T::companies, i, &CompanyState::pr, I32);
    b.family("novost" + stem, &T::companies, i, &CompanyState::novost, I16);
  }

  b.global("imia", &P::imia, S);
  b.global("vozrast", &P::vozrast, I16);
  b.global("nachvozrast", &P::nachvozrast, I16);
  b.global("sloznost", &P::sloznost, I16);
  b.global("zdorovie", &P::zdorovie, I16);
  b.global("srokjizni", &P::srokjizni, I16);
  b.global("perezapusk", &P::perezapusk, F);
  b.vars.push_back({"grafik", I32, Place::Program, 201,
                    [](Program& p, Torgov*, std::size_t i) -> std::optional<VarRef> {
                      if (i >= p.state().grafik.size()) return std::nullopt;
                      return ref32(p.state().grafik[i]);
                    }});
  b.global("dlinagrafika", &P::dlinagrafika, I32);
  b.global("ograblenie", &P::ograblenie, F);
  b.global("tekstograblenia", &P::tekstograblenia, S);
  b.global("poteria", &P::poteria, F);
  b.global("tekstpoteri", &P::tekstpoteri, S);
  b.global("smertslugi", &P::smertslugi, F);
  b.global("tekstsmerti", &P::tekstsmerti, S);
  b.global("nomerfaila", &P::nomerfaila, I16);
  b.global("failsave", &P::failsave, S);
  b.global("failload", &P::failload, S);
  b.global("rezimsave", &P::rezimsave, F);
  b.global("rezimload", &P::rezimload, F);
  return std::move(b.vars);
}

}  // namespace

const std::vector<VarDesc>& registry() {
  static const std::vector<VarDesc> vars = build();
  return vars;
}

const VarDesc* findVar(std::string_view name) {
  for (const VarDesc& v : registry())
    if (v.name == name) return &v;
  return nullptr;
}

std::optional<VarRef> lookupVar(Program& program, std::string_view fullName) {
  std::string_view name = fullName;
  std::size_t index = 0;
  bool indexed = false;
  if (const auto open = fullName.find('('); open != std::string_view::npos) {
    if (fullName.back() != ')') return std::nullopt;
    name = fullName.substr(0, open);
    const std::string digits(fullName.substr(open + 1, fullName.size() - open - 2));
    std::int64_t i = 0;
    if (!parseWhole(digits, 0, kI32Max, i)) return std::nullopt;
    index = static_cast<std::size_t>(i);
    indexed = true;
  }
  const VarDesc* desc = findVar(name);
  if (desc == nullptr) return std::nullopt;
  if (indexed != (desc->count > 1) || index >= desc->count) return std::nullopt;
  return desc->bind(program, program.torgov(), index);
}

std::string formatVar(const VarRef& ref) {
  switch (ref.type) {
    case VarType::I16:
    case VarType::Flag:
      return num(*ref.i16);
    case VarType::I32:
      return num(*ref.i32);
    case VarType::Text:
      return *ref.text;
  }
  return {};
}

bool assignVar(const VarRef& ref, const std::string& text) {
  std::int64_t v = 0;
  switch (ref.type) {
    case VarType::Flag:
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

}  // namespace torgov
