// SPDX-License-Identifier: GPL-3.0-or-later
// The game's look: one readable font with Cyrillic for captions and one digit
// font of fixed width, so columns of money line up.
#pragma once

#include <QFont>

class QLineEdit;

namespace torgov::ui {

QFont captionFont();
QFont digitFont();

// Sets the application's style and font; every window is drawn with them.
void applyLook();

// Qt's own texts in Russian: the standard buttons (Да, Нет, Отмена, ОК) and
// the menus of the boxes (Копировать). Without Qt's translation on the
// machine they stay in English and the game plays on; false then.
bool speakRussian();

// A box that shows a number: right-aligned in the digit font, wide enough for
// `digits` characters and the spaces between their groups of three.
void showAsNumber(QLineEdit& box, int digits);

}  // namespace torgov::ui
