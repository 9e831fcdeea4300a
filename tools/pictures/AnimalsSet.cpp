/*
 * Supplies the tile set with animal faces, as a style record of colours and drawing functions. To
 * paint a face, the kind picks an entry of kAnimals, which leads either to a sketch function or to
 * an emoji. A sketch is drawn as it comes; an emoji is first rendered large, tinted if asked,
 * cropped to its visible pixels and then scaled to fit the tile.
 */
#include <algorithm>
#include <array>

#include "Animals.h"
#include "Draw.h"
#include "Sketch.h"
#include "TileSet.h"

namespace quarnell::tools {
namespace {

using namespace animals;

// A face is a sketch of our own or a glyph of the emoji font.
struct Animal {
  // Takes precedence over emoji when set. It has to stay the first field, because entries such as
  // {SeatedDog} fill it by position.
  void (*sketch)(Sketch& s) = nullptr;
  // A zero-terminated UTF-16 string, not a single character, since these emoji take two units
  // each.
  const char16_t* emoji = nullptr;
  // Applies to emoji only; a sketch brings its own colours.
  bool green = false;
};

// Kinds 27..30 and 36..39 share one picture each.
constexpr std::array<Animal, kBlankCell> kAnimals = {{
    {.emoji = u"🐻"},                 // 0
    {.emoji = u"🦋"},              // 1
    {.emoji = u"🐈"},                 // 2
    {SeatedDog},                     // 3
    {LeapingFish},                   // 4
    {.emoji = u"🐂"},                 // 5
    {Cardinal},                      // 6
    {Crow},                          // 7
    {.emoji = u"🦩"},              // 8
    {.emoji = u"🐠", .green = true},  // 9
    {.emoji = u"🕊"},              // 10
    {.emoji = u"🐎"},                 // 11
    {.emoji = u"🐨"},                 // 12
    {.emoji = u"🐍"},                 // 13
    {GreyDonkey},                    // 14
    {.emoji = u"🐓"},                 // 15
    {.emoji = u"🦜"},              // 16
    {Ostrich},                       // 17
    {StBernard},                     // 18
    {TwoHumpedCamel},                // 19
    {TanDonkey},                     // 20
    {.emoji = u"🐪"},                 // 21
    {CrestedDinosaur},               // 22
    {GrazingHorse},                  // 23
    {.emoji = u"🦉"},              // 24
    {Puffin},                        // 25
    {FlyingDuck},                    // 26
    {WalkingHorse},                  // 27
    {WalkingHorse},                  // 28
    {WalkingHorse},                  // 29
    {WalkingHorse},                  // 30
    {.emoji = u"🐗"},                 // 31
    {.emoji = u"🦃"},              // 32
    {.emoji = u"🐇"},                 // 33
    {LyingCat},                      // 34
    {},                              // 35, never dealt
    {.emoji = u"🦕"},              // 36
    {.emoji = u"🦕"},              // 37
    {.emoji = u"🦕"},              // 38
    {.emoji = u"🦕"},              // 39
    {Terrier},                       // 40
    {Boxer},                         // 41
    {SiameseCat},                    // 42
}};

// Keeps lightness and saturation, moves the hue.
QColor Greened(const QColor& c) {
  float h, s, l, a;
  c.getHslF(&h, &s, &l, &a);
  if (s < 0.15f) return c;  // leave eyes, outlines and white alone
  // Hue becomes 130 degrees. A saturation of 0.9 drops to 0.65 and one of 0.2 rises to 0.45, while
  // lightness is capped at 0.6. Alpha is kept, so soft edges stay soft.
  return QColor::fromHslF(130 / 360.0f, std::clamp(s, 0.45f, 0.65f), std::min(l, 0.6f), a);
}

// Grows a rectangle around the pixels with an alpha of at least 8, so that a faint haze at the
// edge does not make the picture count as larger. If there is no such pixel the rectangle stays
// null, and copy then returns the whole image.
QImage CroppedToInk(const QImage& image) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) >= 8) ink |= QRect(x, y, 1, 1);
  return image.copy(ink);
}

// The emoji drawn large, recoloured if asked, and cropped to its ink.
QImage EmojiImage(const Animal& animal) {
  QImage big(200, 200, QImage::Format_ARGB32_Premultiplied);
  big.fill(Qt::transparent);
  {
    // The inner block ends the painter before the image is read below.
    QPainter p(&big);
    p.setFont(PixelFont(kEmojiFont, 109));
    p.setPen(Qt::black);
    p.drawText(big.rect(), Qt::AlignCenter, QString::fromUtf16(animal.emoji));
  }
  // Without premultiplied alpha, half-transparent pixels are read and written with their full
  // colour, which Greened needs.
  QImage img = big.convertToFormat(QImage::Format_ARGB32);
  if (animal.green)
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) img.setPixelColor(x, y, Greened(img.pixelColor(x, y)));
  return CroppedToInk(img);
}

void AnimalFace(QPainter& p, int kind) {
  const Animal& animal = kAnimals[kind];
  if (animal.sketch) {
    Sketch sketch;
    animal.sketch(sketch);
    return p.drawImage(0, 0, sketch.Picture());
  }
  // Trunk and branch are painted before the emoji, so the animal sits in front of them. The
  // numbers are positions in kAnimals and must follow if entries there move.
  if (kind == 12) {  // the koala's tree trunk
    p.fillRect(QRectF(22, 1, 8, 41), QColor(140, 100, 60));
  }
  if (kind == 24) {  // the owl's branch
    p.setPen(QPen(QColor(120, 80, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 37), QPointF(35, 35));
  }
  const QImage img = EmojiImage(animal);
  const QRectF box(2, 3, 33, 37);
  QSizeF size = img.size();
  // Fits the picture into the box without distortion. One of 100 by 50 becomes 33 by 16.5 and,
  // centred on (18.5, 21.5), is drawn from (2, 13.25).
  size.scale(box.size(), Qt::KeepAspectRatio);
  p.drawImage(QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size), img);
}

void WhiteGround(QImage& cell) { cell.fill(Qt::white); }
void BeigeBlank(QImage& cell) { cell.fill(QColor(247, 231, 181)); }

}  // namespace

TileSetStyle AnimalsStyle() {
  // The functions are handed over, not called here: the first two fill a whole cell, while
  // AnimalFace paints on a cell through a painter.
  return {233, QColor(255, 255, 255), QColor(128, 128, 64), WhiteGround, BeigeBlank, AnimalFace};
}

}  // namespace quarnell::tools
