// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace torgov::ui {

namespace {

// A picture is drawn in fractions of the area it was fitted into, so one
// drawing serves a 20-pixel legend face and a 64-pixel reel alike.
class Canvas {
 public:
  // Canvas keeps a reference to the painter, so it lives only within the paint call that made it;
  // paintPicture builds a new one for each draw.
  Canvas(QPainter& painter, const QRectF& area) : painter_(painter), area_(area) {}

  QPainter& painter() const { return painter_; }
  // Maps fractions of the area to pixels: in a 64 by 64 area whose corner is at (10, 20), at(0.5,
  // 0.25) gives (42, 36).
  QPointF at(qreal x, qreal y) const {
    return {area_.left() + x * area_.width(), area_.top() + y * area_.height()};
  }
  QRectF rect(qreal left, qreal top, qreal right, qreal bottom) const {
    return {at(left, top), at(right, bottom)};
  }
  // A length measured against the shorter side.
  qreal len(qreal fraction) const { return fraction * std::min(area_.width(), area_.height()); }
  // The width is a fraction of the shorter side but never less than one pixel, so at 20 pixels a
  // 0.035 outline (0.7 px) still shows; round caps soften the mouth's ends.
  QPen pen(const QColor& color, qreal fraction) const {
    QPen line(color, std::max<qreal>(1.0, len(fraction)));
    line.setCapStyle(Qt::RoundCap);
    line.setJoinStyle(Qt::RoundJoin);
    return line;
  }

