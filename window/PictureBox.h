#pragma once

#include <QWidget>

#include "platform/Surface.h"

namespace quarnell {

// A picture surface with the sunken 2-pixel client edge. Its drawing area,
// the inside of the edge, shows the kept image 1:1; the image is always the
// size of the drawing area.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr);

  Surface& Image() { return image_; }
  const Surface& Image() const { return image_; }

  // The way to resize it: the kept image follows at once, also while the window is hidden.
  void SetOuterSize(int width, int height);
  // Takes the picture as its kept image and sizes itself to it.
  void SizeTo(Surface picture);

  // Repaints from the kept image at once.
  void Refresh();

 signals:
  // Any mouse button released after a press on the surface, at a position in pixels of the
  // drawing area, which may lie outside it.
  void MouseUp(double x, double y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Surface image_;
};

}  // namespace quarnell
