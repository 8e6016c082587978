// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/prompts.h"

#include "core/cp1251.h"
#include "core/numbers.h"

namespace torgov {

namespace {

// Characters, not bytes: the game's text is UTF-8, the saved file's one
// byte a character.
std::size_t characters(const std::string& text) {
  std::size_t n = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

std::string nameProblem(const std::string& name) {
  if (characters(name) > kLongestName)
    return "длиннее " + num(static_cast<std::int64_t>(kLongestName)) + " знаков";
  // A saved game writes the name as one line, read back item by item: a comma
  // or a quote would split it, leading blanks would be lost.
  if (name.find(',') != std::string::npos) return "запятая";
  if (name.find('"') != std::string::npos) return "двойная кавычка";
  if (!name.empty() && name.front() == ' ') return "пробел в начале";
  for (const char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "управляющие символы";
  if (!cp1251::encodable(name)) return "символы вне кириллицы и латиницы";
  return {};
}

std::string askName(Platform& platform) {
  for (;;) {
    std::string name = platform.inputBox("Введите имя", "Имя", "");
    const std::string problem = nameProblem(name);
    if (problem.empty()) return name;
    platform.messageBox("Имя",
                        "В имени нельзя использовать запятую, двойную кавычку, пробелы в начале, "
                        "управляющие символы и символы, которых нет в русской и латинской "
                        "раскладке, и оно не длиннее " +
                            num(static_cast<std::int64_t>(kLongestName)) +
                            " знаков (здесь: " + problem + ").",
                        Icon::Information);
  }
}

std::int64_t askAge(Platform& platform, std::string& strvozrast) {
  for (;;) {
    strvozrast = platform.inputBox("Сколько вам лет?", "Возраст", "18");
    if (strvozrast.empty()) strvozrast = "18";
    std::int64_t age = 0;
    if (parseWhole(strvozrast, kI16Min, kI16Max, age)) return age;
    platform.messageBox("Возраст", "Введите возраст целым числом, например 18.", Icon::Information);
  }
}

}  // namespace torgov