 private:
  QPainter& painter_;
  QRectF area_;
};

enum class Mouth { smile, straight, frown };

// The face's radius is 0.46 of the shorter side, which leaves room for the outline. The gradient's
// centre sits up and to the left, so the light falls from there. The eyes are taller than they are
// wide.
void face(const Canvas& c, Mouth mouth) {
  QPainter& p = c.painter();
  const QPointF centre = c.at(0.5, 0.5);
  const qreal radius = c.len(0.46);
  QRadialGradient skin(c.at(0.38, 0.32), c.len(0.7));
  skin.setColorAt(0.0, QColor(0xFF, 0xF1, 0x8A));
  skin.setColorAt(0.6, QColor(0xFF, 0xD2, 0x2E));
  skin.setColorAt(1.0, QColor(0xF0, 0xA8, 0x00));
  p.setBrush(skin);
  p.setPen(c.pen(QColor(0x9C, 0x64, 0x00), 0.035));
  p.drawEllipse(centre, radius, radius);

  const QColor ink(0x3B, 0x26, 0x10);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  for (const qreal x : {0.36, 0.64}) p.drawEllipse(c.at(x, 0.4), c.len(0.055), c.len(0.085));

  QPainterPath line;
  // For a smile the curve's control point lies below its ends (0.86 against 0.6), and for a frown
  // it lies above them (0.52 against 0.76). This bends the mouth up or down; the straight mouth is
  // a plain line.
  switch (mouth) {
    case Mouth::smile:
      line.moveTo(c.at(0.29, 0.6));
      line.quadTo(c.at(0.5, 0.86), c.at(0.71, 0.6));
      break;
    case Mouth::straight:
      line.moveTo(c.at(0.32, 0.68));
      line.lineTo(c.at(0.68, 0.68));
      break;
    case Mouth::frown:
      line.moveTo(c.at(0.3, 0.76));
      line.quadTo(c.at(0.5, 0.52), c.at(0.7, 0.76));
      break;
  }
  // The brush is cleared before the stroke, so the open mouth path is drawn as a line and not
  // filled.
  p.setBrush(Qt::NoBrush);
  p.setPen(c.pen(ink, 0.065));
  p.drawPath(line);
}

// The casino door: a dark wooden door under a card-table sign.
void door(const Canvas& c) {
  QPainter& p = c.painter();
  const QColor gold(0xD4, 0xA0, 0x17);
  // The step in front of the door.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x9E, 0x9E, 0x9E));
  p.drawRect(c.rect(0.06, 0.96, 0.94, 1.0));
  // Frame and door.
  p.setBrush(QColor(0x4A, 0x2C, 0x14));
  // The dark frame is drawn first and the lighter door over it, inset by 0.06 at the sides and
  // 0.04 above, so the frame stays visible as a border.
  p.drawRect(c.rect(0.14, 0.22, 0.86, 0.96));
  QLinearGradient wood(c.at(0.2, 0.0), c.at(0.8, 0.0));
  wood.setColorAt(0.0, QColor(0xA8, 0x5A, 0x2A));
  wood.setColorAt(1.0, QColor(0x7A, 0x3C, 0x16));
  p.setBrush(wood);
  p.drawRect(c.rect(0.2, 0.26, 0.8, 0.96));
  p.setBrush(Qt::NoBrush);
  p.setPen(c.pen(QColor(0x5C, 0x2E, 0x10), 0.025));
  p.drawRect(c.rect(0.28, 0.32, 0.72, 0.58));
  p.drawRect(c.rect(0.28, 0.65, 0.72, 0.91));
  // The handle.
  p.setPen(c.pen(QColor(0x80, 0x5A, 0x00), 0.012));
  p.setBrush(gold);
  p.drawEllipse(c.at(0.7, 0.62), c.len(0.04), c.len(0.04));
  // The sign: the four suits on green cloth.
  const QRectF sign = c.rect(0.08, 0.02, 0.92, 0.18);
  p.setPen(c.pen(gold, 0.025));
  p.setBrush(QColor(0x1E, 0x56, 0x31));
  p.drawRoundedRect(sign, c.len(0.03), c.len(0.03));
  QFont suits(QStringLiteral("DejaVu Sans"));
  // Each glyph is 0.62 of the sign's height and never below 6 pixels. At the natural 150 by 200,
  // the sign is 0.16 × 200 = 32 pixels tall, which gives glyphs of 20 pixels.
  suits.setPixelSize(std::max(6, static_cast<int>(std::lround(sign.height() * 0.62))));
  p.setFont(suits);
  constexpr std::array<char16_t, 4> kSuits{u'\u2660', u'\u2665', u'\u2666', u'\u2663'};
  // The sign is split into four equal cells, each 0.84 × 150 / 4 = 31.5 pixels wide at the natural
  // size. Indices 1 and 2, the heart and the diamond, are drawn in red.
  const qreal step = sign.width() / static_cast<qreal>(kSuits.size());
  for (std::size_t i = 0; i < kSuits.size(); ++i) {
    const bool red = i == 1 || i == 2;
    p.setPen(red ? QColor(0xFF, 0x52, 0x52) : QColor(0xF5, 0xF5, 0xF5));
    const QRectF cell(sign.left() + step * static_cast<qreal>(i), sign.top(), step, sign.height());
    p.drawText(cell, Qt::AlignCenter, QString(QChar(kSuits[i])));
  }
}

// The doctor's sign: a red cross on a white disc.
void doctor(const Canvas& c) {
  QPainter& p = c.painter();
  const QColor red(0xD3, 0x2F, 0x2F);
  p.setPen(c.pen(red, 0.045));
  p.setBrush(QColor(0xFD, 0xFD, 0xFD));
  p.drawEllipse(c.at(0.5, 0.5), c.len(0.45), c.len(0.45));
  p.setPen(Qt::NoPen);
  p.setBrush(red);
  p.drawRoundedRect(c.rect(0.22, 0.39, 0.78, 0.61), c.len(0.03), c.len(0.03));
  p.drawRoundedRect(c.rect(0.39, 0.22, 0.61, 0.78), c.len(0.03), c.len(0.03));
}

// A casino chip, as it lies on a marked field of the wheel: a red disc with
// white inlays round its edge and a ring inside.
void chip(const Canvas& c) {
  QPainter& p = c.painter();
  const QPointF centre = c.at(0.5, 0.5);
  p.setPen(c.pen(QColor(0x5A, 0x0A, 0x0A), 0.04));
  p.setBrush(QColor(0xC6, 0x28, 0x28));
  p.drawEllipse(centre, c.len(0.46), c.len(0.46));
  p.setPen(c.pen(QColor(0xFA, 0xFA, 0xFA), 0.1));
  p.setBrush(Qt::NoBrush);
  // Arcs are measured in sixteenths of a degree.
  constexpr int kInlays = 8;
  constexpr int kStep = 360 * 16 / kInlays;
  const QRectF edge(c.at(0.14, 0.14), c.at(0.86, 0.86));
  // kStep is 720 sixteenths, which is 45 degrees. Each inlay covers a third of that, 15 degrees,
  // and starts at the next 45-degree mark.
  for (int i = 0; i < kInlays; ++i) p.drawArc(edge, i * kStep, kStep / 3);
  p.setPen(c.pen(QColor(0xFA, 0xFA, 0xFA), 0.035));
  p.drawEllipse(centre, c.len(0.24), c.len(0.24));
}

// Each row gives the name an Image control's text asks for, the size the picture opens at, and the
// function that draws it.
struct PictureRow {
  const char* name;
  QSize natural;
  void (*paint)(const Canvas& canvas);
};

// The three faces share one drawing; their lambdas capture nothing, so they convert to the plain
// function pointer the row holds.
const std::array<PictureRow, 6> kPictures{{
    {"ul", {64, 64}, [](const Canvas& c) { face(c, Mouth::smile); }},
    {"norm", {64, 64}, [](const Canvas& c) { face(c, Mouth::straight); }},
    {"bad", {64, 64}, [](const Canvas& c) { face(c, Mouth::frown); }},
    {"door", {150, 200}, &door},
    {"doctor", {96, 96}, &doctor},
    {"chip", {36, 36}, &chip},
}};

// Searches the table linearly with an exact, case-sensitive match, and returns null for any name
// it lacks.
const PictureRow* find(const QString& name) {
  for (const PictureRow& row : kPictures)
    if (name == QLatin1String(row.name)) return &row;
  return nullptr;
}

}  // namespace

