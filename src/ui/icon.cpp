// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/icon.h"

#include <QApplication>
#include <QIcon>
#include <QString>

namespace torgov::ui {

// The picture is a scalable drawing built into the program: the window
// icon looks the same wherever the game was installed or started from.
void useGameIcon() {
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/torgov.svg")));
}

}  // namespace torgov::ui
