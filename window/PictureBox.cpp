#include "window/PictureBox.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace quarnell {

namespace {
constexpr std::int32_t kGreen = 32768;  // the board's design colour
}

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
  // WinPanel is always exactly 2 pixels wide, whatever the style.
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  setAttribute(Qt::WA_OpaquePaintEvent);
  KeepImageSized();
}

void PictureBox::SetOuterSize(int width, int height) {
  resize(width, height);
  KeepImageSized();
}

void PictureBox::Refresh() { repaint(); }

void PictureBox::KeepImageSized() {
  const QRect inside = contentsRect();
  const int w = std::max(0, inside.width());
  const int h = std::max(0, inside.height());
  if (w != image_.Width() || h != image_.Height()) image_.Resize(w, h, kGreen);
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (image_.Empty()) return;
  // The kept pixels are already in this layout: shown without a copy.
  const QImage view(reinterpret_cast<const uchar*>(image_.Bits()), image_.Width(), image_.Height(),
                    image_.BytesPerLine(), QImage::Format_RGB32);
  QPainter painter(this);
  painter.setClipRect(contentsRect());
  painter.drawImage(contentsRect().topLeft(), view);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  KeepImageSized();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF at = event->position() - QPointF(contentsRect().topLeft());
  emit MouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

}  // namespace quarnell
