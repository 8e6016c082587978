#include "windows/istoria.h"

#include <string>
#include <vector>

#include "season/history.h"
#include "windows/program.h"

namespace torgov {

istoria::istoria(Program& program) : Window(program, std::string(kName), "История") {
  cmdexit.onClick = [this] { cmdexit_Click(); };
}

void istoria::refresh() {
  const History& history = program().chronicle().history();
  std::vector<std::string> items;
  for (auto season = history.rbegin(); season != history.rend(); ++season)
    for (std::string& item : logItems(*season)) items.push_back(std::move(item));
  lstzurnal.setItems(std::move(items));
  finansy.rebuild(history);
  ++revision_;
  if (onRefresh) onRefresh();
}

void istoria::cmdexit_Click() {
  program().unload(*this);
}

}  // namespace torgov
