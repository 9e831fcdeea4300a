#include <QPainterPath>
#include <QTransform>
#include <algorithm>

#include "Draw.h"
#include "TileSet.h"

namespace quarnell::tools {
namespace {

enum class Tint { None, Grey, Green, Red, Pink, Tan };

struct Animal {
  const char16_t* emoji;  // empty: drawn by hand
  bool mirror;
  Tint tint;
  double angle;           // degrees, clockwise
};

// Kinds 27..30 and 36..39 share one picture each; 35 is never dealt.
const Animal kAnimals[43] = {
    {u"🐻", false, Tint::None, 0},    {u"🦋", false, Tint::None, 0},
    {u"🐈", false, Tint::None, 0},    {u"🐕", false, Tint::None, 0},
    {u"🐟", false, Tint::Green, -30}, {u"🐂", false, Tint::None, 0},
    {u"🐦", false, Tint::Red, 0},     {u"🐦‍⬛", true, Tint::None, 0},
    {u"🦩", false, Tint::None, 0},    {u"🐠", false, Tint::Green, 0},
    {u"🕊", false, Tint::None, 0},    {u"🐎", false, Tint::None, 0},
    {u"🐨", false, Tint::None, 0},    {u"🐍", false, Tint::None, 0},
    {u"🫏", false, Tint::None, 0},    {u"🐓", false, Tint::None, 0},
    {u"🦜", false, Tint::None, 0},    {u"", false, Tint::None, 0},
    {u"🐶", false, Tint::None, 0},    {u"🐫", false, Tint::None, 0},
    {u"🫏", true, Tint::Tan, 0},      {u"🐪", false, Tint::None, 0},
    {u"🦖", false, Tint::Pink, 0},    {u"🐴", false, Tint::None, 0},
    {u"🦉", false, Tint::None, 0},    {u"🐧", false, Tint::None, 0},
    {u"🦆", false, Tint::None, -15},  {u"🐎", true, Tint::Grey, 0},
    {u"🐎", true, Tint::Grey, 0},     {u"🐎", true, Tint::Grey, 0},
    {u"🐎", true, Tint::Grey, 0},     {u"🐗", false, Tint::None, 0},
    {u"🦃", false, Tint::None, 0},    {u"🐇", false, Tint::None, 0},
    {u"🐈", true, Tint::Grey, 0},     {u"", false, Tint::None, 0},
    {u"🦕", false, Tint::None, 0},    {u"🦕", false, Tint::None, 0},
    {u"🦕", false, Tint::None, 0},    {u"🦕", false, Tint::None, 0},
    {u"🐩", false, Tint::Grey, 0},    {u"🦮", false, Tint::None, 0},
    {u"🐱", false, Tint::Tan, 0},
};

QColor Tinted(QColor c, Tint tint) {
  const int grey = qGray(c.rgb());
  switch (tint) {
    case Tint::Grey: return QColor(grey, grey, grey, c.alpha());
    case Tint::Tan:
      return QColor(std::min(255, grey + 40), std::min(255, grey + 5), std::max(0, grey - 60),
                    c.alpha());
    case Tint::None: return c;
    default: break;
  }
  // Keep lightness and saturation, move the hue.
  const int hue = tint == Tint::Green ? 130 : tint == Tint::Red ? 355 : 320;
  float h, s, l, a;
  c.getHslF(&h, &s, &l, &a);
  if (s < 0.15f) return c;  // leave eyes, outlines and white alone
  return QColor::fromHslF(hue / 360.0f, std::clamp(s, 0.45f, 0.65f), std::min(l, 0.6f), a);
}

// The emoji drawn large, cropped to its ink, mirrored and tinted as asked.
QImage EmojiImage(const Animal& animal) {
  QImage big(200, 200, QImage::Format_ARGB32_Premultiplied);
  big.fill(Qt::transparent);
  {
    QPainter p(&big);
    p.setFont(PixelFont(kEmojiFont, 109));
    p.setPen(Qt::black);
    p.drawText(big.rect(), Qt::AlignCenter, QString::fromUtf16(animal.emoji));
  }
  QImage img = big.convertToFormat(QImage::Format_ARGB32);
  int left = img.width(), top = img.height(), right = -1, bottom = -1;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      QColor c = img.pixelColor(x, y);
      if (c.alpha() < 8) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
      img.setPixelColor(x, y, Tinted(c, animal.tint));
    }
  if (right < 0) return {};
  img = img.copy(left, top, right - left + 1, bottom - top + 1);
  if (animal.mirror) img = img.mirrored(true, false);
  if (animal.angle != 0) img = img.transformed(QTransform().rotate(animal.angle), Qt::SmoothTransformation);
  return img;
}

void Ostrich(QPainter& p) {
  const QColor skin(222, 150, 140), plumage(40, 34, 34);
  p.setPen(QPen(skin, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(14, 24), QPointF(12, 40));
  p.drawLine(QPointF(18, 24), QPointF(21, 40));
  p.drawLine(QPointF(12, 40), QPointF(9, 40));
  p.drawLine(QPointF(21, 40), QPointF(18, 40));
  QPainterPath neck;
  neck.moveTo(21, 18);
  neck.quadTo(27, 12, 25, 5);
  p.setPen(QPen(skin, 2.4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(neck);
  Disc(p, QPointF(25.5, 5), 2.6, skin);
  p.setPen(QPen(QColor(200, 120, 60), 1.2));
  p.drawLine(QPointF(27.5, 5.5), QPointF(31, 6.5));
  Disc(p, QPointF(26, 4.3), 0.8, Qt::black);
  p.setPen(Qt::NoPen);
  p.setBrush(plumage);
  p.drawEllipse(QRectF(7, 13, 17, 12));
  p.setBrush(QColor(245, 245, 240));
  p.drawEllipse(QRectF(3, 14, 7, 6));
}

void AnimalFace(QPainter& p, int kind) {
  const Animal& animal = kAnimals[kind];
  if (animal.emoji[0] == 0) return Ostrich(p);
  if (kind == 12) {  // the koala's tree trunk
    p.fillRect(QRectF(22, 1, 8, 41), QColor(140, 100, 60));
  }
  if (kind == 24) {  // the owl's branch
    p.setPen(QPen(QColor(120, 80, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 37), QPointF(35, 35));
  }
  const QImage img = EmojiImage(animal);
  if (img.isNull()) return;
  const QRectF box(2, 3, 33, 37);
  QSizeF size = img.size();
  size.scale(box.size(), Qt::KeepAspectRatio);
  p.drawImage(QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size), img);
}

void WhiteGround(QImage& cell) { cell.fill(Qt::white); }
void BeigeBlank(QImage& cell) { cell.fill(QColor(247, 231, 181)); }

}  // namespace

TileSetStyle AnimalsStyle() {
  return {233, QColor(255, 255, 255), QColor(128, 128, 64), WhiteGround, BeigeBlank, AnimalFace};
}

}  // namespace quarnell::tools
