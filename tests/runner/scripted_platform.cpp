// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted_platform.h"

namespace torgov::scripted {

// Names an icon in one word for messages; a value outside the three cases falls through to "?".
const char* iconName(Icon icon) {
  switch (icon) {
    case Icon::Information:
      return "info";
    case Icon::Stop:
      return "stop";
    case Icon::Question:
      return "question";
  }
  return "?";
}

}  // namespace torgov::scripted
