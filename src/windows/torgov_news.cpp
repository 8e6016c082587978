// A season's news draw, with the season's incident lines written above it
// into the season summary.
#include "core/numbers.h"
#include "season/news.h"
#include "windows/et.h"
#include "windows/program.h"
#include "windows/torgov.h"

namespace torgov {

void Torgov::writeLine(std::string text) {
  et* summary = program().find<et>();
  if (summary != nullptr && s.nomerstroki >= 0 &&
      static_cast<std::size_t>(s.nomerstroki) < summary->t.size())
    summary->t[static_cast<std::size_t>(s.nomerstroki)]->setText(std::move(text));
  s.nomerstroki = clamp16(std::int64_t{s.nomerstroki} + 1);
}

void Torgov::proverkapogoda() {
  for (std::string& line : season::proverkapogoda(s, program().platform()))
    writeLine(std::move(line));
}

}  // namespace torgov
