#pragma once

#include <QFrame>

#include "platform/Surface.h"

namespace quarnell {

// A picture surface with the sunken 2-pixel client edge. Its drawing area,
// the inside of the edge, shows the kept image 1:1; the image is always the
// size of the drawing area.
class PictureBox : public QFrame {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr);

  Surface& Image() { return image_; }
  const Surface& Image() const { return image_; }

  // Sets the outer size and resizes the kept image to the new drawing area at
  // once, also while the window is hidden (a resize event would come later).
  void SetOuterSize(int width, int height);

  // Repaints from the kept image at once.
  void Refresh();

 signals:
  // A mouse button released over the surface, at a position in pixels of the
  // drawing area.
  void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void KeepImageSized();

  Surface image_;
};

}  // namespace quarnell
