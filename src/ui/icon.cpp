#include "ui/icon.h"

namespace torgov::ui {

void useGameIcon() {}

}  // namespace torgov::ui
