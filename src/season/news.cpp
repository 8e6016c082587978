// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/news.h"

#include "core/draw.h"
#include "core/numbers.h"

namespace torgov::season {

std::vector<std::string> proverkapogoda(GameState& s, Platform& platform) {
  std::vector<std::string> lines;
  proverkapogoda(s, platform, lines);
  return lines;
}

void proverkapogoda(GameState& s, Platform& platform, std::vector<std::string>& lines) {
  const std::size_t before = lines.size();
  // The season's incidents come first, each reported once.
  if (s.ograblenie == kTrue) {
    lines.push_back(s.tekstograblenia);
    s.ograblenie = kFalse;
  }
  if (s.poteria == kTrue) {
    lines.push_back(s.tekstpoteri);
    s.poteria = kFalse;
  }
  if (s.smertslugi == kTrue) {
    lines.push_back(s.tekstsmerti);
    s.smertslugi = kFalse;
  }
  s.brosokbirza = draw(platform, kNewsRange, "proverkapogoda");
  // Every matching item counts, so a number shared by two items brings both
  // lines, and a later grade of the same company overwrites the earlier one.
  for (const NewsItem& item : kNews) {
    if (!item.matches(s.brosokbirza)) continue;
    s.company(item.company).novost = item.grade;
    lines.emplace_back(item.text);
  }
  s.nomerstroki =
      clamp16(std::int64_t{s.nomerstroki} + static_cast<std::int64_t>(lines.size() - before));
}

}  // namespace torgov::season