bool paintPicture(QPainter& painter, const QRectF& area, const QString& name) {
  const PictureRow* row = find(name);
  if (row == nullptr || area.isEmpty()) return false;
  // The picture is fitted with its proportions kept and then centred: the 150 by 200 door in a 300
  // by 300 area becomes 225 by 300, with 37.5 pixels left on each side.
  QSizeF fitted = QSizeF(row->natural).scaled(area.size(), Qt::KeepAspectRatio);
  QRectF box(QPointF(), fitted);
  box.moveCenter(area.center());
  // Saving and restoring around the drawing keeps its pens, brushes, fonts and hints from reaching
  // the caller's painter.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  row->paint(Canvas(painter, box));
  painter.restore();
  return true;
}

QStringList pictureNames() {
  QStringList names;
  for (const PictureRow& row : kPictures) names << QLatin1String(row.name);
  return names;
}

QSize naturalSize(const QString& name) {
  const PictureRow* row = find(name);
  return row == nullptr ? QSize() : row->natural;
}

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
}

void PictureLabel::setPicture(const QString& name) {
  // The same name changes nothing. Otherwise updateGeometry lets layouts read the new size hint,
  // and update schedules a repaint.
  if (name == picture_) return;
  picture_ = name;
  updateGeometry();
  update();
}

QSize PictureLabel::sizeHint() const {
  const QSize natural = naturalSize(picture_);
  // With a picture, the hint is its natural size; without one, it is the plain label's size for
  // its text.
  return natural.isEmpty() ? QLabel::sizeHint() : natural;
}

QSize PictureLabel::minimumSizeHint() const {
  const QSize natural = naturalSize(picture_);
  // A drawn picture stays sharp at any scale, so it may shrink down to 8 by 8.
  return natural.isEmpty() ? QLabel::minimumSizeHint() : QSize(8, 8);
}

void PictureLabel::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // With no picture drawn, this painter is ended before QLabel paints, because the label opens its
  // own painter on the same widget.
  if (!paintPicture(painter, contentsRect(), picture_)) {
    painter.end();
    QLabel::paintEvent(event);
  }
}

}  // namespace torgov::ui
