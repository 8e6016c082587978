// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/zdorov_view.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/pictures.h"
#include "windows/zdorov.h"

namespace torgov::ui {

namespace {

// Side of the square the doctor's picture is fixed to, in pixels.
constexpr int kPicture = 96;
// Room for the frame and margins of a box around its text.
constexpr int kBoxFrame = 16;

// Wide enough for what the doctor says at any level of health.
int widestPhrase(const QFontMetrics& metrics) {
  int widest = 0;
  // Each level from -5 to 5 is measured, so the minimum width fits the longest phrase in this
  // font; levels outside that range are not measured.
  for (int level = -5; level <= 5; ++level) {
    const std::string_view phrase = zdorov::phrase(static_cast<std::int16_t>(level));
    // A string_view need not end in a null, so its size goes to fromUtf8 explicitly.
    widest = std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(
                                  phrase.data(), static_cast<qsizetype>(phrase.size()))));
  }
  return widest + kBoxFrame;
}

}  // namespace

ZdorovView::ZdorovView(zdorov& window, QWidget* parent) : WindowView(window, parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(14, 14, 14, 14);
  row->setSpacing(14);
  auto& picture = as<PictureLabel>(window.Image1);
  picture.setFixedSize(kPicture, kPicture);
  row->addWidget(&picture, 0, Qt::AlignTop);

  auto* words = new QVBoxLayout;
  words->setSpacing(6);
  for (Control* line : {&window.txt1, &window.txt2}) {
    auto& box = as<QLineEdit>(*line);
    // Each box is measured with its own font metrics, so a box in a larger font still fits every
    // phrase.
    box.setMinimumWidth(widestPhrase(box.fontMetrics()));
    // The lines are only read, so they stay out of the focus chain and focus remains on OK.
    box.setFocusPolicy(Qt::NoFocus);
    words->addWidget(&box);
  }
  // The stretch pushes OK to the bottom of the column, below the two lines.
  words->addStretch(1);
  auto& ok = as<QPushButton>(window.cmdok);
  ok.setDefault(true);
  ok.setMinimumWidth(110);
  focusFirst(ok);
  words->addWidget(&ok, 0, Qt::AlignRight);
  // Stretch factor 1 gives the text column all spare width, while the picture keeps its fixed
  // size.
  row->addLayout(words, 1);
}

}  // namespace torgov::ui
