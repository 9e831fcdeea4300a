#include "window/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "desktop/Images.h"

namespace quarnell {

namespace {

constexpr int kEdge = 2;

// Filled boxes, one over the other: unlike lines they leave no gaps on a scaled screen.
void PaintSunkenEdge(QPainter& painter, const QRect& outside, const QPalette& palette) {
  painter.fillRect(outside, palette.light());
  painter.fillRect(outside.adjusted(0, 0, -1, -1), palette.dark());
  painter.fillRect(outside.adjusted(1, 1, -1, -1), palette.midlight());
  painter.fillRect(outside.adjusted(1, 1, -2, -2), palette.shadow());
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  setContentsMargins(kEdge, kEdge, kEdge, kEdge);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetOuterSize(int width, int height) {
  resize(width, height);
  const int w = std::max(0, width - 2 * kEdge);
  const int h = std::max(0, height - 2 * kEdge);
  if (w != image_.Width() || h != image_.Height()) image_.Resize(w, h, kBoardGreen);
}

void PictureBox::SizeTo(Surface picture) {
  image_ = std::move(picture);
  SetOuterSize(image_.Width() + 2 * kEdge, image_.Height() + 2 * kEdge);
}

void PictureBox::Refresh() { repaint(); }

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The edge alone, so that the whole board is not filled four times over.
  painter.setClipRegion(QRegion(rect()) - contentsRect().adjusted(1, 1, -1, -1));
  PaintSunkenEdge(painter, rect(), palette());
  painter.setClipping(false);
  // At a whole scale the pixels stay crisp; between two, unblended ones would come out uneven.
  const qreal scale = devicePixelRatioF();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, scale != std::floor(scale));
  painter.drawImage(kEdge, kEdge, ImageView(image_));
}

// Accepted, or a style that drags the window by its empty areas would take the click.
void PictureBox::mousePressEvent(QMouseEvent* event) { event->accept(); }

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  emit MouseUp(event->position().x() - kEdge, event->position().y() - kEdge);
}

}  // namespace quarnell
