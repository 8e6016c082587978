// A season's news draw, with the season's incident lines written above it.
#include "core/draw.h"
#include "season/news.h"
#include "windows/et.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov {

void Torgov::writeLine(std::string text) {
  et* summary = program().find<et>();
  if (summary != nullptr && nomerstroki >= 0 &&
      static_cast<std::size_t>(nomerstroki) < summary->t.size())
    summary->t[static_cast<std::size_t>(nomerstroki)]->setText(std::move(text));
  nomerstroki = clamp16(std::int64_t{nomerstroki} + 1);
}

void Torgov::proverkapogoda() {
  if (s.ograblenie == kTrue) {
    writeLine(s.tekstograblenia);
    s.ograblenie = kFalse;
  }
  if (s.poteria == kTrue) {
    writeLine(s.tekstpoteri);
    s.poteria = kFalse;
  }
  if (s.smertslugi == kTrue) {
    writeLine(s.tekstsmerti);
    s.smertslugi = kFalse;
  }
  brosokbirza = draw(program().platform(), kNewsRange, "proverkapogoda");
  // Every matching item counts, so a number shared by two items brings both
  // lines, and a later grade of the same company overwrites the earlier one.
  for (const NewsItem& item : kNews) {
    if (!item.matches(brosokbirza)) continue;
    company(item.company).novost = item.grade;
    writeLine(std::string(item.text));
  }
}

}  // namespace torgov
