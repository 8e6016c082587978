#include "ui/look.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyleFactory>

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

void showAsNumber(QLineEdit& box, int digits) {
  box.setFont(digitFont());
  box.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  const QFontMetrics metrics(box.font());
  // Room for the digits plus the frame and text margins of the box.
  box.setMinimumWidth(metrics.horizontalAdvance(QString(digits, QLatin1Char('0'))) + 14);
}

}  // namespace torgov::ui
