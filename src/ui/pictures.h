// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pictures, drawn rather than loaded: the bandit's faces, the
// casino door, the doctor's sign and the chip on a marked field. An Image control names its picture
// by its text; an empty text shows none.
#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>

class QPainter;
class QRectF;

namespace torgov::ui {

// Draws the picture `name` fitted into `area`, keeping its proportions.
// False for a name that has no picture.
bool paintPicture(QPainter& painter, const QRectF& area, const QString& name);

// Every name that has a picture.
QStringList pictureNames();

// The size a picture is drawn at when the window leaves it free; empty for a
// name that has no picture.
QSize naturalSize(const QString& name);

// An Image control on the screen: a label that draws its named picture at
// whatever size the view gives it, sharp at every size.
class PictureLabel : public QLabel {
  Q_OBJECT

 public:
  explicit PictureLabel(QWidget* parent = nullptr);

  const QString& picture() const { return picture_; }
  void setPicture(const QString& name);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString picture_;
};

}  // namespace torgov::ui
