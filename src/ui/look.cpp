// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>
#include <algorithm>

#include "core/numbers.h"
#include "ui/widget_factory.h"

namespace torgov::ui {

namespace {

constexpr int kPointSize = 10;

}  // namespace

QFont captionFont() {
  QFont font(QStringLiteral("DejaVu Sans"), kPointSize);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QFont digitFont() {
  QFont font(QStringLiteral("DejaVu Sans Mono"), kPointSize);
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  return font;
}

void applyLook() {
  // Fusion draws the same on every desktop, so the layout tuned here holds.
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
    QApplication::setStyle(fusion);
  QApplication::setFont(captionFont());
}

bool speakRussian() {
  // Installed once: the application keeps it to the end.
  static QTranslator* installed = nullptr;
  if (installed != nullptr) return true;
  if (QCoreApplication::instance() == nullptr) return false;
  auto* qtTexts = new QTranslator(QCoreApplication::instance());
  if (!qtTexts->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete qtTexts;
    return false;
  }
  QCoreApplication::installTranslator(qtTexts);
  installed = qtTexts;
  return true;
}

void showAsNumber(QLineEdit& box, int digits) {
  box.setFont(digitFont());
  box.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  const QFontMetrics metrics(box.font());
  // A narrow space parts every three digits; the sign needs none.
  const int separators = std::max(0, digits - 1) / 3;
  const int text = metrics.horizontalAdvance(QString(digits, QLatin1Char('0'))) +
                   separators * metrics.horizontalAdvance(qt(kGroupMark));
  // Room for the figure plus the frame and text margins of the box.
  box.setMinimumWidth(text + 14);
}

}  // namespace torgov::ui
